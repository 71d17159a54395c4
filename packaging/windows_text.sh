#!/bin/sh
# Copies a text file for the Windows zip: CR LF line ends, and a UTF-8 byte
# order mark where it holds anything beyond ASCII, so that every Notepad
# shows it as written. A file that is not UTF-8 is refused.
#
#   sh packaging/windows_text.sh INPUT OUTPUT
set -eu
input=$1
output=$2
iconv -f UTF-8 -t UTF-8 "$input" >/dev/null || { echo "$input is not UTF-8" >&2; exit 1; }
{
  if LC_ALL=C grep -q "$(printf '[\200-\377]')" "$input"; then printf '\357\273\277'; fi
  LC_ALL=C sed 's/\r*$/\r/' "$input"
} >"$output.new"
mv "$output.new" "$output"
