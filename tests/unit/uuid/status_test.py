"""scripts/uuid_status.py: what --status says of the machine-wide UUID directory."""

import os
import pwd
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "scripts"))
import uuid_status  # noqa: E402

ME = pwd.getpwuid(os.geteuid()).pw_name


class MachineWideStatus(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.dir = os.path.join(self.scratch.name, "uuid")
        os.mkdir(self.dir)
        os.chmod(self.dir, 0o2770)

    def tearDown(self):
        self.scratch.cleanup()

    def status(self, directory=None):
        return uuid_status.machine_wide_status(directory or self.dir, ME)

    def test_usable(self):
        lines = self.status()
        self.assertEqual(len(lines), 1, lines)
        self.assertIn(f"machine-wide in {self.dir}", lines[0])
        self.assertIn("mode 2770", lines[0])
        self.assertIn(f"usable by {ME}", lines[0])

    def test_not_setgid(self):
        os.chmod(self.dir, 0o770)
        self.assertIn("not setgid", self.status()[1])

    def test_unusable_says_fallback(self):
        link = os.path.join(self.scratch.name, "link")
        os.symlink(self.dir, link)
        cases = {
            "missing": (os.path.join(self.scratch.name, "none"), lambda: None),
            "anyone may write": (self.dir, lambda: os.chmod(self.dir, 0o777)),
            "a link": (link, lambda: None),
        }
        for expected, (directory, prepare) in cases.items():
            with self.subTest(expected):
                prepare()
                lines = self.status(directory)
                self.assertEqual(len(lines), 2, lines)
                self.assertIn(expected, lines[0])
                self.assertIn("random clock sequence", lines[1])

    @unittest.skipUnless(os.geteuid() == 0, "needs root to make files of other users")
    def test_another_users_view(self):
        nobody = pwd.getpwnam("nobody")
        os.chmod(self.scratch.name, 0o755)
        lines = uuid_status.machine_wide_status(self.dir, "nobody")  # not in the directory's group
        self.assertIn("nobody may not write in it", lines[0])
        os.chown(self.dir, 0, nobody.pw_gid)
        self.assertIn("usable by nobody", uuid_status.machine_wide_status(self.dir, "nobody")[0])
        record = os.path.join(self.dir, "uuid.state")
        with open(record, "wb") as f:
            f.write(bytes(16))
        os.chmod(record, 0o600)
        self.assertIn("may not read uuid.state", uuid_status.machine_wide_status(self.dir, "nobody")[0])
        os.chmod(record, 0o640)
        leases = os.path.join(self.dir, "uuid.state.leases")
        open(leases, "wb").close()
        os.chmod(leases, 0o640)
        self.assertIn("may not read and write uuid.state.leases",
                      uuid_status.machine_wide_status(self.dir, "nobody")[0])
        os.chmod(leases, 0o660)
        self.assertIn("usable by nobody", uuid_status.machine_wide_status(self.dir, "nobody")[0])

    def test_no_such_user(self):
        self.assertIn("no user", uuid_status.machine_wide_status(self.dir, "talvo-no-such-user")[0])

    def test_installed_directory(self):
        self.assertEqual(uuid_status.configured_directory(), uuid_status.DEFAULT_DIRECTORY)


if __name__ == "__main__":
    unittest.main()
