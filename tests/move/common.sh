# Sourced by tests/move/run and tests/move/replica (which set repo, the sources): the
# Firebird of a build, private roots of it, isql and talvo-declare in them.
# shellcheck shell=bash
started=$SECONDS
step() { printf '\n-- move: %s (at %d s)\n' "$1" $((SECONDS - started)); }
fail() { echo "move: FAIL: $*" >&2; exit 1; }
functions=$(grep -c '^DECLARE EXTERNAL FUNCTION' "$repo/sql/talvo.sql")
# How many of talvo's UDR functions a database has.
udr="(SELECT COUNT(*) FROM RDB\$FUNCTIONS WHERE RDB\$ENGINE_NAME = 'UDR' AND RDB\$ENTRYPOINT STARTING WITH 'talvo!')"
export ISC_USER=SYSDBA
unset ISC_PASSWORD

# use BUILD: the Firebird of that build (fb_* of scripts/firebird-layout, Firebird_ROOT
# as its cache has it) and its directory, the module's.
use() {
  build=$(cd "$1" && pwd -P)
  [ -f "$build/CMakeCache.txt" ] || fail "$1 is no build directory"
  Firebird_ROOT=$(sed -n 's/^Firebird_ROOT:PATH=//p' "$build/CMakeCache.txt")
  export Firebird_ROOT
  # shellcheck source=SCRIPTDIR/../../scripts/firebird-layout
  . "$repo/scripts/firebird-layout"
  [ -n "$fb_found" ] || fail "no Firebird for $build"
  gbak=$fb_bin_dir/gbak
  [ -x "$gbak" ] || fail "no gbak beside $fb_isql"
  echo "Firebird $fb_version ($fb_layout layout), the module of $build"
}

# make_root ROOT MODULEDIR UDFACCESS: a private root of the Firebird in use for its
# embedded engine, its UDR engine's path at MODULEDIR, and UdfAccess as given.
make_root() {
  "$repo/scripts/make-fbroot" "$1" "$2"
  sed -i "s|^UdfAccess = .*|UdfAccess = $3|" "$1/firebird.conf"
  grep -q -x "UdfAccess = $3" "$1/firebird.conf" || fail "UdfAccess = $3 not set in $1"
}

# in_root ROOT COMMAND...: the embedded engine of ROOT.
in_root() {
  local r=$1
  shift
  FIREBIRD=$r FIREBIRD_LOCK=$r/lock "$@"
}

# isql, talvo-declare (the sources'), and one value (or isql's error) through the embedded
# engine of the root in $root.
isql() { in_root "$root" "$fb_isql" -q -ch UTF8 "$@"; }
declare_talvo() { in_root "$root" python3 "$repo/scripts/declare" --isql "$fb_isql" "$@"; }
value() {
  { printf 'SET LIST ON;\nSELECT %s AS V FROM RDB$DATABASE;\n' "$2" | isql "$1" 2>&1 || true; } | sed -n 's/^V  *//p;t;/^[^V]/p'
}
