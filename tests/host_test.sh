#!/bin/sh
# The example host's exit statuses, and what a failed run leaves behind. Its arguments are the
# program, after the emulator and its options if it needs one.
set -eu
launcher=
while [ $# -gt 1 ]; do
  launcher="$launcher $1"
  shift
done
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

host() { $launcher "$program" "$@"; }

expect() {
  expected=$1
  shift
  status=0
  host "$@" >stdout 2>stderr || status=$?
  [ "$status" -eq "$expected" ] || { echo "$*: status $status, not $expected"; cat stderr; exit 1; }
  [ "$status" -eq 0 ] || [ -s stderr ] || { echo "$*: no explanation"; exit 1; }
}

expect 0 --help
expect 0 info
grep -q '1400 to 1700' stdout

echo 'no document' >text
echo kept >out
expect 64
expect 64 convert text out
expect 64 import text
expect 64 import text out --host-version
expect 64 import text out --host-version 17x
expect 64 export text out --bogus
expect 66 import missing out
expect 66 export . out
for verb in import export roundtrip; do
  if host $verb text out 2>stderr; then echo "$verb accepted plain text"; exit 1; fi
  grep -q 'failed with code' stderr
done
[ "$(cat out)" = kept ]
