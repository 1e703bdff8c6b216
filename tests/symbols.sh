#!/bin/sh
# symbols.sh MODULE DECLARATIONS: the module exports exactly the declared entry
# points and what sql/routines.manifest (beside DECLARATIONS) lists: the C-level
# routines and data objects, which SQL never names, and the UDR face's registration
# (firebird_udr_plugin); calls between its entry points never leave the module. Both
# lists are read by scripts/declarations.py (with $PYTHON, default python3), which
# also refuses a declaration it cannot read or a name declared or listed twice.
# A Windows DLL (MODULE ending in .dll, read by $OBJDUMP): its export table, and no
# MinGW runtime DLL among its imports.
set -eu
module=$1
script=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
objdump=${OBJDUMP:-objdump}
case $module in
*.dll)
  # A DLL's export table (objdump -p): its names follow "[Ordinal/Name Pointer] Table".
  "$objdump" -p "$module" | awk '/^\[Ordinal\/Name Pointer\] Table/ { on = 1; next }
    on && NF == 0 { exit } on { print $NF }' | sort -u > "$tmp/exported"
  ;;
*)
  # AddressSanitizer adds an ODR marker (__odr_asan.NAME) for each exported data object.
  nm -D --defined-only "$module" | awk 'NF == 3 && $2 ~ /^[TDBRVWG]$/ { print $3 }' |
    grep -v -x -E '_init|_fini|__odr_asan\..+' | sort -u > "$tmp/exported"
  ;;
esac
"${PYTHON:-python3}" "$(dirname "$0")/../scripts/declarations.py" exports "$script" > "$tmp/declared.all"
sort -u "$tmp/declared.all" > "$tmp/declared"
status=0
missing=$(comm -23 "$tmp/declared" "$tmp/exported")
if [ -n "$missing" ]; then echo "declared or listed but not exported:"; echo "$missing"; status=1; fi
undeclared=$(comm -23 "$tmp/exported" "$tmp/declared")
if [ -n "$undeclared" ]; then echo "exported but not declared:"; echo "$undeclared"; status=1; fi
case $module in
*.dll)
  # A call inside a DLL binds inside it. What a Windows server cannot be expected to
  # have beside it: the MinGW runtime DLLs, which are linked in.
  runtime=$("$objdump" -p "$module" | awk '$1 == "DLL" && $2 == "Name:" { print $3 }' |
    grep -i -E '^lib(stdc\+\+|gcc|winpthread)' || true)
  if [ -n "$runtime" ]; then echo "imports MinGW runtime DLLs:"; echo "$runtime"; status=1; fi
  ;;
*)
  # Calls between entry points bind inside the module: none goes through the PLT.
  objdump -R "$module" | awk '$2 ~ /JUMP_SLOT/ { sub(/@.*/, "", $3); print $3 }' | sort -u > "$tmp/slots"
  interposable=$(comm -12 "$tmp/slots" "$tmp/exported")
  if [ -n "$interposable" ]; then echo "entry points called through the PLT:"; echo "$interposable"; status=1; fi
  ;;
esac
echo "$(wc -l < "$tmp/declared") declared and listed symbols, $(wc -l < "$tmp/exported") exported symbols"
exit $status
