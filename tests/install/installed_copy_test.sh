#!/usr/bin/env bash
# Installs a build into a temporary folder and uses it in each way that it offers. The argument is the build folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$1" --prefix "$work/prefix"
library=$(find "$work/prefix" -name libqelcore.so)
libdir=$(dirname "$library")
[[ $(objdump -p "$library") =~ SONAME\ +libqelcore\.so\.4 ]]

# The library exports what its two headers declare, and nothing else.
diff <(nm -D --defined-only "$library" | awk '{print $3}' | sort) \
    <(sed -nE 's/^QEL_API [a-z]+ (\w+)\(.*/\1/p' "$work"/prefix/include/qel/*.h | sort)

cmake -S "$here" -B "$work/client" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix"
cmake --build "$work/client"
read -ra flags <<<"$(PKG_CONFIG_PATH=$libdir/pkgconfig pkg-config --cflags --libs qelcore)"
cc "$here/client.c" -o "$work/pkg-config-client" "${flags[@]}" -Wl,-rpath,"$libdir"

cp -r "$here/../../examples" "$work"
cd "$work/examples/house"
for host in "$work/client/client" "$work/pkg-config-client" "$work/prefix/bin/qelrun"; do
    rm -f result.xml messages.xml
    "$host" run.xml
    xmllint --noout result.xml messages.xml
done
