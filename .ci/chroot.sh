# .ci/chroot.sh: sourced by the CI stages that run talvo in a Debian root of their own
# (.ci/debian13, .ci/arm64). The sourcing script sets `root` (the root's directory),
# `work` (where logs go) and `name` (its messages' prefix) first. Whatever is mounted
# under the root is unmounted at exit, even on failure, and the root is removed
# (TALVO_CHROOT_KEEP=1 keeps it for a look).
started=$SECONDS
step() { printf '\n-- %s: %s (at %d s)\n' "$name" "$1" $((SECONDS - started)); }
fail() { echo "$name: FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "needs root (debootstrap, chroot, mount)"

# The first Debian archive (not its security suite) that this machine's apt sources name:
# one-line entries of sources.list and deb822 paragraphs of sources.list.d/*.sources.
mirror() {
  {
    [ ! -f /etc/apt/sources.list ] || sed -e 's/\[[^]]*\]//' /etc/apt/sources.list |
      awk '$1 == "deb" && $3 !~ /security/ { print $2 }'
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      awk -v RS= -F'\n' '{
        uris = ""; suites = ""; deb = 0; on = 1
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^URIs:/) uris = substr($i, 6)
          else if ($i ~ /^Suites:/) suites = substr($i, 8)
          else if ($i ~ /^Types:/ && $i ~ /[[:space:]]deb([[:space:]]|$)/) deb = 1
          else if ($i ~ /^Enabled:[[:space:]]*no/) on = 0
        }
        if (deb && on && uris != "" && suites !~ /security/) { split(uris, u, " "); print u[1] }
      }' "$f"
    done
  } | grep -E '^https?://' | head -n 1
}

unmount_all() {
  local m
  for m in $(awk -v r="$root/" 'index($2, r) == 1 { print $2 }' /proc/self/mounts | sort -r); do
    umount "$m" 2>/dev/null || umount -l "$m"
  done
}
cleanup() {
  local rc=$?
  unmount_all || true
  if awk -v r="$root/" 'index($2, r) == 1 { found = 1 } END { exit !found }' /proc/self/mounts; then
    echo "$name: something is still mounted under $root; it is left in place" >&2
  elif [ -z "${TALVO_CHROOT_KEEP:-${TALVO_DEBIAN13_KEEP:-}}" ]; then
    rm -rf --one-file-system "$root"
  fi
  exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# In the root, as root or (with --user NAME) as that user, with a clean environment.
in_root() {
  local user=root
  if [ "$1" = --user ]; then user=$2; shift 2; fi
  chroot --userspec="$user:$user" "$root" /usr/bin/env -i HOME="$(chroot "$root" getent passwd "$user" | cut -d: -f6)" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 TERM=dumb \
    ${TALVO_CMAKE_ARGS:+TALVO_CMAKE_ARGS="$TALVO_CMAKE_ARGS"} ${TALVO_TEST_TIMEOUT:+TALVO_TEST_TIMEOUT="$TALVO_TEST_TIMEOUT"} \
    /bin/bash -euo pipefail -c "$@"
}

ensure_debootstrap() {
  command -v debootstrap >/dev/null && return 0
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null ||
    { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null; }
}

# make_root SUITE [ARCH]: a minimal Debian root of that suite (and architecture: a foreign
# one runs through qemu-user, which the caller has registered), with the kernel's file
# systems mounted and no service ever started.
make_root() {
  local suite=$1 arch=${2:-} url include=""
  ensure_debootstrap
  url=$(mirror) || true
  [ -n "$url" ] || fail "no Debian archive in /etc/apt/sources.list or /etc/apt/sources.list.d/*.sources"
  unmount_all
  rm -rf --one-file-system "$root"
  mkdir -p "$work"
  case $url in https://*) include=--include=ca-certificates ;; esac
  echo "mirror: $url"
  if [ -n "$arch" ]; then
    debootstrap --variant=minbase $include --arch="$arch" --foreign "$suite" "$root" "$url" >"$work/debootstrap.log" 2>&1 &&
      chroot "$root" /debootstrap/debootstrap --second-stage >>"$work/debootstrap.log" 2>&1 ||
      { tail -n 30 "$work/debootstrap.log"; fail "debootstrap"; }
  else
    debootstrap --variant=minbase $include "$suite" "$root" "$url" >"$work/debootstrap.log" 2>&1 ||
      { tail -n 30 "$work/debootstrap.log"; fail "debootstrap"; }
  fi
  cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
  # No service of the root's packages ever starts: a chroot has no init of its own.
  printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
  chmod 755 "$root/usr/sbin/policy-rc.d"
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  mount --bind /dev/pts "$root/dev/pts"
  mount -t tmpfs tmpfs "$root/dev/shm"
}

# clone_commit REPO: the commit under test into the root's /root/talvo (git, so
# uncommitted files are not used).
clone_commit() {
  git init -q "$root/root/talvo"
  git -C "$root/root/talvo" fetch -q "$1" HEAD
  git -C "$root/root/talvo" checkout -q --detach FETCH_HEAD
  git -C "$root/root/talvo" log -1 --format='commit %H %s'
}
