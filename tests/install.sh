#!/bin/sh
# install.sh destdir|package BUILD UDFDIR UDRDIR ISQL
#   destdir: cmake --install into a temporary DESTDIR; private Firebird roots that admit
#            only the installed UDF directory, or only the installed UDR directory; the
#            installed scripts run, queried through the embedded engine;
#   package: cpack -G DEB, and the package's file list holds the module and the scripts
#            where Firebird and the README look for them, depending on the server of
#            the Firebird it was built against (scripts/firebird-layout, with the
#            build's Firebird_ROOT in the environment).
set -eu
what=$1
build=$2
udfdir=$3
udrdir=$4
isql=$5
source=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A lock directory of its own: the system's belongs to whoever used it first.
export FIREBIRD_LOCK="$tmp/lock"
fail() { echo "FAIL: $*" >&2; exit 1; }
# The number of functions that sql/talvo.sql declares.
count=$("${PYTHON:-python3}" "$source/scripts/declarations.py" count "$source/sql/talvo.sql")

# query DATABASE EXPRESSION: the value, through the embedded engine in UTF8.
query() {
  printf "CONNECT '%s';\nSET LIST ON;\nSELECT %s AS V FROM RDB\$DATABASE;\n" "$1" "$2" |
    "$isql" -q -ch UTF8 | sed -n 's/^V  *//p'
}

case $what in
destdir)
  DESTDIR=$tmp/dest cmake --install "$build" --prefix /usr >/dev/null
  share=$tmp/dest/usr/share/talvo
  [ -s "$tmp/dest/usr/share/doc/talvo/functions.md" ] || fail "the function reference is not installed"
  "$source/scripts/make-fbroot" "$tmp/root-udf" "$tmp/dest$udfdir"
  "$source/scripts/make-fbroot" "$tmp/root-udr" "$tmp/dest$udrdir"
  export ISC_USER=SYSDBA
  unset ISC_PASSWORD
  for face in declare script declare-udr script-udr; do
    case $face in *-udr) export FIREBIRD="$tmp/root-udr" ;; *) export FIREBIRD="$tmp/root-udf" ;; esac
    db=$tmp/$face.fdb
    echo "CREATE DATABASE '$db' DEFAULT CHARACTER SET UTF8;" | "$isql" -q
    case $face in
    declare|declare-udr)
      # the UDF face without --isql: the installed declare finds isql through its
      # lib/firebird-layout
      case $face in *-udr) set -- --udr --isql "$isql"; kind=UDR ;; *) set --; kind=UDF ;; esac
      out=$("$share/declare" "$@" "$db") || fail "installed declare $*: $out"
      echo "$out" | grep -q " $count declared ($kind" ||
        fail "installed declare $*: expected \"$count declared ($kind\" (the functions of sql/talvo.sql), got: $out" ;;
    script) "$isql" -q -ch UTF8 -bail -i "$share/talvo.sql" "$db" </dev/null ;;
    script-udr) "$isql" -q -ch UTF8 -bail -i "$share/talvo-udr.sql" "$db" </dev/null ;;
    esac
    [ "$(query "$db" "F_UPPER('straße é')")" = "STRAßE É" ] || fail "$face: F_UPPER through the installed module"
    [ "$(query "$db" "F_AGEINYEARS(TIMESTAMP '2000-02-29 00:00:00', TIMESTAMP '2010-02-28 00:00:00')")" = 9 ] ||
      fail "$face: F_AGEINYEARS through the installed module"
  done
  "$isql" -q -bail -i "$share/talvo-udr-drop.sql" "$tmp/script-udr.fdb" </dev/null
  export FIREBIRD="$tmp/root-udf"
  "$isql" -q -bail -i "$share/talvo-drop.sql" "$tmp/script.fdb" </dev/null
  for db in script script-udr; do
    [ "$(query "$tmp/$db.fdb" "(SELECT COUNT(*) FROM RDB\$FUNCTIONS WHERE RDB\$SYSTEM_FLAG = 0)")" = 0 ] || fail "installed drop script ($db)"
  done
  ;;
package)
  cpack -G DEB -B "$tmp" --config "$build/CPackConfig.cmake" >/dev/null
  deb=$(find "$tmp" -maxdepth 1 -name 'talvo_*_*.deb')
  [ -n "$deb" ] || fail "no talvo_<version>_<arch>.deb"
  dpkg-deb -c "$deb" | awk '{ print $1, $6 }' > "$tmp/files"
  for f in "$udfdir/talvo.so" "$udrdir/talvo.so" "$udrdir/libtalvo.so" /usr/share/talvo/talvo.sql \
      /usr/share/talvo/talvo-drop.sql /usr/share/talvo/talvo-udr.sql /usr/share/talvo/talvo-udr-drop.sql \
      /usr/share/talvo/lib/declarations.py /usr/share/talvo/lib/udr_face.py /usr/share/talvo/lib/generate.py /usr/share/talvo/lib/firebird-layout \
      /usr/share/talvo/lib/talvo.sql; do
    grep -q -x -- "-rw-r--r-- \.$f" "$tmp/files" || fail "$f missing from the package (or not 0644)"
  done
  grep -q -x -- "-rwxr-xr-x ./usr/share/talvo/declare" "$tmp/files" || fail "declare missing or not executable"
  grep -q -x -- "-rw-r--r-- ./usr/share/doc/talvo/functions.md" "$tmp/files" || fail "the function reference missing from the package"
  [ "$(dpkg-deb -f "$deb" Package)" = talvo ] || fail "package name"
  # Debian's server of the Firebird built against; a release layout is no package.
  . "$source/scripts/firebird-layout"
  depends=$(dpkg-deb -f "$deb" Depends)
  if [ -n "$fb_server_package" ]; then
    case $depends in "$fb_server_package, "*) ;; *) fail "depends on '$depends', not first on $fb_server_package" ;; esac
  else
    case $depends in *firebird*) fail "a release layout's package depends on '$depends'" ;; esac
  fi
  ;;
*)
  fail "unknown mode $what"
  ;;
esac
