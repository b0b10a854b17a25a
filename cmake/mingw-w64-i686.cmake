# Cross-builds the 32-bit Windows library (x86) and its test programs with
# clang for i686-w64-mingw32 and the libstdc++ of Debian's i686 MinGW-w64
# GCC, posix thread model (g++-mingw-w64-i686-posix), and runs the programs
# under 32-bit Wine.
#
#   cmake -S . -B build/windows-x86 --toolchain cmake/mingw-w64-i686.cmake
#
# On x86 the calling convention is part of every operation table: each
# operation is __stdcall (STDMETHODCALLTYPE), as a Visual C++ or C host
# expects. Everything else is as for the x64 build.

set(CMAKE_SYSTEM_PROCESSOR x86)
set(DC_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
