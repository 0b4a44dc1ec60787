#!/usr/bin/env bash
# Installs what the program needs to build, run and be tested on Debian 12, then configures
# and builds it. Packages already present are not installed again.
set -euo pipefail
cd "$(dirname "$0")/.."

# clang and its runtimes (libFuzzer, the sanitizers) build the fuzz targets that the tests run;
# the desktop's validators, lintian, dpkg-dev (cpack's dependencies) and shared-mime-info check
# the Debian package and its files in the tests. chromium prints the proposal as PDF, Qt PDF
# renders its pages for the printer (Qt Print Support comes with qt6-base-dev), poppler-utils
# reads the PDFs back in the tests. libxlsxwriter writes spreadsheets, minizip (the zip library
# libxlsxwriter uses) reads and writes their zip; LibreOffice's Calc re-saves them in the tests,
# as a supplier's spreadsheet program would.
packages=(g++ cmake make qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev libbenchmark-dev xdg-utils chromium
          qt6-pdf-dev libqt6pdf6 poppler-utils
          clang libclang-rt-14-dev pkg-config libxxhash-dev libsqlite3-dev libfontconfig-dev
          desktop-file-utils appstream lintian dpkg-dev shared-mime-info file
          libxlsxwriter-dev libminizip-dev libreoffice-calc-nogui)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Faltam pacotes (${missing[*]}): rode este comando como root ou instale o sudo." >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Instalando: ${missing[*]}"
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build_type="${BUILD_TYPE:-RelWithDebInfo}"
cmake -S . -B build -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
cmake --build build -j2
