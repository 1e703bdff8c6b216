#!/bin/sh
# install.sh destdir|package|lintian BUILD UDFDIR UDRDIR ISQL
#   destdir: cmake --install into a temporary DESTDIR; private Firebird roots that admit
#            only the installed UDF directory, or only the installed UDR directory; the
#            installed scripts run, queried through the embedded engine;
#   package: cpack -G DEB, and the package's file list holds the module and the scripts
#            where Firebird and the README look for them, depending on the server of
#            the Firebird it was built against (scripts/firebird-layout, with the
#            build's Firebird_ROOT in the environment);
#            stripped, with talvo-declare on the path, its manual page, the changelog
#            and copyright, and the maintainer scripts that keep the drop path after
#            removal;
#   lintian: lintian finds no error in the package.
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

# query DATABASE EXPRESSION: the value, through the embedded engine in UTF8. From a file:
# isql drops the bytes outside ASCII that it reads from a pipe when the locale is not UTF-8.
query() {
  printf "CONNECT '%s';\nSET LIST ON;\nSELECT %s AS V FROM RDB\$DATABASE;\n" "$1" "$2" >"$tmp/query.sql"
  "$isql" -q -ch UTF8 -i "$tmp/query.sql" </dev/null | sed -n 's/^V  *//p'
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
    export FIREBIRD_LOCK="$FIREBIRD/lock"
    db=$tmp/$face.fdb
    echo "CREATE DATABASE '$db' DEFAULT CHARACTER SET UTF8;" | "$isql" -q
    case $face in
    declare|declare-udr)
      # the UDF face (the default on 3.0 only) without --isql: the installed declare finds
      # isql through its lib/firebird-layout
      case $face in *-udr) set -- --udr --isql "$isql"; kind=UDR ;; *) set -- --udf; kind=UDF ;; esac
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
  export FIREBIRD="$tmp/root-udf" FIREBIRD_LOCK="$tmp/root-udf/lock"
  "$isql" -q -bail -i "$share/talvo-drop.sql" "$tmp/script.fdb" </dev/null
  for db in script script-udr; do
    [ "$(query "$tmp/$db.fdb" "(SELECT COUNT(*) FROM RDB\$FUNCTIONS WHERE RDB\$SYSTEM_FLAG = 0)")" = 0 ] || fail "installed drop script ($db)"
  done
  # Dropping needs none of the module files: the drop path after the package is removed.
  rm -f "$tmp/dest$udfdir/talvo.so" "$tmp/dest$udrdir/talvo.so" "$tmp/dest$udrdir/libtalvo.so"
  functions=$(python3 "$source/scripts/declarations.py" entry-points "$source/sql/talvo.sql" | wc -l)
  for db in declare declare-udr; do
    case $db in *-udr) export FIREBIRD="$tmp/root-udr" ;; *) export FIREBIRD="$tmp/root-udf" ;; esac
    export FIREBIRD_LOCK="$FIREBIRD/lock"
    "$share/declare" --isql "$isql" --drop "$tmp/$db.fdb" | grep -q ": $functions dropped\$" ||
      fail "installed declare --drop without the module files ($db)"
    [ "$(query "$tmp/$db.fdb" "(SELECT COUNT(*) FROM RDB\$FUNCTIONS WHERE RDB\$SYSTEM_FLAG = 0)")" = 0 ] ||
      fail "declare --drop left functions ($db)"
  done
  ;;
package)
  cpack -G DEB -B "$tmp" --config "$build/CPackConfig.cmake" >/dev/null
  deb=$(find "$tmp" -maxdepth 1 -name 'talvo_*_*.deb')
  [ -n "$deb" ] || fail "no talvo_<version>_<arch>.deb"
  dpkg-deb -c "$deb" | awk '{ print $1, $6 }' > "$tmp/files"
  for f in "$udfdir/talvo.so" "$udrdir/talvo.so" "$udrdir/libtalvo.so" /usr/share/talvo/talvo.sql \
      /usr/share/talvo/talvo-drop.sql /usr/share/talvo/talvo-udr.sql /usr/share/talvo/talvo-udr-drop.sql \
      /usr/share/talvo/lib/declarations.py /usr/share/talvo/lib/udr_face.py /usr/share/talvo/lib/generate.py \
      /usr/share/talvo/lib/drop_scripts.py /usr/share/talvo/lib/talvo.sql /usr/share/talvo/lib/version \
      /usr/share/man/man1/talvo-declare.1.gz /usr/share/doc/talvo/changelog.gz /usr/share/doc/talvo/copyright; do
    grep -q -x -- "-rw-r--r-- \.$f" "$tmp/files" || fail "$f missing from the package (or not 0644)"
  done
  grep -q -x -- "-rwxr-xr-x ./usr/share/talvo/declare" "$tmp/files" || fail "declare missing or not executable"
  grep -q -x -- "-rwxr-xr-x ./usr/share/talvo/lib/firebird-layout" "$tmp/files" || fail "firebird-layout missing or not executable"
  grep -q -x -- "-rw-r--r-- ./usr/share/doc/talvo/functions.md" "$tmp/files" || fail "the function reference missing from the package"
  dpkg-deb -c "$deb" | grep -q ' \./usr/bin/talvo-declare -> \.\./share/talvo/declare$' || fail "no talvo-declare on the path"
  # Every module stripped, the copy in the UDR directory too.
  dpkg-deb -x "$deb" "$tmp/root"
  for f in "$udfdir/talvo.so" "$udrdir/talvo.so" "$udrdir/libtalvo.so"; do
    ! readelf -S "$tmp/root$f" | grep -q -E '\.(debug_info|symtab)' || fail "$f is not stripped"
  done
  # The changelog's latest entry is this version; the manual page is gzip -9n (no name, no time).
  version=$(dpkg-deb -f "$deb" Version)
  gzip -dc "$tmp/root/usr/share/doc/talvo/changelog.gz" | head -1 | grep -q "^talvo ($version) " ||
    fail "the changelog's latest entry is not $version"
  for gz in usr/share/doc/talvo/changelog.gz usr/share/man/man1/talvo-declare.1.gz; do
    [ "$(od -An -tx1 -j4 -N4 "$tmp/root/$gz" | tr -d ' ')" = 00000000 ] || fail "$gz has a time stamp (not gzip -n)"
  done
  "$tmp/root/usr/share/talvo/declare" --help | grep -q 'ISC_PASSWORD' || fail "the installed declare --help"
  # The maintainer scripts keep the drop path after removal and remove it on purge.
  dpkg-deb -e "$deb" "$tmp/control"
  grep -q 'cp -R /usr/share/talvo/. /var/lib/talvo/' "$tmp/control/prerm" || fail "prerm does not keep the drop path"
  grep -q 'rm -rf /var/lib/talvo' "$tmp/control/postrm" || fail "postrm does not purge the drop path"
  grep -q 'rm -rf /var/lib/talvo' "$tmp/control/postinst" || fail "postinst does not clear a stale drop path"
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
lintian)
  # Debian's own check of the package: no errors.
  cpack -G DEB -B "$tmp" --config "$build/CPackConfig.cmake" >/dev/null
  lintian --fail-on error "$tmp"/talvo_*_*.deb 2>&1 | grep -v 'running with root privileges' || true
  lintian --fail-on error "$tmp"/talvo_*_*.deb >/dev/null 2>&1 || fail "lintian reports errors"
  ;;
*)
  fail "unknown mode $what"
  ;;
esac
