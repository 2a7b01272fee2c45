#!/usr/bin/env bash
# Puts all portraits side by side, at 1x and at 2x, with their names below, for a critical look:
#   tools/contact_sheet.sh [build-dir] [out.png]
set -euo pipefail
build=${1:-build/release}
out=${2:-contact_sheet.png}
renders=$build/portraits
order=(tartaglia cardano vieta descartes fermat pascal newton leibniz jakob_bernoulli johann_bernoulli euler
       lagrange gauss abel galois dedekind cantor klein hilbert noether von_neumann)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
one=() two=()
for stem in "${order[@]}"; do
    one+=(-label "${stem//_/ }" "$renders/$stem.png")
    two+=(-label "${stem//_/ }" "$renders/$stem@2x.png")
done
common=(-background '#E0E0E0' -fill black -font Liberation-Sans-Bold -pointsize 11 -gravity north)
montage "${common[@]}" "${one[@]}" -tile 11x -geometry '+8+8' "$tmp/one.png"
montage "${common[@]}" "${two[@]}" -tile 7x -geometry '+10+10' "$tmp/two.png"
convert "$tmp/one.png" "$tmp/two.png" -background '#E0E0E0' -gravity center -append "$out"
echo "$out"
