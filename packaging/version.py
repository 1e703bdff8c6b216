#!/usr/bin/env python3
"""The version of the talvo sources that hold this file, ordered as Debian orders versions.

    version.py                          print it
    version.py files BUILD MAINTAINER   write what a build takes from it, each file only
                                        when its text changes: BUILD/sql/version,
                                        BUILD/generated/talvo/module_version.h and
                                        BUILD/packaging/changelog

VERSION holds the release number, raised with every change that reaches users (and a
packaging/changelog entry for it). At the commit that set it the version is that number;
N commits later it is <number>+N.g<commit>, after the release and before the next one;
without git, or outside a git work tree of these sources, it is the release number.
"""
import os
import subprocess
import sys
import time

SOURCE = os.path.dirname(os.path.dirname(os.path.realpath(__file__)))


def release() -> str:
    with open(os.path.join(SOURCE, "VERSION"), encoding="ascii") as f:
        return f.readline().strip()


def git(*args: str) -> str | None:
    # safe.directory: sources that another user owns (a build as a user who is not root).
    try:
        run = subprocess.run(["git", "-c", "safe.directory=*", "-C", SOURCE, *args],
                             capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        return None
    return run.stdout.strip()


def commit() -> tuple[int, str, int] | None:
    """(commits since VERSION was set, HEAD's abbreviated hash, HEAD's commit time), or None."""
    top = git("rev-parse", "--show-toplevel")
    if not top or os.path.realpath(top) != SOURCE:
        return None
    set_at = git("log", "-1", "--format=%H", "--", "VERSION")
    since = git("rev-list", "--count", f"{set_at}..HEAD") if set_at else None
    head = git("log", "-1", "--format=%h %ct", "--abbrev=12", "HEAD")
    if since is None or not head:
        return None
    abbreviated, when = head.split()
    return int(since), abbreviated, int(when)


def full_version() -> str:
    found = commit()
    return release() if not found or found[0] == 0 else f"{release()}+{found[0]}.g{found[1]}"


def changelog(maintainer: str) -> str:
    """packaging/changelog, below an entry of this build when it is no release."""
    with open(os.path.join(SOURCE, "packaging", "changelog"), encoding="utf-8") as f:
        entries = f.read()
    found = commit()
    if not found or found[0] == 0:
        return entries
    since, abbreviated, when = found
    return (f"talvo ({full_version()}) unstable; urgency=medium\n\n"
            f"  * A build of commit {abbreviated}, {since} commit{'s' if since > 1 else ''} after release "
            f"{release()}:\n    the release's changes below, and those of the commits since.\n\n"
            f" -- {maintainer}  {time.strftime('%a, %d %b %Y %H:%M:%S +0000', time.gmtime(when))}\n\n" + entries)


def write_if_changed(path: str, text: str):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".new", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".new", path)


def main(argv: list[str]) -> int:
    if not argv:
        print(full_version())
        return 0
    if argv[0] != "files" or len(argv) != 3:
        sys.exit(__doc__)
    build, maintainer = argv[1:]
    version = full_version()
    write_if_changed(os.path.join(build, "sql", "version"), version + "\n")
    write_if_changed(os.path.join(build, "generated", "talvo", "module_version.h"),
                     "// Written by packaging/version.py.\n#pragma once\n"
                     f"#define TALVO_MODULE_VERSION \"{version}\"\n")
    write_if_changed(os.path.join(build, "packaging", "changelog"), changelog(maintainer))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
