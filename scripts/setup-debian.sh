#!/bin/sh
# Installs the Debian packages that are missing for the given purpose:
#   scripts/setup-debian.sh build   what the game needs to build and run
#   scripts/setup-debian.sh test    that, plus what the test suites need
set -eu

packages="cmake ninja-build g++ qt6-base-dev fonts-dejavu-core fonts-liberation"
if [ "${1:-build}" = test ]; then
    packages="$packages xvfb xauth openbox xdotool x11-utils imagemagick faketime wmctrl python3 python3-xlib python3-pil"
fi

missing=""
for package in $packages; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing="$missing $package"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
