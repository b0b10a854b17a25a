# Cross-builds the Windows library (DataCenter.dll, LogModule.dll) and its
# test programs with Debian's MinGW-w64 compiler, posix thread model
# (g++-mingw-w64-x86-64-posix), and runs the programs under Wine.
#
#   cmake -S . -B build/windows --toolchain cmake/mingw-w64-x86_64.cmake
#
# The posix flavour is the one whose libstdc++ has std::thread and
# std::mutex; its runtime (libstdc++, libgcc, winpthread) is linked
# statically into every module (see DataCenterTargets.cmake), so a Windows
# machine needs none of the MinGW DLLs.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(DC_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DC_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DC_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${DC_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${DC_MINGW_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${DC_MINGW_TRIPLE}-ranlib CACHE FILEPATH "")

# Headers and libraries come from the MinGW sysroot only; programs (wine,
# the build tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${DC_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# CTest runs the Windows programs through Wine. Debian's `wine` picks wine64
# when no 32-bit Wine is installed; the Wine environment (a throwaway prefix
# in the build tree, no display, no debug channels) is set per test in
# tests/CMakeLists.txt.
find_program(DC_WINE NAMES wine wine64 wine-stable PATHS /usr/lib/wine)
if(DC_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${DC_WINE})
endif()
