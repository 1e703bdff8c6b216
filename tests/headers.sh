#!/bin/sh
# Every public header, the generated talvo/functions.h included, compiles on its own
# as C11, without a warning.
# usage: headers.sh <C compiler> <public include dir> <generated include dir> [-I<dir> ...]
cc=$1
include=$2
generated=$3
shift 3
status=0
for header in "$include"/talvo/*.h "$generated"/talvo/functions.h; do
    name=talvo/${header##*/}
    if ! printf '#include "%s"\n' "$name" |
        "$cc" -std=c11 -Wall -Wextra -Werror -fsyntax-only -x c -I"$include" -I"$generated" "$@" -; then
        echo "$name does not compile as C11" >&2
        status=1
    fi
done
exit $status
