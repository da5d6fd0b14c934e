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

for help in --help -h help; do expect 0 $help; done
expect 0 info
grep -q '1400 to 1700' stdout

echo 'no document' >text
echo kept >out
expect 64
expect 64 convert text out
expect 64 import text
expect 64 import text out --host-version
expect 64 import text out --host-version 17x
expect 64 import text out --host-version 99999
grep -q '1400 to 1700' stderr
expect 64 export text out --bogus
expect 66 import missing out
expect 66 export . out
for verb in import export roundtrip; do
  if host $verb text out 2>stderr; then echo "$verb accepted plain text"; exit 1; fi
  grep -q 'failed with code' stderr
done
[ "$(cat out)" = kept ]

# What a refused file is, in words, while the status stays the library's.
utf16() { printf '%s' "$1" | sed 's/./&\n/g' | tr '\n' '\000'; }
compound() { printf '\320\317\021\340\241\261\032\341'; head -c 600 /dev/zero; utf16 "$1"; }
compound EncryptedPackage >encrypted.docx
compound WordDocument >legacy.docx
mkdir -p parts/_rels
echo 'no document' >parts/notes.txt
cmake -E chdir parts cmake -E tar cf ../other.zip --format=zip notes.txt
head -c 60 other.zip >truncated.docx
echo "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'/>" \
  >'parts/[Content_Types].xml'
echo "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'><Relationship Id='d' Type='http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument' Target='word/document.xml'/></Relationships>" \
  >parts/_rels/.rels
cmake -E chdir parts cmake -E tar cf ../strict.docx --format=zip '[Content_Types].xml' _rels/.rels
# An empty archive that says that its directory lies in a ZIP64 record.
{
  printf 'PK\006\006\054\000\000\000\000\000\000\000\055\000\055\000'
  head -c 40 /dev/zero
  printf 'PK\006\007\000\000\000\000\000\000\000\000\000\000\000\000\001\000\000\000'
  printf 'PK\005\006\000\000\000\000\377\377\377\377\377\377\377\377\377\377\377\377\000\000'
} >zip64.docx

refused() {
  file=$1
  shift
  status=0
  host import "$file" out 2>stderr || status=$?
  [ "$status" -eq 1 ] || [ "$status" -eq 4 ] || { echo "$file: status $status"; exit 1; }
  grep -q "$*" stderr || { echo "$file: not \"$*\""; cat stderr; exit 1; }
}
refused encrypted.docx 'DOCX is encrypted'
refused legacy.docx 'older binary format'
refused text 'not a DOCX'
refused other.zip 'holds no DOCX document'
refused truncated.docx 'cut short'
refused strict.docx 'strict conformance'
refused zip64.docx 'ZIP64'
expect 10 export strict.docx out
grep -q 'a package, such as a DOCX, not a document block' stderr
