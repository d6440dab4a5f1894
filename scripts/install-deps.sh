#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the screenshots need.
# Only what is missing is installed; apt-get update runs first in that case.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # Qt's own texts (file dialogs) in Russian: qtbase_ru.qm and the other languages Qt has.
  qt6-translations-l10n
  zlib1g-dev libxlsxwriter-dev libzip-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core
  # pdftotext and pdffonts read back the PDF pages the report tests write.
  poppler-utils
  # Workbook import reads the sheets' XML with pugixml.
  libpugixml-dev
  # Tests: calendar files are read back with Python's icalendar, recurrences expanded by
  # dateutil.
  python3 python3-icalendar python3-dateutil
  gnome-icon-theme oxygen-icon-theme elementary-xfce-icon-theme faenza-icon-theme
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
