#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and builds the Debian package once,
# then checks that both hold the programs, the menu entry, the metainfo, the
# icon and (with the trainer) the recordings, and that the metadata validates.
# Usage: test-installatie.sh <build folder> <install prefix> <with trainer: 0|1>
set -euo pipefail
bouw=$1
prefix=${2%/}
met_trainer=$3

kras=$(mktemp -d)
trap 'rm -rf "$kras"' EXIT
fouten=0
fout() { echo "FOUT: $*" >&2; fouten=$((fouten + 1)); }

verwacht=(
  bin/setup
  bin/kleuren
  share/applications/be.tintavo.Tintavo.desktop
  share/metainfo/be.tintavo.Tintavo.metainfo.xml
  share/icons/hicolor/scalable/apps/tintavo.svg
)
programmas=(bin/setup bin/kleuren)
if [ "$met_trainer" = 1 ]; then
  verwacht+=(bin/tintavo share/tintavo/geluiden/Wit.wav share/tintavo/geluiden/Goed.wav
             share/tintavo/geluiden/Fout.wav)
  programmas+=(bin/tintavo)
fi

echo "== cmake --install into $kras/root"
DESTDIR="$kras/root" cmake --install "$bouw" > "$kras/install.log"
wortel="$kras/root$prefix"
for pad in "${verwacht[@]}"; do
  [ -f "$wortel/$pad" ] || fout "niet geinstalleerd: $prefix/$pad"
done
for pad in "${programmas[@]}"; do
  [ -x "$wortel/$pad" ] || fout "niet uitvoerbaar: $prefix/$pad"
done
if [ "$met_trainer" = 1 ]; then
  aantal=$(find "$wortel/share/tintavo/geluiden" -name '*.wav' | wc -l)
  [ "$aantal" -ge 28 ] || fout "$aantal opnamen in share/tintavo/geluiden, 28 verwacht"
fi

echo "== desktop-file-validate"
desktop-file-validate "$wortel/share/applications/be.tintavo.Tintavo.desktop" || fout "desktop-file-validate"
echo "== appstreamcli validate"
appstreamcli validate --no-net --pedantic "$wortel/share/metainfo/be.tintavo.Tintavo.metainfo.xml" \
  || fout "appstreamcli validate"

echo "== cpack -G DEB"
cpack -G DEB --config "$bouw/CPackConfig.cmake" -B "$kras/pakket" > "$kras/cpack.log" 2>&1 \
  || { cat "$kras/cpack.log" >&2; fout "cpack"; }
pakketten=("$kras"/pakket/*.deb)
if [ ! -f "${pakketten[0]}" ]; then
  fout "geen .deb gemaakt"
else
  deb=${pakketten[0]}
  echo "   $(basename "$deb")"
  dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' > "$kras/inhoud"
  for pad in "${verwacht[@]}"; do
    grep -qx "$prefix/$pad" "$kras/inhoud" || fout "niet in het pakket: $prefix/$pad"
  done
  [ "$(dpkg-deb -f "$deb" Package)" = tintavo ] || fout "pakketnaam"
  [ "$(dpkg-deb -f "$deb" Section)" = education ] || fout "sectie"
  # dpkg-shlibdeps filled in the libraries the programs link.
  afhankelijk=$(dpkg-deb -f "$deb" Depends)
  echo "   Depends: $afhankelijk"
  for bib in libqt6widgets6 libc6 qt6-qpa-plugins libqt6svg6; do
    grep -q "$bib" <<< "$afhankelijk" || fout "$bib ontbreekt in Depends"
  done
fi

[ "$fouten" -eq 0 ] || { echo "$fouten fout(en)" >&2; exit 1; }
echo "installatie en pakket in orde"
