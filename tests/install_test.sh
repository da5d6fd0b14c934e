#!/bin/sh
# Installs the build into a new prefix, as a user would, and builds a program of its own against it
# with pkg-config alone. The program has to run with no further step, and read a pipe. Its arguments
# are the build folder, the example program, a sample package and the C compiler.
set -eu
build=$1
example=$2
sample=$3
compiler=$4
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name zqdox.pc)")
export PKG_CONFIG_PATH
unset LD_LIBRARY_PATH
# shellcheck disable=SC2046 # pkg-config's answer is a list of options
"$compiler" "$example" -o "$prefix/minimal" $(pkg-config --cflags --libs zqdox)

cat "$sample" | "$prefix/minimal" >"$prefix/piped.docx"
"$prefix/bin/zqdox-host" import "$prefix/piped.docx" "$prefix/block"
"$prefix/bin/zqdox-host" export "$prefix/block" "$prefix/exported.docx"
echo installed and run
