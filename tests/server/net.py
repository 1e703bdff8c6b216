"""tests/server/net.py free-port | password | listening PORT: what the server test asks
of the machine's network and randomness.

free-port      a TCP port on 127.0.0.1 that nothing listens on now
password       a password made for one run
listening      the addresses (as /proc/net/tcp and tcp6 write them, e.g. 0100007F for
               127.0.0.1) on which something listens on PORT, one per line
"""

import secrets
import socket
import sys


def free_port() -> int:
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def listening(port: int):
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        with open(table, encoding="ascii") as f:
            for line in f.read().splitlines()[1:]:
                local, state = line.split()[1], line.split()[3]
                address, hexport = local.split(":")
                if state == "0A" and int(hexport, 16) == port:
                    yield address


def main(argv) -> int:
    if argv[1:] == ["free-port"]:
        print(free_port())
    elif argv[1:] == ["password"]:
        print(secrets.token_urlsafe(18))
    elif len(argv) == 3 and argv[1] == "listening":
        print("\n".join(listening(int(argv[2]))))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
