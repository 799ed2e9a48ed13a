#!/usr/bin/env bash
# Prepares a Debian 12 machine for building, testing and running Dorvo, then builds.
# Idempotent and quick when everything is already there.
#   scripts/setup.sh            install what is missing and build (Release, ./build)
#   scripts/setup.sh --no-build only install
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  # toolchain
  build-essential bc cmake ninja-build ccache pkg-config git zip unzip
  # fuzzing and sanitizers (scripts/fuzz.sh): clang with libFuzzer and the sanitizer runtimes
  clang libclang-rt-14-dev
  # core
  libsimdjson-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
  # host
  libarchive-dev libpython3.11-dev python3 python3-certifi
  # Markdown parsing
  libmd4c-dev
  # Qt 6 Quick and friends
  qt6-base-dev qt6-declarative-dev qt6-declarative-private-dev qt6-svg-dev qt6-websockets-dev
  qt6-charts-dev qt6-5compat-dev qt6-qpa-plugins qt6-tools-dev-tools libqt6opengl6-dev
  qt6-shadertools-dev qt6-shader-baker
  # file dialogs (Qt Quick Dialogs, and the desktop's own dialogs through the GTK or portal theme); accelerometer
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel qt6-gtk-platformtheme qt6-xdgdesktopportal-platformtheme
  qt6-sensors-dev
  qt6-declarative-dev-tools qml6-module-qtqml
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-shapes qml6-module-qtquick-window qml6-module-qtquick-layouts
  qml6-module-qtqml-workerscript qml6-module-qt5compat-graphicaleffects qml6-module-qtcharts
  libxcb1-dev libx11-xcb-dev libgl-dev
  # headless display for tests and screenshots; an accessibility bus to read what screen readers see
  xvfb xauth openbox libgl1-mesa-dri x11-utils xdotool imagemagick xdg-utils
  dbus-daemon at-spi2-core python3-pyatspi
  # python side of the tests
  python3-pytest python3-websockets
  # the Python kit: type checking of the kit and examples, installing it into a venv
  mypy python3-venv python3-pip python3-setuptools python3-wheel
  # peers of the buttons benchmark (bench/peers)
  python3-pyside2.qtwidgets python3-tk
  # fonts
  fonts-roboto fonts-inter fonts-noto-color-emoji
  # npm packages (icon fonts, test reference data)
  nodejs npm
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# npm may come from outside Debian on some images; accept any working npm.
if command -v npm >/dev/null 2>&1; then
  tmp=(); for p in "${missing[@]}"; do [[ "$p" == nodejs || "$p" == npm ]] || tmp+=("$p"); done
  missing=("${tmp[@]+"${tmp[@]}"}")
fi
if ((${#missing[@]})); then
  echo "setup: installing ${#missing[@]} packages: ${missing[*]}"
  SUDO=""; [ "$(id -u)" = 0 ] || SUDO=sudo
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ -f scripts/fetch-icon-fonts.sh ]; then bash scripts/fetch-icon-fonts.sh; fi
if [ -f scripts/fetch-highlighter.sh ]; then bash scripts/fetch-highlighter.sh; fi
if [ -f scripts/fetch-test-packages.sh ]; then bash scripts/fetch-test-packages.sh; fi

[ "${1:-}" = "--no-build" ] && exit 0
bash scripts/build.sh
