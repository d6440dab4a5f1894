# Read at the end of project() in a cross build for Windows (see mingw-w64-x86_64.cmake): a library
# found by name is its static archive, never the import library of a DLL.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
