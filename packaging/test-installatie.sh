#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and builds the Debian package (for /usr) once.
# Checks that both hold the programs where they belong (on the PATH only tintavo and
# tintavo-..., each with a manual page, also in the adult's languages; the launchers in
# <libexecdir>/tintavo), the menu entry with its desktop action, the login session with the
# child lock, the metainfo, the icon, the copyright, the changelog and (with the trainer) the
# recordings; that the package depends on what the session runs in; that the metadata validates
# and is translated into each of the adult's languages (test-talen.py), and that lintian finds
# no error and no warning. Then runs the desktop action's command from the unpacked package,
# with a scratch home, and checks that the starter lands on the scratch desktop. Nothing
# outside the scratch folder is touched.
# Usage: test-installatie.sh <build folder> <install prefix> <launcher folder under the prefix>
#                            <with trainer: 0|1>
set -euo pipefail
bron=$(cd "$(dirname "$0")" && pwd)
bouw=$1
prefix=${2%/}
launchermap=$3
met_trainer=$4

kras=$(mktemp -d)
setup_pid=
opruimen() {
  if [ -n "$setup_pid" ]; then kill "$setup_pid" 2> /dev/null || true; fi
  rm -rf "$kras"
}
trap opruimen EXIT
fouten=0
fout() { echo "FOUT: $*" >&2; fouten=$((fouten + 1)); }

verwacht=(
  "$launchermap/setup"
  "$launchermap/kleuren"
  share/applications/be.tintavo.Tintavo.desktop
  share/applications/be.tintavo.Tintavo.Stem.desktop
  share/wayland-sessions/tintavo-kindslot.desktop
  share/metainfo/be.tintavo.Tintavo.metainfo.xml
  share/icons/hicolor/scalable/apps/tintavo.svg
  share/icons/hicolor/scalable/apps/tintavo-stem.svg
  share/doc/tintavo/copyright
  share/doc/tintavo/changelog.gz
  share/man/man1/tintavo.1.gz
)
programmas=("$launchermap/setup" "$launchermap/kleuren" bin/tintavo-stem bin/tintavo-klas)
verwacht+=(bin/tintavo-stem share/man/man1/tintavo-stem.1.gz bin/tintavo-klas share/man/man1/tintavo-klas.1.gz)
if [ "$met_trainer" = 1 ]; then
  verwacht+=(bin/tintavo share/tintavo/geluiden/Wit.wav share/tintavo/geluiden/Goed.wav
             share/tintavo/geluiden/Fout.wav)
  programmas+=(bin/tintavo)
fi

# An action of the menu entry: its Exec line.  <desktop file> [action, OpBureaublad by default]
actie_exec() {
  awk -v gezocht="[Desktop Action ${2:-OpBureaublad}]" '/^\[/ { groep = $0; next }
       groep == gezocht && /^Exec=/ { sub(/^Exec=/, ""); print; exit }' "$1"
}

# Checks an installed tree: <folder that stands for the prefix> <prefix> <what it is>.
controleer_boom() {
  local wortel=$1 voor=$2 wat=$3 pad naam
  for pad in "${verwacht[@]}"; do
    [ -f "$wortel/$pad" ] || fout "$wat: ontbreekt: $voor/$pad"
  done
  for pad in "${programmas[@]}"; do
    [ -x "$wortel/$pad" ] || fout "$wat: niet uitvoerbaar: $voor/$pad"
  done
  # The sound layer, loaded by the programs at run time from <libdir>/tintavo.
  [ -n "$(find "$wortel"/lib* -path '*/tintavo/geluid/libtintavo-geluid.so' -type f 2> /dev/null)" ] \
    || fout "$wat: de geluidslaag libtintavo-geluid.so ontbreekt"

  # On the PATH only programs that say they are Tintavo's, each with its manual page, in
  # English and in each of the adult's languages where man looks for that language.
  local taal
  if [ -d "$wortel/bin" ]; then
    for pad in "$wortel"/bin/*; do
      naam=$(basename "$pad")
      [[ "$naam" =~ ^tintavo(-[a-z]+)?$ ]] || fout "$wat: $voor/bin/$naam hoort niet op het PATH"
      [ -f "$wortel/share/man/man1/$naam.1.gz" ] || fout "$wat: geen handleiding voor $naam"
      for taal in ar uk tr pl ti; do
        [ -f "$wortel/share/man/$taal/man1/$naam.1.gz" ] || fout "$wat: geen handleiding voor $naam in $taal"
      done
    done
  fi
  if [ "$met_trainer" = 1 ]; then
    local aantal
    aantal=$(find "$wortel/share/tintavo/geluiden" -name '*.wav' | wc -l)
    [ "$aantal" -ge 28 ] || fout "$wat: $aantal opnamen in share/tintavo/geluiden, 28 verwacht"
  fi

  local bureau=$wortel/share/applications/be.tintavo.Tintavo.desktop
  desktop-file-validate "$bureau" || fout "$wat: desktop-file-validate"
  [ "$(actie_exec "$bureau")" = "$voor/$launchermap/setup" ] \
    || fout "$wat: de actie start '$(actie_exec "$bureau")', niet $voor/$launchermap/setup"
  grep -qx 'Name=Op het bureaublad zetten' "$bureau" || fout "$wat: de actie heet anders"
  [ "$(actie_exec "$bureau" Kindslot)" = "tintavo --kindslot" ] \
    || fout "$wat: de actie met kindslot start '$(actie_exec "$bureau" Kindslot)'"
  grep -qx 'Name=Spelen met kindslot' "$bureau" || fout "$wat: de actie met kindslot heet anders"
  # setup is reached through the action only: no menu entry of its own.
  [ "$(grep -l -e "$launchermap/setup" -e "$launchermap/kleuren" "$wortel"/share/applications/*.desktop)" \
    = "$bureau" ] || fout "$wat: een ander menu-item start een launcher"
  local stem=$wortel/share/applications/be.tintavo.Tintavo.Stem.desktop
  desktop-file-validate "$stem" || fout "$wat: desktop-file-validate (eigen stem)"
  grep -qx 'Name=Tintavo: eigen stem' "$stem" || fout "$wat: het menu-item eigen stem heet anders"
  grep -qx 'Exec=tintavo-stem' "$stem" || fout "$wat: het menu-item eigen stem start tintavo-stem niet"
  # The login session that a display manager offers: Tintavo locked inside cage.
  local sessie=$wortel/share/wayland-sessions/tintavo-kindslot.desktop
  desktop-file-validate "$sessie" || fout "$wat: desktop-file-validate (sessie)"
  grep -qx 'Name=Tintavo (kindslot)' "$sessie" || fout "$wat: de sessie heet anders"
  grep -qx 'Exec=cage .*-- tintavo --kindslot' "$sessie" || fout "$wat: de sessie start tintavo --kindslot niet in cage"
  appstreamcli validate --no-net --pedantic "$wortel/share/metainfo/be.tintavo.Tintavo.metainfo.xml" \
    || fout "$wat: appstreamcli validate"
  # Every entry installed (the menu's, and any other a desktop reads) and the metainfo in each
  # of the adult's languages.
  local items
  mapfile -t items < <(find "$wortel" -name '*.desktop' -type f | sort)
  python3 "$bron/test-talen.py" "$wortel/share/metainfo/be.tintavo.Tintavo.metainfo.xml" \
    "${items[@]}" || fout "$wat: een vertaling ontbreekt"

  local doc=$wortel/share/doc/tintavo
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" \
    || fout "$wat: copyright is niet machine-leesbaar"
  grep -qx 'License: GPL-3+' "$doc/copyright" || fout "$wat: copyright noemt GPL-3+ niet"
  gzip -t "$doc/changelog.gz" "$wortel/share/man/man1/tintavo.1.gz" || fout "$wat: gzip"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$wortel/share/man/man1/tintavo.1.gz" \
    > "$kras/man.txt" 2> "$kras/man.fout" || fout "$wat: man"
  [ ! -s "$kras/man.fout" ] || { cat "$kras/man.fout" >&2; fout "$wat: man meldt fouten"; }
  grep -q "$voor/share/tintavo/geluiden" "$kras/man.txt" || fout "$wat: handleiding noemt de opnamen niet"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$wortel/share/man/man1/tintavo-stem.1.gz" \
    > /dev/null 2> "$kras/man.fout" || fout "$wat: man tintavo-stem"
  [ ! -s "$kras/man.fout" ] || { cat "$kras/man.fout" >&2; fout "$wat: man tintavo-stem meldt fouten"; }
  local pagina
  for pagina in "$wortel"/share/man/*/man1/*.gz; do
    [ -f "$pagina" ] || continue
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$pagina" > /dev/null 2> "$kras/man.fout" \
      || fout "$wat: man ${pagina#"$wortel"/}"
    [ ! -s "$kras/man.fout" ] || { cat "$kras/man.fout" >&2; fout "$wat: ${pagina#"$wortel"/} meldt fouten"; }
  done
}

echo "== cmake --install into $kras/root"
DESTDIR="$kras/root" cmake --install "$bouw" > "$kras/install.log"
controleer_boom "$kras/root$prefix" "$prefix" "installatie"

echo "== cpack -G DEB"
cpack -G DEB --config "$bouw/CPackConfig.cmake" -B "$kras/pakket" > "$kras/cpack.log" 2>&1 \
  || { cat "$kras/cpack.log" >&2; fout "cpack"; }
pakketten=("$kras"/pakket/*.deb)
deb=${pakketten[0]}
if [ ! -f "$deb" ]; then
  fout "geen .deb gemaakt"
  exit 1
fi
echo "   $(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Package)" = tintavo ] || fout "pakketnaam"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fout "sectie"
# dpkg-shlibdeps filled in the libraries the programs and the sound layer link (SQLite for the
# record of answers among them, libpq for tintavo-klas); libcurl, loaded only for a mail, is
# named, and so are the fonts for the adult's scripts: Arabic (DejaVu) and Tigrinya's Ge'ez
# (Abyssinica SIL).
afhankelijk=$(dpkg-deb -f "$deb" Depends)
echo "   Depends: $afhankelijk"
for bib in libqt6widgets6 libc6 qt6-qpa-plugins libqt6svg6 libcurl4 libsqlite3-0 libpulse0 libsndfile1 libpq5 \
           fonts-dejavu-core fonts-sil-abyssinica cage qt6-wayland xwayland; do
  grep -q "$bib" <<< "$afhankelijk" || fout "$bib ontbreekt in Depends"
done
# Everything lies under /usr.
buiten=$(dpkg-deb -c "$deb" | awk '{print $NF}' | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$buiten" ] || fout "bestanden buiten /usr: $buiten"

echo "== dpkg-deb -x into $kras/pakketwortel"
wortel=$kras/pakketwortel
dpkg-deb -x "$deb" "$wortel"
controleer_boom "$wortel/usr" /usr "pakket"
versie=$(dpkg-deb -f "$deb" Version)
[ "$(zcat "$wortel/usr/share/doc/tintavo/changelog.gz" | head -n 1)" \
  = "tintavo ($versie) unstable; urgency=medium" ] || fout "changelog begint niet bij versie $versie"

echo "== lintian"
lintian "$deb" > "$kras/lintian.txt" 2> "$kras/lintian.fout" || true
sed 's/^/   /' "$kras/lintian.txt"
if grep -q -e '^E: ' -e '^W: ' "$kras/lintian.txt"; then fout "lintian meldt fouten of waarschuwingen"; fi
if ! grep -q '^' "$kras/lintian.txt" && grep -qv 'root privileges' "$kras/lintian.fout"; then
  cat "$kras/lintian.fout" >&2
  fout "lintian liep niet"
fi

echo "== the desktop action, from the unpacked package"
opdracht=$(actie_exec "$wortel/usr/share/applications/be.tintavo.Tintavo.desktop")
opdracht=$wortel$opdracht # /usr/... in the scratch root
thuis=$kras/thuis
mkdir -p "$thuis/.config" "$kras/run"
chmod 700 "$kras/run"
# shellcheck disable=SC2016 # $HOME is for xdg-user-dirs to expand
printf 'XDG_DESKTOP_DIR="$HOME/Bureaublad"\n' > "$thuis/.config/user-dirs.dirs"
env -i HOME="$thuis" XDG_CONFIG_HOME="$thuis/.config" XDG_RUNTIME_DIR="$kras/run" PATH=/usr/bin:/bin \
  QT_QPA_PLATFORM=offscreen "$opdracht" > "$kras/setup.log" 2>&1 &
setup_pid=$!
starter=$thuis/Bureaublad/kleuren
for _ in $(seq 300); do
  [ -e "$starter" ] && break
  kill -0 "$setup_pid" 2> /dev/null || break
  sleep 0.1
done
if [ ! -e "$starter" ]; then
  cat "$kras/setup.log" >&2
  fout "setup zette geen starter op $thuis/Bureaublad"
else
  cmp -s "$starter" "$wortel/usr/$launchermap/kleuren" || fout "de starter is geen kopie van kleuren"
  [ -x "$starter" ] || fout "de starter is niet uitvoerbaar"
  [ "$(ls -A "$thuis/Bureaublad")" = kleuren ] || fout "meer dan de starter op het bureaublad: $(ls -A "$thuis/Bureaublad")"
  kill -0 "$setup_pid" 2> /dev/null || fout "setup ging weg zonder te vragen"
fi
kill "$setup_pid" 2> /dev/null || true
wait "$setup_pid" 2> /dev/null || true
setup_pid=

[ "$fouten" -eq 0 ] || { echo "$fouten fout(en)" >&2; exit 1; }
echo "installatie en pakket in orde"
