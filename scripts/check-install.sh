#!/usr/bin/env bash
# Installs the program built in build/ into a temporary prefix, checks that the program, its menu
# entry, its icon, its AppStream description and the quotation file's type are where a desktop
# looks for them, makes the prefix read-only (immutable
# for root, whom permissions do not stop) and starts the menu entry's command offscreen: it must
# still be running after a few seconds, with a fresh home of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

prefix="$(mktemp -d)"
home="$(mktemp -d)"
cleanup() {
  chattr -i "$prefix/bin" 2>/dev/null || true
  chmod -R u+w "$prefix"
  rm -rf "$prefix" "$home"
}
trap cleanup EXIT

cmake --install build --prefix "$prefix" >/dev/null
for file in bin/zelt share/applications/zelt.desktop share/icons/hicolor/scalable/apps/zelt.svg \
            share/metainfo/zelt.metainfo.xml share/mime/packages/zelt-cotacao.xml; do
  [ -f "$prefix/$file" ] || { echo "Não instalado: $file" >&2; exit 1; }
done
# PDF printing and the spreadsheets: the module the program opens when they are first used.
[ -n "$(find "$prefix" -path '*/zelt/modules/libzelt-ondemand.so' -type f)" ] || { echo "Não instalado: libzelt-ondemand.so" >&2; exit 1; }
# The menu entry's command without its field code (%f: the file opened, none here).
command="$(sed -n 's/^Exec=//p' "$prefix/share/applications/zelt.desktop" | sed 's/ %[fFuU]$//')"

chmod -R a-w "$prefix"
[ "$(id -u)" -ne 0 ] || chattr +i "$prefix/bin"
status=0
env HOME="$home" XDG_DATA_HOME="$home/dados" QT_QPA_PLATFORM=offscreen PATH="$prefix/bin:$PATH" \
  timeout 5 "$command" || status=$?
if [ "$status" -ne 124 ]; then
  echo "O programa instalado terminou sozinho (código $status)." >&2
  exit 1
fi
echo "Instalado em $prefix e iniciado com \"$command\": ok."
