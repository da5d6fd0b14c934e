#!/bin/sh
# Usage: list_words.sh RULES DICTIONARY SOURCE...
# Collects the names and values that the filter knows, as rules for the grammar and as a dictionary
# for libFuzzer. A rule is named as its list is: ZQ_BREAK_TYPE gives BREAK_TYPE, and kFieldTypes
# gives FieldTypes.
set -eu
rules=$1 dictionary=$2
shift 2

awk '
  /^#define ZQ_[A-Z_]*\(X\)/ { list = substr($2, 4, length($2) - 6) }
  /^constexpr .* k[A-Za-z]*(\[\])? =/ { match($0, / k[A-Za-z]*/); list = substr($0, RSTART + 2, RLENGTH - 2) }
  /^$/ { list = "" }
  list != "" {
    for (rest = $0; match(rest, /"[^"\\]+"|X\([A-Za-z0-9_]+\)/); rest = substr(rest, RSTART + RLENGTH)) {
      word = substr(rest, RSTART, RLENGTH)
      gsub(/^"|"$|^X\(|_?\)$/, "", word)
      print list " = " word
    }
  }' "$@" >"$rules"

sed 's/^[^ ]* = \(.*\)/"\1"/' "$rules" | LC_ALL=C grep -v '[^ -~]' | sort -u >"$dictionary"
