#!/bin/sh
# Every catalogue is up to date with the code and complete: lupdate, run over the code as
# scripts/vertalingen-bijwerken runs it, finds no text that is new, gone or unfinished in any
# language.  (Dutch holds only its plural forms.)
set -eu
bron=$(cd "$(dirname "$0")/../.." && pwd)
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
cp "$bron"/taal/tintavo_*.ts "$werk/"
TINTAVO_TS_MAP="$werk" "$bron/scripts/vertalingen-bijwerken"
fout=0
for ts in "$werk"/tintavo_*.ts; do
    naam=$(basename "$ts")
    if ! cmp -s "$ts" "$bron/taal/$naam"; then
        echo "$naam is not up to date with the code; run scripts/vertalingen-bijwerken:" >&2
        diff -u "$bron/taal/$naam" "$ts" | head -40 >&2
        fout=1
    fi
    open=$(grep -c 'type="unfinished"' "$ts" || true)
    if [ "$open" -ne 0 ]; then
        echo "$naam: $open texts are not translated yet:" >&2
        grep -B3 'type="unfinished"' "$ts" | grep '<source>' | head -20 >&2
        fout=1
    fi
done
exit $fout
