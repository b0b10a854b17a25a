# What the two MinGW-w64 toolchain files share; each sets
# CMAKE_SYSTEM_PROCESSOR and DC_MINGW_TRIPLE first.
set(CMAKE_SYSTEM_NAME Windows)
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

# CTest runs the Windows programs through Wine. Debian's `wine` starts the
# 64-bit or the 32-bit Wine as the program needs (wine32 from the i386
# architecture for the x86 build); the Wine environment (a throwaway prefix
# in the build tree, no display, no debug channels) is set per test in
# tests/CMakeLists.txt.
find_program(DC_WINE NAMES wine wine64 wine-stable PATHS /usr/lib/wine)
if(DC_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${DC_WINE})
endif()
