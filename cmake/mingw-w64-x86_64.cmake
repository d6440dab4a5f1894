# Cross build for 64-bit Windows with Debian's mingw-w64 compiler (the posix thread model, which
# std::thread needs). Programs the build runs itself (the school compiler, the tests) run under
# Wine. Libraries are looked up in the mingw sysroot and in the folders scripts/build-windows.sh
# builds the other dependencies into: prefix/ and qt/ under JADVALON_WIN_DEPS (default
# build/win-deps).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
if(DEFINED ENV{JADVALON_WIN_DEPS})
  set(_jadvalon_win_deps "$ENV{JADVALON_WIN_DEPS}")
else()
  get_filename_component(_jadvalon_win_deps "${CMAKE_CURRENT_LIST_DIR}/../build/win-deps" ABSOLUTE)
endif()
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${_jadvalon_win_deps}/prefix"
                         "${_jadvalon_win_deps}/qt")
# pkg-config reads only the Windows libraries' descriptions.
set(ENV{PKG_CONFIG_LIBDIR}
    "${_jadvalon_win_deps}/prefix/lib/pkgconfig:/usr/x86_64-w64-mingw32/lib/pkgconfig")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# The programs carry the compiler's runtime (libgcc, libstdc++, winpthread) themselves, so that
# they start, under Wine during the build as well, without its DLLs beside them. Qt's DLLs, built
# as shared libraries, bring their own copy of it into the package.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# Libraries found by name (zlib, named by libzip's and libxlsxwriter's pkg-config files) are the
# static ones as well, so that no zlib1.dll is needed beside the programs. The platform files
# set the order of suffixes after this file is read, so it is set again once project() is done.
set(CMAKE_PROJECT_INCLUDE "${CMAKE_CURRENT_LIST_DIR}/windows/static-libraries.cmake")
