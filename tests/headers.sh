#!/bin/sh
# Every public header compiles on its own as C11, without a warning.
# usage: headers.sh <C compiler> <public include dir> [-I<dir> ...]
cc=$1
include=$2
shift 2
status=0
for header in "$include"/talvo/*.h; do
    name=talvo/${header##*/}
    if ! printf '#include "%s"\n' "$name" |
        "$cc" -std=c11 -Wall -Wextra -Werror -fsyntax-only -x c -I"$include" "$@" -; then
        echo "$name does not compile as C11" >&2
        status=1
    fi
done
exit $status
