#!/usr/bin/env bash
# Installs what the build needs (Debian 12), then configures and builds.
# Usage: scripts/setup.sh BUILD_DIR [extra CMake arguments...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-build}"
shift || true

packages=(cmake ninja-build g++ pkg-config libgl-dev
          qt6-base-dev qt6-serialport-dev qt6-multimedia-dev qt6-qpa-plugins
          libgtest-dev libbenchmark-dev
          binutils-mingw-w64-x86-64 icoutils)  # to check the Windows resources here
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cd "$here"
cmake -S . -B "$build" -G Ninja "$@"
cmake --build "$build"
