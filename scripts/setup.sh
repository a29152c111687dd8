#!/usr/bin/env bash
# Installs the Debian packages the project builds and runs with. Safe to run again:
# it asks apt for nothing when every package is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libasound2-dev
  libbox2d-dev libsqlite3-dev libcurl4-openssl-dev
  nlohmann-json3-dev libglm-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  fonts-dejavu-core
  # The window tests start their own X server and move its focus.
  xvfb libx11-dev
)
# Only the benchmarks use these (the JSON reader's peers in bench/json_bench); the build and
# the tests do without them. DUNVALE_BENCH=OFF skips them.
if [ "${DUNVALE_BENCH:-ON}" != "OFF" ]; then
  packages+=(rapidjson-dev libsimdjson-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
