#!/usr/bin/env bash
# Installs the icon font packages into third_party/npm (git-ignored), at pinned versions:
#   material-icons    the Material icon fonts (filled, outlined, round, sharp) and their name lists
#   framework7-icons  an MIT-licensed iOS-style icon font, behind our own "cupertino_" name table
# The build generates the icon tables from these files and copies the fonts next to the client.
# Idempotent: does nothing when the pinned versions are already installed.
set -euo pipefail
cd "$(dirname "$0")/.."

PREFIX=third_party/npm
PINNED=(material-icons@1.13.14 framework7-icons@5.0.5)

installed_version() {
  local manifest="$PREFIX/node_modules/$1/package.json"
  [ -f "$manifest" ] && sed -n 's/^ *"version": *"\([^"]*\)".*/\1/p' "$manifest" | head -n1
}

needed=()
for package in "${PINNED[@]}"; do
  name=${package%@*} version=${package##*@}
  [ "$(installed_version "$name")" = "$version" ] || needed+=("$package")
done
((${#needed[@]})) || exit 0

command -v npm >/dev/null || { echo "fetch-icon-fonts: npm is missing (scripts/setup.sh installs it)" >&2; exit 1; }
mkdir -p "$PREFIX"
echo "fetch-icon-fonts: installing ${needed[*]}"
npm install --no-audit --no-fund --no-save --ignore-scripts --loglevel=error --prefix "$PREFIX" "${PINNED[@]}"
