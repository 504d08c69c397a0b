#!/bin/sh
# Builds Corvanel (installing what is missing) and starts it.
set -eu
cd "$(dirname "$0")"
scripts/setup-debian.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
exec build/corvanel "$@"
