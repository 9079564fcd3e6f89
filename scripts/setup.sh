#!/usr/bin/env bash
# Installs the Debian packages the build needs. Idempotent: when every package is already
# present it only asks dpkg and returns.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  nlohmann-json3-dev rapidjson-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev libpng-dev libjpeg62-turbo-dev
  libbullet-dev libcpp-httplib-dev libgtest-dev libgmock-dev libbenchmark-dev
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libfreetype-dev fonts-dejavu-core  # drawing, headless
  libsdl2-dev libopenal-dev  # the window, its input, and sound
  xvfb xauth xdotool  # the windowed game under a virtual display, typed input (tests)
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev  # the promotion video player
  openssl  # a certificate for running the promotion server by hand (README)
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
