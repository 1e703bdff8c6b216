#!/bin/sh
# layout.sh: scripts/firebird-layout and scripts/make-fbroot on a made-up release layout:
# the version and the names read from the tree, and private roots (embedded and server)
# holding real copies of the plugins and of every included configuration file, the
# UdfAccess and UDR lines, and nothing written outside the root.
set -eu
source=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

tree=$tmp/firebird-7.1.2
mkdir -p "$tree/bin" "$tree/lib" "$tree/plugins/udr" "$tree/intl" "$tree/conf.d" "$tree/include/firebird"
for p in isql gfix fbguard; do printf '#!/bin/sh\n' > "$tree/bin/$p"; chmod 755 "$tree/bin/$p"; done
: > "$tree/lib/libfbclient.so.7.1.2"
echo engine > "$tree/plugins/libEngine99.so"
echo udr > "$tree/plugins/udr/libudf_compat.so"
: > "$tree/intl/libfbintl.so"
: > "$tree/intl/fbintl.conf"
: > "$tree/firebird.msg"
printf '#UdfAccess = None\ninclude service-port.conf\ninclude conf.d/*.conf\ninclude /nonexistent/abs.conf\n' > "$tree/firebird.conf"
echo 'RemoteServicePort = 3050' > "$tree/service-port.conf"
echo '# one' > "$tree/conf.d/one.conf"
echo '# two' > "$tree/conf.d/two.conf"
# shellcheck disable=SC2016  # $(dir_plugins) is Firebird's, not the shell's
printf 'Config = UDR_config {\n\tpath = $(dir_plugins)/udr\n}\n' > "$tree/plugins.conf"

# firebird-layout: the release layout's version and names, from the tree alone.
Firebird_ROOT=$tree "$source/scripts/firebird-layout" > "$tmp/layout"
for want in fb_layout=release fb_version=7.1 "fb_root=$tree" "fb_conf_dir=$tree" "fb_lib_dir=$tree/lib" \
    "fb_udf_dir=$tree/UDF" "fb_udr_dir=$tree/plugins/udr" "fb_isql=$tree/bin/isql" "fb_gfix=$tree/bin/gfix" \
    "fb_bin_dir=$tree/bin" "fb_fbguard=$tree/bin/fbguard" fb_security=security7.fdb fb_server_package= fb_found=1; do
  grep -q -x -- "$want" "$tmp/layout" || fail "firebird-layout: no '$want' in: $(tr '\n' ' ' < "$tmp/layout")"
done
Firebird_ROOT=$tmp/none "$source/scripts/firebird-layout" | grep -q -x 'fb_found=' || fail "a missing tree was found"

# make-fbroot, embedded and server: real plugin files, the included files, the settings.
touch "$tmp/stamp"
sleep 1
Firebird_ROOT=$tree "$source/scripts/make-fbroot" "$tmp/root" "$tmp"
Firebird_ROOT=$tree "$source/scripts/make-fbroot" --server "$tmp/server"
for root in "$tmp/root" "$tmp/server"; do
  for f in plugins/libEngine99.so plugins/udr/libudf_compat.so intl/libfbintl.so service-port.conf \
      conf.d/one.conf conf.d/two.conf; do
    if [ ! -f "$root/$f" ] || [ -L "$root/$f" ]; then fail "$root/$f is not a real file"; fi
  done
  [ ! -L "$root/plugins" ] || fail "$root/plugins is a link"
  cmp -s "$root/service-port.conf" "$tree/service-port.conf" || fail "$root/service-port.conf differs"
  grep -q -x 'include service-port.conf' "$root/firebird.conf" || fail "$root/firebird.conf lost its include"
done
grep -q -x "UdfAccess = Restrict $tmp" "$tmp/root/firebird.conf" || fail "embedded root: UdfAccess"
grep -q "path = $tmp\$" "$tmp/root/plugins.conf" || fail "embedded root: UDR path"
grep -q -x 'UdfAccess = Restrict UDF' "$tmp/server/firebird.conf" || fail "server root: UdfAccess"
cmp -s "$tmp/server/plugins.conf" "$tree/plugins.conf" || fail "server root: the tree's plugins.conf"
# A real directory: Firebird 4 and later load no UDF module through a linked folder.
if [ ! -d "$tmp/server/UDF" ] || [ -L "$tmp/server/UDF" ]; then fail "server root: UDF is not a real directory"; fi
# Nothing outside the two roots changed: the tree is as it was.
changed=$(find "$tree" -newer "$tmp/stamp" | head -n 3)
[ -z "$changed" ] || fail "make-fbroot wrote into the tree: $changed"
echo "firebird-layout and make-fbroot: as expected"
