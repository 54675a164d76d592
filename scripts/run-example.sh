#!/bin/sh
# Builds the engine and runs it on the example deck in a folder run/.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target KORVA_DOS
mkdir -p run
cp examples/dam.dat run/DAM.DAT
cd run
../build/KORVA_DOS DAM
echo "listing:   $PWD/DAM.OUT"
echo "plot file: $PWD/DAM.PLT"
