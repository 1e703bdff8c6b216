#!/bin/sh
# udf_probe_test.sh PROBE GOOD CRASH: the probe that the UDF face's tests run behind skips
# them only when the engine's process dies in the call. Each case gets a private root that
# admits one directory: the real udf_probe.so (the command runs), one whose plusone dies
# (skipped, exit 77, the reason printed), and none at all (the probe fails without a crash:
# the command runs and reports for itself).
set -eu
probe=$1
good=$2
crash=$3
source=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for case in "good $good 3" "crash $crash 77" "none - 3"; do
  # shellcheck disable=SC2086  # the case's three words
  set -- $case
  mkdir -p "$tmp/$1"
  [ "$2" = - ] || cp "$2" "$tmp/$1/udf_probe.so"
  "$source/scripts/make-fbroot" "$tmp/root-$1" "$tmp/$1"
  status=0
  "$probe" "case $1" "$tmp/root-$1" sh -c 'echo command ran; exit 3' > "$tmp/$1.out" 2>&1 || status=$?
  [ "$status" = "$3" ] || fail "$1: exit status $status, not $3: $(cat "$tmp/$1.out")"
  case $1 in
  crash)
    grep -q "^skipped: case crash: this Firebird engine crashes" "$tmp/$1.out" || fail "crash: no reason: $(cat "$tmp/$1.out")"
    ! grep -q 'command ran' "$tmp/$1.out" || fail "crash: the command ran"
    ;;
  *) grep -q 'command ran' "$tmp/$1.out" || fail "$1: the command did not run: $(cat "$tmp/$1.out")" ;;
  esac
  [ -z "$(find "$tmp/root-$1" -maxdepth 1 -name 'udf_probe-*.fdb')" ] || fail "$1: the probe left its database"
done
echo "udf probe: runs, skips on a crash, runs on a failure"
