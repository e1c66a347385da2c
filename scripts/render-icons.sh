#!/usr/bin/env bash
# Renders the application icon's PNG sizes and the Windows .ico from the SVG.
# Run after changing the SVG and commit the results, so that building needs
# neither tool.
set -euo pipefail
cd "$(dirname "$0")/.."
need=()
command -v rsvg-convert >/dev/null || need+=(librsvg2-bin)
command -v icotool >/dev/null || need+=(icoutils)
if [ ${#need[@]} -gt 0 ]; then
  sudo_=""
  [ "$(id -u)" -eq 0 ] || sudo_=sudo
  $sudo_ apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

id=io.github.quornel.Quornel
svg=data/icons/hicolor/scalable/apps/$id.svg
pngs=()
for size in 16 24 32 48 64 128 256; do
  out=data/icons/hicolor/${size}x${size}/apps/$id.png
  mkdir -p "$(dirname "$out")"
  rsvg-convert -w "$size" -h "$size" "$svg" -o "$out"
  pngs+=("$out")
done
# The .ico holds every size but 64 and 128; Windows scales from 256.
icotool -c -o data/windows/quornel.ico \
  data/icons/hicolor/{16x16,24x24,32x32,48x48}/apps/$id.png -r data/icons/hicolor/256x256/apps/$id.png
