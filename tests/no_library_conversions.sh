#!/bin/sh
# Fails when the program's own code refers to a decimal conversion of the C
# library or the C++ runtime: strto*, ato*, the scanf and printf families,
# the streams' number extraction and insertion (and their num_get and
# num_put), std::sto*, and the floating-point to_chars and from_chars. The
# digits the program reads and writes are all its own.
#
# Usage: no_library_conversions.sh NM ARCHIVE_OR_OBJECT_OR_DIRECTORY...
# (a directory stands for the objects in it).
set -eu
nm=$1
shift
files=
for path in "$@"; do
  if [ -d "$path" ]; then
    files="$files $(find "$path" -name '*.o' -o -name '*.obj' | sort | tr '\n' ' ')"
  else
    files="$files $path"
  fi
done
# shellcheck disable=SC2086
undefined=$("$nm" -u $files | awk 'NF >= 2 && $(NF - 1) == "U" { print $NF } NF == 1 && $1 !~ /:$/ { print $1 }' | sort -u)
# A listing without even memcpy or memmove means nm saw nothing.
echo "$undefined" | grep -q -E 'mem(cpy|move|set)' || { echo "no undefined symbols listed: is $nm the right nm?" >&2; exit 1; }
found=$(echo "$undefined" | grep -E \
  -e 'strto|wcsto|printf|scanf' \
  -e '^_*ato[filq]' \
  -e '^_ZSt8to_charsPcS_[fde]' -e '^_ZSt10from_charsPKcS0_R[fde]' \
  -e '^_ZNSi10_M_extract' -e '^_ZNSirsE' -e '^_ZNSo9_M_insert' -e '^_ZNSolsE' \
  -e 'St7num_get' -e 'St7num_put' -e '^_ZNSt7__cxx11[45]sto' || true)
if [ -n "$found" ]; then
  echo "the program's code refers to the C library's or the C++ runtime's conversions of numbers:" >&2
  echo "$found" >&2
  exit 1
fi
echo "no conversion of numbers by the C library or the C++ runtime in:$files"
