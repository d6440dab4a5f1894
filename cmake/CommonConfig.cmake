# One interface target carries the standard, the warnings and the floating-point rules of every
# target of the project.
if(CMAKE_CXX_BYTE_ORDER STREQUAL "BIG_ENDIAN")
  message(FATAL_ERROR "The project image is little-endian; big-endian targets are not supported.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_library(jadvalon_common INTERFACE)
target_compile_options(jadvalon_common INTERFACE
  -Wall -Wextra -Wpedantic
  # The generator's scores must be the same on every machine and build: no fused multiply-add.
  -ffp-contract=off -fno-fast-math)
if(JADVALON_WERROR)
  target_compile_options(jadvalon_common INTERFACE -Werror)
endif()
if(JADVALON_SANITIZE)
  target_compile_options(jadvalon_common INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(jadvalon_common INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(jadvalon_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(JADVALON_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "JADVALON_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++-19")
  endif()
  # Every library carries the coverage counters libFuzzer steers by; only the fuzz programs link
  # libFuzzer itself (tests/fuzz), so the other executables of the build still link and run.
  target_compile_options(jadvalon_common INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(jadvalon_common INTERFACE -fsanitize=address,undefined)
endif()
if(WIN32)
  # The project image (about 1 MB) is a local variable in places; Windows gives a program 1 MB of
  # stack by default (Linux 8 MB), so every program and thread reserves 16 MB.
  target_link_options(jadvalon_common INTERFACE -Wl,--stack,16777216)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/WindowsResources.cmake)
