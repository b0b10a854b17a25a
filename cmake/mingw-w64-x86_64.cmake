# Cross-builds the Windows library (DataCenter.dll, LogModule.dll, each with
# its PDB) and its test programs with clang for x86_64-w64-mingw32 and the
# libstdc++ of Debian's MinGW-w64 GCC, posix thread model
# (g++-mingw-w64-x86-64-posix), and runs the programs under Wine.
#
#   cmake -S . -B build/windows --toolchain cmake/mingw-w64-x86_64.cmake
#
# The posix flavour is the one whose libstdc++ has std::thread and
# std::mutex; its runtime (libstdc++, libgcc, winpthread) is linked
# statically into every module (see DataCenterTargets.cmake), so a Windows
# machine needs none of the MinGW DLLs. mingw-w64-common.cmake says why the
# compiler is clang.

set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(DC_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
