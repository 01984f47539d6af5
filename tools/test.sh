#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh
export QT_QPA_PLATFORM=offscreen
# No test may hold the run for more than ten minutes.
ctest --test-dir build --output-on-failure --timeout 600 -j "$(nproc)"
