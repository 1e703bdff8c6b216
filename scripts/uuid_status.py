"""What talvo-declare --status says of the machine-wide directory of the version 1 UUID
clock sequences: whether a server's user can use it, else that each generator of the
hardware address takes a random clock sequence."""

from __future__ import annotations

import grp
import os
import pwd
import stat

DEFAULT_DIRECTORY = "/var/lib/talvo-uuid"
# The files of the directory and what a server's user must be allowed to do with each.
RECORD_FILES = {"uuid.state": "read", "uuid.state.lock": "read", "uuid.state.leases": "read and write"}
RIGHTS = {"read": (stat.S_IRUSR, stat.S_IRGRP),
          "read and write": (stat.S_IRUSR | stat.S_IWUSR, stat.S_IRGRP | stat.S_IWGRP)}
FALLBACK = ("each generator takes a random clock sequence for the hardware address, and two servers "
            "may take the same (docs/install.md, \"Version 1 UUIDs on a machine with several servers\")")


def configured_directory() -> str:
    """The directory the installation was built with (lib/uuid-dir beside this module), else the default."""
    try:
        with open(os.path.join(os.path.dirname(os.path.realpath(__file__)), "uuid-dir"), encoding="utf-8") as f:
            return f.read().strip() or DEFAULT_DIRECTORY
    except OSError:
        return DEFAULT_DIRECTORY


def _groups_of(user: pwd.struct_passwd) -> set[int]:
    return {user.pw_gid} | {g.gr_gid for g in grp.getgrall() if user.pw_name in g.gr_mem}


def _may(user: pwd.struct_passwd, info: os.stat_result, owner_bits: int, group_bits: int) -> bool:
    """Whether the user has these rights on a file by its mode (root has every right)."""
    if user.pw_uid == 0:
        return True
    if info.st_uid == user.pw_uid:
        return info.st_mode & owner_bits == owner_bits
    if info.st_gid in _groups_of(user):
        return info.st_mode & group_bits == group_bits
    return False


def _name_of_group(gid: int) -> str:
    try:
        return grp.getgrgid(gid).gr_name
    except KeyError:
        return str(gid)


def _problem(directory: str, user: pwd.struct_passwd) -> str | None:
    """Why the user's generators cannot use the directory, as the module decides it; None when they can."""
    try:
        info = os.lstat(directory)
    except FileNotFoundError:
        return "missing"
    except OSError as e:
        return e.strerror
    if not stat.S_ISDIR(info.st_mode):
        return "not a directory" + (" (a link)" if stat.S_ISLNK(info.st_mode) else "")
    if info.st_uid not in (0, user.pw_uid):
        return f"owned by {info.st_uid}, neither root nor {user.pw_name}"
    if info.st_mode & stat.S_IWOTH:
        return "anyone may write in it"
    if not _may(user, info, stat.S_IWUSR | stat.S_IXUSR, stat.S_IWGRP | stat.S_IXGRP):
        return f"{user.pw_name} may not write in it (group {_name_of_group(info.st_gid)})"
    for name, rights in RECORD_FILES.items():
        path = os.path.join(directory, name)
        try:
            file_info = os.lstat(path)
        except FileNotFoundError:
            continue
        if not stat.S_ISREG(file_info.st_mode):
            return f"{name} is not a regular file"
        if not _may(user, file_info, *RIGHTS[rights]):
            return f"{user.pw_name} may not {rights} {name} (group {_name_of_group(file_info.st_gid)})"
    return None


def machine_wide_status(directory: str | None = None, user: str = "firebird") -> list[str]:
    """The lines for --status: whether the server's user can use the machine-wide directory."""
    directory = directory or configured_directory()
    try:
        account = pwd.getpwnam(user)
    except KeyError:
        return [f"version 1 UUIDs: no user {user} to check {directory} for"]
    problem = _problem(directory, account)
    if problem:
        return [f"version 1 UUIDs: the machine-wide directory {directory} cannot be used by {user}: {problem}",
                f"version 1 UUIDs: {FALLBACK}"]
    info = os.stat(directory)
    lines = [f"version 1 UUIDs: clock sequences machine-wide in {directory} (group {_name_of_group(info.st_gid)}, "
             f"mode {stat.S_IMODE(info.st_mode):04o}): usable by {user}"]
    if info.st_mode & stat.S_IWGRP and not info.st_mode & stat.S_ISGID:
        lines.append(f"version 1 UUIDs: {directory} is not setgid: a file made there by one server's user may be "
                     f"unreadable by another's (chmod g+s)")
    return lines


if __name__ == "__main__":
    import sys

    print("\n".join(machine_wide_status(*sys.argv[1:3])))
