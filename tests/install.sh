#!/bin/sh
# install.sh destdir|package|lintian|removal|uninstall|versions BUILD UDFDIR UDRDIR ISQL
#   destdir: cmake --install into a temporary DESTDIR; private Firebird roots that admit
#            only the installed UDF directory, or only the installed UDR directory; the
#            installed scripts run, queried through the embedded engine;
#   package: cpack -G DEB, and the package's file list holds the module and the scripts
#            where Firebird and the README look for them, depending on the server of
#            the Firebird it was built against (scripts/firebird-layout, with the
#            build's Firebird_ROOT in the environment);
#            stripped, with talvo-declare on the path, its manual page, the changelog,
#            the news and the DBA's documents compressed, copyright, the version in the
#            module's bytes, and the maintainer scripts;
#   lintian: lintian finds no error or warning in the package, and no missing hardening;
#   removal: the package's maintainer scripts, run on a DESTDIR install (DPKG_ROOT) as
#            dpkg runs them: after removal a database with a view that calls talvo still
#            answers, the view drops, /var/lib/talvo/declare --drop drops talvo (and
#            refuses while the view stands); after purge no file of talvo's is left; an
#            upgrade tells what to do, a reinstall of the same version says nothing;
#   uninstall: cmake --install into a DESTDIR, then the uninstall target: every file
#            installed is in the manifest (the module's copy and the talvo-declare link
#            too), and nothing is left; a release layout's talvo-declare knows its tree;
#   versions: packaging/version.py in throwaway git repositories: a later commit has a
#            higher Debian version, a raised VERSION a higher one still, no git the
#            release number; packaging/changelog's latest entry is VERSION's.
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
# cmake --install and cpack write BUILD/install_manifest.txt: one at a time.
exclusive() { flock "$build/install.lock" "$@"; }
# The number of functions that sql/talvo.sql declares.
count=$("${PYTHON:-python3}" "$source/scripts/declarations.py" count "$source/sql/talvo.sql")

# query DATABASE EXPRESSION: the value, through the embedded engine in UTF8. From a file:
# isql reads a file byte for byte, but a pipe through the locale's character set, which
# loses every letter outside ASCII when there is no locale (LANG unset).
query() {
  printf "CONNECT '%s';\nSET LIST ON;\nSELECT %s AS V FROM RDB\$DATABASE;\n" "$1" "$2" > "$tmp/query.sql"
  "$isql" -q -ch UTF8 -i "$tmp/query.sql" </dev/null | sed -n 's/^V  *//p'
}

case $what in
destdir)
  exclusive env DESTDIR="$tmp/dest" cmake --install "$build" --prefix /usr >/dev/null
  share=$tmp/dest/usr/share/talvo
  [ -s "$tmp/dest/usr/share/doc/talvo/functions.md.gz" ] || fail "the function reference is not installed"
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
  exclusive cpack -G DEB -B "$tmp" --config "$build/CPackConfig.cmake" >/dev/null
  deb=$(find "$tmp" -maxdepth 1 -name 'talvo_*_*.deb')
  [ -n "$deb" ] || fail "no talvo_<version>_<arch>.deb"
  dpkg-deb -c "$deb" | awk '{ print $1, $6 }' > "$tmp/files"
  docs=""
  for doc in changelog NEWS.Debian install.md behaviour.md functions.md; do docs="$docs /usr/share/doc/talvo/$doc.gz"; done
  for f in "$udfdir/talvo.so" "$udrdir/talvo.so" "$udrdir/libtalvo.so" /usr/share/talvo/talvo.sql \
      /usr/share/talvo/talvo-drop.sql /usr/share/talvo/talvo-udr.sql /usr/share/talvo/talvo-udr-drop.sql \
      /usr/share/talvo/lib/declarations.py /usr/share/talvo/lib/udr_face.py /usr/share/talvo/lib/generate.py \
      /usr/share/talvo/lib/drop_scripts.py /usr/share/talvo/lib/talvo.sql /usr/share/talvo/lib/version \
      /usr/share/man/man1/talvo-declare.1.gz /usr/share/doc/talvo/copyright $docs; do
    grep -q -x -- "-rw-r--r-- \.$f" "$tmp/files" || fail "$f missing from the package (or not 0644)"
  done
  grep -q -x -- "-rwxr-xr-x ./usr/share/talvo/declare" "$tmp/files" || fail "declare missing or not executable"
  grep -q -x -- "-rwxr-xr-x ./usr/share/talvo/lib/firebird-layout" "$tmp/files" || fail "firebird-layout missing or not executable"
  dpkg-deb -c "$deb" | grep -q ' \./usr/bin/talvo-declare -> \.\./share/talvo/declare$' || fail "no talvo-declare on the path"
  # Every module stripped (the compilers' notes too), the copy in the UDR directory too, and
  # each carries the package's version in its bytes.
  dpkg-deb -x "$deb" "$tmp/root"
  version=$(dpkg-deb -f "$deb" Version)
  [ "$version" = "$(cat "$build/sql/version")" ] || fail "the package is $version, the build $(cat "$build/sql/version")"
  for f in "$udfdir/talvo.so" "$udrdir/talvo.so" "$udrdir/libtalvo.so"; do
    ! readelf -S "$tmp/root$f" | grep -q -E '\.(debug_info|symtab|comment)' || fail "$f is not stripped"
    "${PYTHON:-python3}" -c 'import sys; sys.exit(f"talvo-module-version={sys.argv[2]}\0".encode() not in open(sys.argv[1], "rb").read())' \
      "$tmp/root$f" "$version" || fail "$f does not carry talvo-module-version=$version and a NUL"
  done
  # The changelog's and the news' latest entries; everything compressed is gzip -9n (no
  # name, no time).
  gzip -dc "$tmp/root/usr/share/doc/talvo/changelog.gz" | head -1 | grep -q "^talvo ($version) " ||
    fail "the changelog's latest entry is not $version"
  gzip -dc "$tmp/root/usr/share/doc/talvo/NEWS.Debian.gz" | head -1 | grep -q "^talvo ($(cat "$source/VERSION")) " ||
    fail "the news' latest entry is not VERSION's"
  for gz in $docs /usr/share/man/man1/talvo-declare.1.gz; do
    [ "$(od -An -tx1 -j4 -N4 "$tmp/root$gz" | tr -d ' ')" = 00000000 ] || fail "$gz has a time stamp (not gzip -n)"
  done
  "$tmp/root/usr/share/talvo/declare" --help | grep -q 'ISC_PASSWORD' || fail "the installed declare --help"
  # The maintainer scripts (the removal mode runs them) are the build's.
  dpkg-deb -e "$deb" "$tmp/control"
  for script in prerm postrm postinst; do
    cmp -s "$tmp/control/$script" "$build/packaging/control/$script" || fail "the package's $script is not the build's"
  done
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
  # Debian's own check of the package: no errors, no warnings, and (among its
  # informational tags) every hardening flag there.
  exclusive cpack -G DEB -B "$tmp" --config "$build/CPackConfig.cmake" >/dev/null
  lintian -I "$tmp"/talvo_*_*.deb 2>&1 | grep -v 'running with root privileges' > "$tmp/lintian" || true
  cat "$tmp/lintian"
  lintian --fail-on error,warning "$tmp"/talvo_*_*.deb >/dev/null 2>&1 || fail "lintian reports errors or warnings"
  ! grep -q 'hardening-' "$tmp/lintian" || fail "a module lacks a hardening flag"
  ;;
removal)
  # dpkg -r and dpkg -P, played on a DESTDIR install with the package's maintainer
  # scripts (DPKG_ROOT, as dpkg gives it): the package's files go between prerm and postrm.
  control=$build/packaging/control
  root=$tmp/dest
  exclusive env DESTDIR="$root" sh -c 'cmake --install "$1" --prefix /usr >/dev/null && cp "$1/install_manifest.txt" "$2"' \
    sh "$build" "$tmp/package-files"
  "$source/scripts/make-fbroot" "$tmp/root-udf" "$root$udfdir"
  "$source/scripts/make-fbroot" "$tmp/root-udr" "$root$udrdir"
  export ISC_USER=SYSDBA DPKG_ROOT=$root
  unset ISC_PASSWORD
  face_root() { export FIREBIRD="$tmp/root-$1" FIREBIRD_LOCK="$tmp/root-$1/lock"; }
  functions() { query "$tmp/$1.fdb" "(SELECT COUNT(*) FROM RDB\$FUNCTIONS WHERE RDB\$SYSTEM_FLAG = 0)"; }
  for face in udf udr; do
    face_root $face
    echo "CREATE DATABASE '$tmp/$face.fdb' DEFAULT CHARACTER SET UTF8;" | "$isql" -q
    case $face in udr) set -- --udr ;; *) set -- ;; esac
    "$root/usr/share/talvo/declare" "$@" --isql "$isql" "$tmp/$face.fdb" >/dev/null || fail "$face: declare"
    printf "CREATE VIEW CALLS_TALVO AS SELECT F_UPPER('abc') AS U FROM RDB\$DATABASE;\nCOMMIT;\n" |
      "$isql" -q -bail "$tmp/$face.fdb" || fail "$face: a view that calls F_UPPER"
  done
  declared=$(functions udf)
  # dpkg -r: prerm, the package's files go (and the directories they leave empty), postrm.
  "$control/prerm" remove 2>"$tmp/remove.log" || fail "prerm remove"
  while read -r f || [ -n "$f" ]; do rm -f "$root$f"; done < "$tmp/package-files"
  find "$root" -depth -type d -empty ! -path "$root" -delete
  "$control/postrm" remove 2>>"$tmp/remove.log" || fail "postrm remove"
  grep -q '/var/lib/talvo/declare --drop' "$tmp/remove.log" || fail "removal told nothing: $(cat "$tmp/remove.log")"
  [ ! -e "$root/usr/share/talvo" ] || fail "/usr/share/talvo is left after removal (the bytecode of declare?)"
  for face in udf udr; do
    face_root $face
    # Removed, not purged: every call still answers, in a new connection too.
    [ "$(query "$tmp/$face.fdb" "(SELECT U FROM CALLS_TALVO)")" = ABC ] || fail "$face: the view after removal"
    # The drop path refuses while the view stands, changing nothing, and drops once it is gone.
    ! "$root/var/lib/talvo/declare" --isql "$isql" --drop "$tmp/$face.fdb" >/dev/null 2>&1 ||
      fail "$face: declare --drop with a dependent view succeeded"
    [ "$(functions $face)" = "$declared" ] || fail "$face: the refused --drop changed the database"
    printf "DROP VIEW CALLS_TALVO;\nCOMMIT;\n" | "$isql" -q -bail "$tmp/$face.fdb" || fail "$face: DROP VIEW after removal"
    "$root/var/lib/talvo/declare" --isql "$isql" --drop "$tmp/$face.fdb" >/dev/null || fail "$face: declare --drop after removal"
    [ "$(functions $face)" = 0 ] || fail "$face: declare --drop after removal left functions"
  done
  # dpkg -P: nothing of talvo's is left, and a call fails.
  echo "DECLARE EXTERNAL FUNCTION F_UPPER CSTRING(10) NULL RETURNS CSTRING(10) FREE_IT ENTRY_POINT 'upper' MODULE_NAME 'talvo';" |
    FIREBIRD="$tmp/root-udf" FIREBIRD_LOCK="$tmp/root-udf/lock" "$isql" -q -bail "$tmp/udf.fdb"
  "$control/postrm" purge 2>/dev/null || fail "postrm purge"
  left=$(find "$root" ! -type d; find "$root" -type d \( -name '*talvo*' -o -name __pycache__ \))
  [ -z "$left" ] || fail "left after purge: $left"
  face_root udf
  ! query "$tmp/udf.fdb" "F_UPPER('abc')" 2>/dev/null | grep -q ABC || fail "F_UPPER still answers after purge"
  # An upgrade tells what changed and what to do; configuring the same version again is silent.
  exclusive env DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
  version=$(cat "$build/sql/version")
  "$control/postinst" configure 1.0.0 2>"$tmp/upgrade.log" || fail "postinst configure 1.0.0"
  for said in "from 1.0.0 to $version" NEWS.Debian restart 'talvo-declare --status DATABASE' 'talvo-declare --replace DATABASE'; do
    grep -q -F -- "$said" "$tmp/upgrade.log" || fail "the upgrade's note does not say '$said': $(cat "$tmp/upgrade.log")"
  done
  [ -z "$("$control/postinst" configure "$version" 2>&1)" ] || fail "configuring $version again said something"
  ;;
uninstall)
  # The uninstall target after cmake --install removes every file and directory it made.
  mkdir "$tmp/dest"
  exclusive env DESTDIR="$tmp/dest" sh -c '
    cmake --install "$1" --prefix "$2" >/dev/null && cp "$1/install_manifest.txt" "$3" &&
    { [ ! -f "$DESTDIR$2/share/talvo/lib/firebird-root" ] || cp "$DESTDIR$2/share/talvo/lib/firebird-root" "$3.root"; } &&
    "$DESTDIR$2/share/talvo/declare" --version >/dev/null &&   # leaves its bytecode in lib/
    cmake --build "$1" --target uninstall >/dev/null' sh "$build" "$tmp/prefix" "$tmp/manifest" ||
    fail "cmake --install, then the uninstall target"
  for f in "$udrdir/libtalvo.so" "$tmp/prefix/bin/talvo-declare" "$tmp/prefix/share/talvo/lib/version"; do
    grep -q -x -F "$f" "$tmp/manifest" || fail "$f is not in the install manifest"
  done
  . "$source/scripts/firebird-layout"
  if [ "$fb_layout" = release ]; then
    grep -q -x -F "$tmp/prefix/share/talvo/lib/firebird-root" "$tmp/manifest" || fail "no lib/firebird-root installed"
    [ "$(cat "$tmp/manifest.root")" = "$fb_root" ] || fail "lib/firebird-root does not name $fb_root"
  fi
  left=$(find "$tmp/dest" -mindepth 1)
  [ -z "$left" ] || fail "left after uninstall: $left"
  ;;
versions)
  # A repository of the version's own files: the commit that sets VERSION is the release,
  # each later commit a higher version, a raised VERSION higher still.
  command -v git >/dev/null || { echo "no git: the versions of commits are not tried"; exit 77; }
  repo=$tmp/repo
  mkdir -p "$repo/packaging"
  cp "$source/packaging/version.py" "$repo/packaging/"
  echo 1.1.0 > "$repo/VERSION"
  version() { "${PYTHON:-python3}" "$repo/packaging/version.py"; }
  commit() { git -C "$repo" -c user.name=t -c user.email=t@t.invalid -c commit.gpgsign=false commit -q --allow-empty -m c "$@"; }
  [ "$(version)" = 1.1.0 ] || fail "no git: $(version), not the release number 1.1.0"
  git -C "$repo" init -q
  git -C "$repo" add -A
  commit -a
  previous=$(version)
  [ "$previous" = 1.1.0 ] || fail "at the commit that set VERSION: $previous, not 1.1.0"
  for n in $(seq 11); do
    commit
    current=$(version)
    case $current in "1.1.0+$n.g"*) ;; *) fail "$n commits after the release: $current" ;; esac
    dpkg --compare-versions "$current" gt "$previous" || fail "$current does not follow $previous"
    previous=$current
  done
  echo 1.1.1 > "$repo/VERSION"
  commit -a
  [ "$(version)" = 1.1.1 ] && dpkg --compare-versions 1.1.1 gt "$previous" || fail "raised to 1.1.1: $(version)"
  # The release number has its changelog entry, and the sources' version starts with it.
  release=$(cat "$source/VERSION")
  head -1 "$source/packaging/changelog" | grep -q "^talvo ($release) " || fail "packaging/changelog has no entry for $release"
  case $("${PYTHON:-python3}" "$source/packaging/version.py") in "$release" | "$release+"*) ;; *) fail "the sources' version" ;; esac
  ;;
*)
  fail "unknown mode $what"
  ;;
esac
