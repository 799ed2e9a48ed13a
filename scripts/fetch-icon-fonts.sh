#!/usr/bin/env bash
# Installs the icon font packages into third_party/npm (git-ignored), at pinned versions:
#   material-icons    the Material icon fonts (filled, outlined, round, sharp) and their name lists
#   framework7-icons  an MIT-licensed iOS-style icon font, behind our own "cupertino_" name table
# The build generates the icon tables from these files and copies the fonts next to the client.
# Idempotent: does nothing when the pinned versions are already installed.
set -euo pipefail
cd "$(dirname "$0")/.."
DORVO_NPM_CALLER=$0 exec bash scripts/npm-install-pinned.sh third_party/npm material-icons@1.13.14 framework7-icons@5.0.5
