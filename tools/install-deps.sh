#!/usr/bin/env bash
# Installs every Debian package (and the one npm package) that building,
# running and testing the suite needs. Safe to run again: it only asks apt
# for what is missing, and runs `apt-get update` once, only then.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config ninja-build
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev libgl-dev libvulkan-dev
  libpng-dev libjpeg62-turbo-dev zlib1g-dev libfontconfig-dev
  libchm-dev fp-utils
  libfluidsynth-dev timgm6mb-soundfont
  fonts-liberation2 fonts-comic-neue fonts-dejavu-core
  wordnet-base
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth openbox x11-utils imagemagick libxcb-xtest0-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# Node.js may come from elsewhere with its own npm, which Debian's npm
# package conflicts with: ask for them only when there is no npm at all.
if ! command -v npm >/dev/null 2>&1; then
  missing+=(nodejs npm)
fi
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The pronouncing dictionary that the engine's lexicon takes syllable counts
# from comes from the npm registry; it is kept beside the lexicon sources.
npm_dir=gramcheck/lexicon/.npm
if [ ! -f "$npm_dir/node_modules/cmu-pronouncing-dictionary/package.json" ]; then
  mkdir -p "$npm_dir"
  npm install --silent --no-audit --no-fund --prefix "$npm_dir" cmu-pronouncing-dictionary@3.0.0
fi
