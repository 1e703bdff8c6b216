#!/bin/sh
# symbols.sh MODULE DECLARATIONS: the module exports exactly the declared entry
# points, besides its C-level routines and data objects, which SQL never names, and
# the UDR face's registration (firebird_udr_plugin); calls between its entry points
# never leave the module. The declared entry points are read by
# scripts/declarations.py (with $PYTHON, default python3), which also refuses a
# declaration it cannot read or an entry point declared twice.
set -eu
module=$1
script=$2
c_level='gen_ib_date decode_language intern_zahlrunden intern_upper findchar
intern_excelstring intern_replacestring intern_blobaspchar md5 md5_init md5_update
md5_final get_system_time get_random_info get_mac_address get_ieee_node_identifier
uuid_create_v4 uuid_create_v1 _uuid_to_uuid sq_to_int uuid_to__uuid _uuid_to_guid
get__uuid_timestamp guid_to__uuid check_uuidcompr check_uuid LANG_INDEX msec_in_day
firebird_udr_plugin'
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# AddressSanitizer adds an ODR marker (__odr_asan.NAME) for each exported data object.
nm -D --defined-only "$module" | awk 'NF == 3 && $2 ~ /^[TDBRVWG]$/ { print $3 }' |
  grep -v -x -E '_init|_fini|__odr_asan\..+' | sort -u > "$tmp/exported"
"${PYTHON:-python3}" "$(dirname "$0")/../scripts/declarations.py" entry-points "$script" > "$tmp/declared.all"
sort -u "$tmp/declared.all" > "$tmp/declared"
printf '%s\n' $c_level | sort -u > "$tmp/c_level"
status=0
missing=$(comm -23 "$tmp/declared" "$tmp/exported")
if [ -n "$missing" ]; then echo "declared but not exported:"; echo "$missing"; status=1; fi
undeclared=$(comm -23 "$tmp/exported" "$tmp/declared" | comm -23 - "$tmp/c_level")
if [ -n "$undeclared" ]; then echo "exported but not declared:"; echo "$undeclared"; status=1; fi
# Calls between entry points bind inside the module: none goes through the PLT.
objdump -R "$module" | awk '$2 ~ /JUMP_SLOT/ { sub(/@.*/, "", $3); print $3 }' | sort -u > "$tmp/slots"
interposable=$(comm -12 "$tmp/slots" "$tmp/exported")
if [ -n "$interposable" ]; then echo "entry points called through the PLT:"; echo "$interposable"; status=1; fi
echo "$(wc -l < "$tmp/declared") declared entry points, $(wc -l < "$tmp/exported") exported symbols"
exit $status
