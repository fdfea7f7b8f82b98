#!/usr/bin/env bash
# Writes the seed corpus of the loader target into $1: one input for each of the 20 data
# files, holding the shipped file whole, with G = m-3m and F = 4z mx mxy for the analyses.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
out="$1"
mkdir -p "$out"
names=(PGSIZE.DAT PGTYPE.DAT PGNUM.DAT DOUCUBM.DAT DOUHEXM.DAT CUBINV.DAT HEXINV.DAT SUBSIZC.DAT
       SUBSIZH.DAT ELSUBCU.DAT ELSUBHE.DAT NUMSUB.DAT SUBGROUP.DAT PGSYMBOL.DAT CUBELSY.DAT
       HEXELSY.DAT CUBSUBI.DAT CUBSUBS.DAT HEXSUBI.DAT HEXSUBS.DAT)
for i in "${!names[@]}"; do
  # Byte 1: G = 2 + 30 = 32 (m-3m); byte 2: F = 1 + 21 = 22 (4z mx mxy).
  { printf "\\x$(printf %02x "$i")\\x1e\\x15"; cat "$top/data/${names[$i]}"; } > "$out/seed-${names[$i]}"
done
