#!/usr/bin/env bash
# Installs npm packages at pinned versions into a git-ignored prefix:
#   scripts/npm-install-pinned.sh PREFIX NAME@VERSION...
# Idempotent: does nothing when every pinned version is already there. `npm install --no-save`
# removes whatever else a prefix holds, so each caller keeps a prefix of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
PREFIX=$1; shift
PINNED=("$@")
caller=$(basename "${DORVO_NPM_CALLER:-npm-install-pinned}" .sh)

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

command -v npm >/dev/null || { echo "$caller: npm is missing (scripts/setup.sh installs it)" >&2; exit 1; }
mkdir -p "$PREFIX"
echo "$caller: installing ${needed[*]}"
npm install --no-audit --no-fund --no-save --ignore-scripts --loglevel=error --prefix "$PREFIX" "${PINNED[@]}"
