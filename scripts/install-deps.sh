#!/bin/sh
# Installs what the build and the tests need, when it is missing (Debian, as root).
set -e
need=""
for pkg in cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev \
  qt6-base-dev xvfb xauth xdotool fonts-dejavu-core; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need="$need $pkg"
done
if [ -n "$need" ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y $need
fi
