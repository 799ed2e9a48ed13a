#!/usr/bin/env bash
# Installs the code highlighter into third_party/npm/highlight (git-ignored), at a pinned version:
#   highlight.js  the grammars the client runs to colour code blocks, and the theme style sheets
#                 the build turns into the client's code theme table
# Idempotent: does nothing when the pinned version is already installed.
set -euo pipefail
cd "$(dirname "$0")/.."
DORVO_NPM_CALLER=$0 exec bash scripts/npm-install-pinned.sh third_party/npm/highlight highlight.js@11.11.1
