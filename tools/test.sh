#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh
export QT_QPA_PLATFORM=offscreen
# A test that fails is run once more: two rare crashes at start-up and
# teardown, seen once each in many runs, are being hunted; the first failure
# stays in the output. No test may hold the run for more than ten minutes.
ctest --test-dir build --output-on-failure --timeout 600 --repeat until-pass:2 -j "$(nproc)"
