# What the two MinGW-w64 toolchain files share; each sets
# CMAKE_SYSTEM_PROCESSOR and DC_MINGW_TRIPLE first.
#
# The compiler is clang for the *-w64-mingw32 target: it builds MinGW-ABI
# modules (the same ABI, headers and C++ runtime as MinGW-w64's GCC) and
# writes CodeView debug information, from which lld makes the PDB that
# Windows debuggers and symbol servers read. GCC writes only DWARF, which
# they cannot use. The C++ library is the posix flavour of MinGW-w64 GCC's
# libstdc++ (the one with std::thread and std::mutex), taken from its folders
# since clang's own search would not find it; the runtime is linked
# statically (see DataCenterTargets.cmake), winpthread included, so a
# Windows machine needs none of the MinGW DLLs.
set(CMAKE_SYSTEM_NAME Windows)
find_program(DC_MINGW_CLANG NAMES clang clang-14 REQUIRED)
find_program(DC_MINGW_CLANGXX NAMES clang++ clang++-14 REQUIRED)
set(CMAKE_C_COMPILER ${DC_MINGW_CLANG})
set(CMAKE_CXX_COMPILER ${DC_MINGW_CLANGXX})
set(CMAKE_C_COMPILER_TARGET ${DC_MINGW_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${DC_MINGW_TRIPLE})
set(CMAKE_RC_COMPILER ${DC_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${DC_MINGW_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${DC_MINGW_TRIPLE}-ranlib CACHE FILEPATH "")

file(GLOB DC_MINGW_GCC_DIR LIST_DIRECTORIES true /usr/lib/gcc/${DC_MINGW_TRIPLE}/*-posix)
list(SORT DC_MINGW_GCC_DIR COMPARE NATURAL ORDER DESCENDING)
list(GET DC_MINGW_GCC_DIR 0 DC_MINGW_GCC_DIR)
if(NOT EXISTS ${DC_MINGW_GCC_DIR}/include/c++/${DC_MINGW_TRIPLE})
  message(FATAL_ERROR "No posix libstdc++ for ${DC_MINGW_TRIPLE} under /usr/lib/gcc (g++-mingw-w64-*-posix)")
endif()
set(dc_cxx_include ${DC_MINGW_GCC_DIR}/include/c++)
string(JOIN " " CMAKE_CXX_FLAGS_INIT
  -isystem ${dc_cxx_include} -isystem ${dc_cxx_include}/${DC_MINGW_TRIPLE} -isystem ${dc_cxx_include}/backward)
# Linking: lld, GCC's libraries (libstdc++ as the copy that keeps its
# unwind information under lld, see mingw-w64-libstdcxx.cmake, searched
# first), and GCC's crtbegin.o and crtend.o (-B puts its folder first in the
# driver's search), not MinGW-w64's empty ones: on x86 they register the
# module's DWARF unwind tables with libgcc's unwinder, without which no
# exception is ever caught. libgcc's thread-local emulation calls
# winpthread, which clang's driver does not link; named as the archive, it
# goes in statically whatever the position of -static.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-libstdcxx.cmake)
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fuse-ld=lld -L${DC_MINGW_LIBSTDCXX_DIR} -L${DC_MINGW_GCC_DIR} -B${DC_MINGW_GCC_DIR}/ -l:libpthread.a")
endforeach()

# Headers and libraries come from the MinGW sysroot only; programs (wine,
# the build tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${DC_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# CTest runs the Windows programs through Wine. Debian's `wine` starts the
# 64-bit or the 32-bit Wine as the program needs (wine32 from the i386
# architecture for the x86 build); the Wine environment (a throwaway prefix
# in the build tree, no display, no debug channels) is set per test in
# tests/CMakeLists.txt.
find_program(DC_WINE NAMES wine wine64 wine-stable PATHS /usr/lib/wine)
if(DC_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${DC_WINE})
endif()
