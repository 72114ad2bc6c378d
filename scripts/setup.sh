#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config
      qt6-base-dev qt6-multimedia-dev libqt6sql6-sqlite qt6-svg-dev libqt6svg6
      libcurl4-openssl-dev ca-certificates qtkeychain-qt6-dev openssl
      libgtest-dev libgmock-dev libbenchmark-dev
      fonts-dejavu-core xvfb xauth
      clang libclang-rt-14-dev  # scripts/fuzz.sh: clang and its libFuzzer runtime (only recommended by clang)
      imagemagick)  # import: screenshots under xvfb-run (README)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
