#!/bin/sh
# Builds Corvanel (installing what is missing) and runs every test, then
# builds it again with AddressSanitizer and UBSan and runs the unit tests
# there: any sanitizer report fails the run.
set -eu
cd "$(dirname "$0")"
scripts/setup-debian.sh test
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
ctest --test-dir build --output-on-failure

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANEL_SANITIZE=ON
cmake --build build-asan
# faketime's library is preloaded ahead of the sanitizer's; that order is harmless here.
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:verify_asan_link_order=0 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
LSAN_OPTIONS="suppressions=$(pwd)/tests/sanitizer/lsan.supp" \
    ctest --test-dir build-asan --output-on-failure -L unit -LE e2e
