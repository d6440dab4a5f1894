#!/usr/bin/env bash
# Builds Jadvalon for 64-bit Windows on Debian 12 with Debian's own packages, runs every test
# program once under Wine and compares a generated timetable and a report with the Linux build.
#
#   scripts/build-windows.sh          the core, jadvalon-cli and their tests    (build/win-core)
#   scripts/build-windows.sh --gui    Qt (once, cached), then everything: the desktop program,
#                                     jadvalon-cli, all tests (the desktop ones too), the
#                                     portable zip and the installer             (build/win-gui)
#
# The libraries the program links (libzip, libxlsxwriter, pugixml, GoogleTest and, with --gui,
# qtbase) are built from Debian's source packages into build/win-deps, once; delete that folder
# to build them again. JOBS (default 2) sets the parallel compiles.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
deps="$root/build/win-deps"
prefix="$deps/prefix"
qt="$deps/qt"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
jobs=${JOBS:-2}
gui=0
[ "${1:-}" = "--gui" ] && gui=1

export WINEDEBUG=-all
export WINEPREFIX="$deps/wine"
# No .NET or browser engine: nothing here needs them, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="

step() { printf '\n== %s (%s)\n' "$*" "$(date +%T)" >&2; }
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

install_packages() {
  step "packages"
  "$root/scripts/install-deps.sh"
  local packages=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev mingw-w64-tools wine wine64 nsis
                  dpkg-dev zip icoutils xvfb xauth)
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  # apt-get source needs the source entries of the same mirror.
  local sources=/etc/apt/sources.list.d/debian-src.sources
  if [ ! -e "$sources" ]; then
    $sudo tee "$sources" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    missing+=(apt-update)
  fi
  [ ${#missing[@]} -eq 0 ] && return
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  missing=("${missing[@]/apt-update/}")
  $sudo apt-get install -y -q --no-install-recommends ${missing[*]}
}

# Unpacks Debian's source package $1 (with Debian's patches) into $deps/src/$1.
unpack_source() {
  local name=$1
  [ -d "$deps/src/$name" ] && return
  mkdir -p "$deps/src"
  (cd "$deps/src" && apt-get source -q --download-only "$name" >/dev/null &&
   dpkg-source -x "$(ls -t "$name"_*.dsc | head -1)" "$name" >/dev/null)
}

# Builds the CMake project in $deps/src/$1 static into $prefix; the remaining arguments are its
# options.
build_static() {
  local name=$1 source=$2
  shift 2
  [ -e "$deps/$name.done" ] && return
  step "$name"
  cmake -S "$source" -B "$deps/build-$name" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a \
    -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include "$@" >"$deps/$name.log"
  cmake --build "$deps/build-$name" --parallel "$jobs" >>"$deps/$name.log"
  cmake --install "$deps/build-$name" >>"$deps/$name.log"
  touch "$deps/$name.done"
}

build_libraries() {
  local name
  for name in libzip libxlsxwriter pugixml; do unpack_source "$name"; done
  build_static libzip "$deps/src/libzip" -DENABLE_OPENSSL=OFF -DENABLE_GNUTLS=OFF \
    -DENABLE_MBEDTLS=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
    -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
  # A static libzip wants ZIP_STATIC and its system libraries named by every user.
  sed -i -e 's/^Cflags: \(.*\)/Cflags: \1 -DZIP_STATIC/' \
    -e 's/^Libs: \(.*\)/Libs: \1 -lbcrypt -ladvapi32 -lz/' "$prefix/lib/pkgconfig/libzip.pc"
  grep -q ZIP_STATIC "$prefix/lib/pkgconfig/libzip.pc"
  # The locale-free number formatting writes the same digits as the Linux library.
  build_static libxlsxwriter "$deps/src/libxlsxwriter" -DUSE_DTOA_LIBRARY=ON
  build_static pugixml "$deps/src/pugixml" -DPUGIXML_BUILD_TESTS=OFF
  build_static googletest /usr/src/googletest -Dgtest_disable_pthreads=ON
}

build_qt() {
  [ -e "$deps/qt.done" ] && return
  unpack_source qt6-base
  step "qtbase (about 1,300 compiles; build/win-deps/qt-build.log)"
  # Debian's own Qt 6 provides moc, rcc and uic; the rest of Qt's third-party code is bundled.
  # Debian's source package leaves out the pen-tablet header the Windows platform plugin needs,
  # and the program reads no tablet events: tablet support is off.
  # A build that was stopped goes on where it was.
  [ -e "$deps/qt-build/CMakeCache.txt" ] ||
    cmake -S "$deps/src/qt6-base" -B "$deps/qt-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$qt" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_schannel=ON -DFEATURE_openssl=OFF \
    -DFEATURE_zstd=OFF -DFEATURE_brotli=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_icu=OFF \
    -DFEATURE_tabletevent=OFF >"$deps/qt-configure.log"
  nice -n 19 cmake --build "$deps/qt-build" --parallel "$jobs" >"$deps/qt-build.log"
  cmake --install "$deps/qt-build" >"$deps/qt-install.log"
  touch "$deps/qt.done"
}

# The folder of the native build: its icon sets (the icon-set step reads this machine's icon
# themes) go into the Windows build, and its jadvalon-cli is what the Windows one is compared with.
native="${NATIVE_BUILD:-$root/build/win-native}"
native_build() {
  step "native build ($native)"
  [ -e "$native/CMakeCache.txt" ] ||
    cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DJADVALON_BUILD_TESTS=OFF \
      >"$deps/native.log"
  cmake --build "$native" --parallel "$jobs" --target jadvalon-cli jadvalon_icon_sets \
    jadvalon_school_data jadvalon_data >>"$deps/native.log"
}

build_project() {
  local build=$1
  shift
  step "project ($build)"
  # Test programs are listed when ctest runs, not after each link (a Wine start each).
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST "$@" >"$build.log"
  cmake --build "$build" --parallel "$jobs" >>"$build.log"
}

# Programs started under Wine find Qt's DLLs and the compiler's runtime, which Qt's DLLs use.
wine_qt_environment() {
  local folder folders=()
  for folder in "$qt/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib; do
    folders+=("$(winepath -w "$folder" 2>/dev/null)")
  done
  WINEPATH=$(IFS=';'; echo "${folders[*]}")
  export WINEPATH
  # Qt's offscreen windows, which the desktop tests use, read their fonts from this folder on
  # Windows: the ones the Linux tests draw with. The package does not ship them.
  mkdir -p "$qt/lib/fonts" "$qt/translations"
  cp /usr/share/fonts/truetype/dejavu/*.ttf "$qt/lib/fonts/"
  # Qt's own texts where the tests look for them, as the package has them beside the program.
  cp /usr/share/qt6/translations/qtbase_ru.qm /usr/share/qt6/translations/qtbase_en.qm \
    "$qt/translations/"
}

# Makes the Wine prefix or brings it up to date, and waits until Wine has settled: a test
# started while a new prefix was still being set up saw cmd.exe fail to find a program.
wine_prefix() {
  wineboot -u >/dev/null 2>&1 || true
  wineserver -w
}

# Every test program once under Wine: one start per program, not per case.
run_tests() {
  local build=$1 failed=0 program name
  step "tests under Wine"
  wine_prefix
  for program in "$build"/bin/*_tests.exe "$build"/bin/*_test.exe "$build"/bin/fuzz_*.exe; do
    [ -e "$program" ] || continue
    name=$(basename "$program" .exe)
    # A fuzz target replays its corpus, a GoogleTest program runs all its cases, a QtTest
    # program (the desktop tests) all its functions.
    local args=(--gtest_brief=1)
    [[ $name == fuzz_* ]] && args=("$root/tests/fuzz/corpus/${name#fuzz_}")
    # Wine does not hand variables named QT_... to Windows programs: the desktop tests are told
    # on the command line to draw offscreen.
    grep -q Qt6Test.dll "$program" && args=(-silent -platform offscreen)
    # A window left waiting for an answer would wait for ever.
    if (cd "$build" && timeout 900 wine "$program" "${args[@]}" >"$build/$name.wine.log" 2>&1)
    then
      echo "  passed  $name"
    else
      echo "  FAILED  $name (see $build/$name.wine.log)"
      failed=1
    fi
  done
  return $failed
}

# Two reports are the same: the same bytes, and for a zip package (xlsx, docx) the same parts
# byte for byte, apart from the moment of writing in its document properties.
same_report() {
  local a=$1 b=$2
  case $a in
    *.xlsx | *.docx)
      rm -rf "$a.parts" "$b.parts"
      unzip -q "$a" -d "$a.parts" && unzip -q "$b" -d "$b.parts"
      sed -i -E 's#<dcterms:(created|modified)[^<]*</dcterms:(created|modified)>##g' \
        "$a.parts/docProps/core.xml" "$b.parts/docProps/core.xml" 2>/dev/null || true
      diff -r "$a.parts" "$b.parts" >/dev/null || { echo "  $a and $b differ" >&2; return 1; }
      ;;
    *) cmp "$a" "$b" ;;
  esac
}

# A timetable and a report generated by both builds must be the same bytes.
compare_with_linux() {
  local build=$1 work="$deps/compare" example
  step "comparison with the Linux build"
  rm -rf "$work" && mkdir -p "$work"
  # Both read the same language files, from a program folder of their own.
  mkdir -p "$work/home" && cp -r "$root/data/sozlash" "$work/home/"
  for example in "$native"/bin/misollar/*.nol; do
    cp "$example" "$work/example.nol"
    # Exit status 1 (half-units left pending) still writes the timetable.
    "$native/bin/jadvalon-cli" generate "$work/example.nol" -o "$work/linux.jdn" \
      --tiebreak first >/dev/null 2>&1 || [ $? -eq 1 ]
    (cd "$work" && wine "$build/bin/jadvalon-cli.exe" generate example.nol -o windows.jdn \
      --tiebreak first >/dev/null 2>&1) || [ $? -eq 1 ]
    cmp "$work/linux.jdn" "$work/windows.jdn"
    for format in html xlsx docx; do
      JADVALON_HOME="$work/home" "$native/bin/jadvalon-cli" report "$work/linux.jdn" \
        --kind teachers --format $format -o "$work/linux.$format" >/dev/null
      (cd "$work" && JADVALON_HOME="$work/home" wine "$build/bin/jadvalon-cli.exe" report \
        linux.jdn --kind teachers --format $format -o windows.$format >/dev/null 2>&1)
      same_report "$work/linux.$format" "$work/windows.$format"
    done
    echo "  $(basename "$example"): timetable and reports (html, xlsx, docx) identical"
  done
}

# The program folder with Qt's DLLs and plugins, as the zip and the installer ship it.
stage_package() {
  local build=$1 stage=$2 plugin
  step "package folder ($stage)"
  rm -rf "$stage" && mkdir -p "$stage"
  cp -r "$build/bin/." "$stage/"
  # Build tools stay out.
  rm -f "$stage/jadvalon-school-compiler.exe" "$stage"/*_test*.exe "$stage"/fuzz_*.exe
  cp /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll \
    /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll \
    /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$stage/"
  for module in Core Gui Widgets PrintSupport Network; do
    cp "$qt/bin/Qt6$module.dll" "$stage/"
  done
  mkdir -p "$stage/plugins" "$stage/translations"
  for plugin in platforms styles imageformats printsupport tls networkinformation; do
    [ -d "$qt/plugins/$plugin" ] && cp -r "$qt/plugins/$plugin" "$stage/plugins/"
  done
  # Qt's own texts (file dialogs and so on) in the program's languages that Qt has; the files
  # are the same on every system.
  cp /usr/share/qt6/translations/qtbase_ru.qm /usr/share/qt6/translations/qtbase_en.qm \
    "$stage/translations/"
  printf '[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n' >"$stage/qt.conf"
  # Without the symbols for debuggers: a fifth of the size.
  find "$stage" \( -iname '*.exe' -o -iname '*.dll' \) \
    -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
  check_imports "$stage"
}

# Every DLL that a program or library of the package imports is in the package or part of
# Windows. A library the cross compiler's folders provide (zlib1.dll, for one) is not part of
# Windows, even where Wine has one of its own.
check_imports() {
  local stage=$1 file dll missing=0
  local system32="$WINEPREFIX/drive_c/windows/system32"
  [ -d "$system32" ] || wine_prefix
  # The names each place holds, lower-cased, read once.
  local -A packaged=() windows=() compiler=()
  lowered_names() { find "$@" -type f -printf '%f\n' | tr '[:upper:]' '[:lower:]'; }
  for dll in $(lowered_names "$stage" -maxdepth 1); do packaged[$dll]=1; done
  for dll in $(lowered_names "$system32" -maxdepth 1); do windows[$dll]=1; done
  for dll in $(lowered_names /usr/x86_64-w64-mingw32 /usr/lib/gcc/x86_64-w64-mingw32); do
    compiler[$dll]=1
  done
  while IFS= read -r -d '' file; do
    while read -r dll; do
      dll=${dll,,}
      [ -n "${packaged[$dll]:-}" ] && continue
      # API sets: names the loader of Windows 8 and later maps to its own libraries.
      [[ $dll == api-ms-win-* || $dll == ext-ms-win-* ]] && continue
      [ -z "${compiler[$dll]:-}" ] && [ -n "${windows[$dll]:-}" ] && continue
      echo "  ${file#"$stage"/} needs $dll, which is not in the package" >&2
      missing=1
    done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
  done < <(find "$stage" \( -iname '*.exe' -o -iname '*.dll' \) -print0)
  return $missing
}

package() {
  local stage=$1 version
  version=$(sed -n 's/^project(Jadvalon VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
  step "zip and installer (dist/)"
  mkdir -p "$root/dist"
  rm -f "$root/dist/Jadvalon-win64.zip"
  (cd "$(dirname "$stage")" && zip -qr "$root/dist/Jadvalon-win64.zip" "$(basename "$stage")")
  makensis -V2 -DVERSION="$version" -DSOURCE="$stage" -DOUTPUT="$root/dist/Jadvalon-setup.exe" \
    "$root/scripts/windows/jadvalon.nsi"
  ls -l "$root/dist"
}

install_packages
build_libraries
native_build
# A failing test program is said and the rest still runs; the script fails at the end.
failed=0
if [ $gui -eq 0 ]; then
  build_project "$root/build/win-core" -DJADVALON_BUILD_GUI=OFF -DJADVALON_BUILD_TESTS=ON
  check_imports "$root/build/win-core/bin" || failed=1
  run_tests "$root/build/win-core" || failed=1
  compare_with_linux "$root/build/win-core"
else
  # The desktop build holds the core and its tests as well, and a jadvalon-cli that writes PDF.
  build_qt
  wine_qt_environment
  build_project "$root/build/win-gui" -DJADVALON_BUILD_TESTS=ON -DCMAKE_PREFIX_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DJADVALON_PREBUILT_ICON_SETS="$native/bin/rasm"
  run_tests "$root/build/win-gui" || failed=1
  compare_with_linux "$root/build/win-gui"
  stage_package "$root/build/win-gui" "$root/build/win-gui/package/Jadvalon"
  package "$root/build/win-gui/package/Jadvalon"
fi
exit $failed
