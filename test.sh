#!/bin/sh
# Builds Corvanel (installing what is missing) and runs every test.
set -eu
cd "$(dirname "$0")"
scripts/setup-debian.sh test
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
ctest --test-dir build --output-on-failure
