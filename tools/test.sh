#!/usr/bin/env bash
# Runs every test leg: an optimised build and a sanitizer build on Linux, and
# the Windows build (DataCenter.dll cross-built with MinGW-w64) with its test
# programs and the sample host run under Wine. Installs what it needs first.
# Build trees go under build/.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)

# One closing line for the whole run: the legs that passed and whether one
# failed (a failing leg stops the run).
passed=0
finish() {
  local rc=$?
  wineserver -k >/dev/null 2>&1 || true  # leave no Wine server of this run behind
  echo "test legs: $passed passed, $((rc == 0 ? 0 : 1)) failed"
}
trap finish EXIT

tools/deps.sh linux windows

leg() {
  local name=$1; shift
  echo "== $name"
  cmake -S . -B "build/$name" -DCMAKE_BUILD_TYPE="$@" >/dev/null
  cmake --build "build/$name" -j "$jobs"
  ctest --test-dir "build/$name" --output-on-failure -j "$jobs"
}

# The library must export exactly its two entry points.
check_exports() {
  local exports
  exports=$(nm -D --defined-only "build/$1/libDataCenter.so" | awk '{print $3}' | sort | tr '\n' ' ')
  if [ "$exports" != "DllGetClassObject DllMain " ]; then
    echo "libDataCenter.so exports: $exports" >&2
    exit 1
  fi
  echo "exports: $exports"
}

leg release Release
check_exports release
passed=$((passed + 1))
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 leg sanitize RelWithDebInfo -DDC_SANITIZE=ON
passed=$((passed + 1))

# --- Windows -----------------------------------------------------------------

win_bin=build/windows/bin
objdump_w=x86_64-w64-mingw32-objdump

# The same two entry points, by name, in the DLL's export table.
check_dll_exports() {
  local exports
  exports=$($objdump_w -p "$win_bin/DataCenter.dll" |
    sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' | awk '/^[ \t]+\[/ {print $NF}' | sort | tr '\n' ' ')
  if [ "$exports" != "DllGetClassObject DllMain " ]; then
    echo "DataCenter.dll exports: $exports" >&2
    exit 1
  fi
  echo "DataCenter.dll exports: $exports"
}

# A DLL must load on a Windows machine without MinGW: it may import system
# DLLs and LogModule.dll, never libstdc++-6, libgcc_s_seh-1 or winpthread-1.
check_dll_imports() {
  local dll=$1 imports name bad=()
  imports=$($objdump_w -p "$win_bin/$dll" | awk '/DLL Name:/ {print $3}')
  for name in $imports; do
    case "${name,,}" in
      kernel32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-*.dll | winmm.dll | advapi32.dll | user32.dll | ole32.dll | ntdll.dll) ;;
      logmodule.dll) [ "$dll" = DataCenter.dll ] || bad+=("$name") ;;
      *) bad+=("$name") ;;
    esac
  done
  if [ ${#bad[@]} -ne 0 ]; then
    echo "$dll imports non-system DLLs: ${bad[*]}" >&2
    exit 1
  fi
  echo "$dll imports:" $imports
}

# The Wine environment of the sample run; CTest sets the same for its tests
# (tests/CMakeLists.txt) and makes the prefix before the first of them.
export WINEPREFIX="$PWD/build/windows/wine-prefix" WINEDEBUG=-all DISPLAY= WINEDLLOVERRIDES="mscoree,mshtml="

windows_start=$SECONDS
leg windows Release --toolchain cmake/mingw-w64-x86_64.cmake
check_dll_exports
check_dll_imports DataCenter.dll
check_dll_imports LogModule.dll

# The sample host, as an installed host runs: DataCenter.dll by file name
# from the program's own folder.
echo "== windows sample host"
sample_out=$(wine "$win_bin/sample_host.exe")
echo "$sample_out"
if ! grep -q '^released, count 0' <<<"$sample_out"; then
  echo "sample_host.exe did not release its data center" >&2
  exit 1
fi
echo "windows leg: $((SECONDS - windows_start)) s"
passed=$((passed + 1))

# The fuzzer (clang, libFuzzer): runs every input of fuzz/corpus, then fuzzes for a
# bounded time (DC_FUZZ_SECONDS, default 55). Longer runs: see the README.
fuzz_leg() {
  tools/deps.sh fuzz
  echo "== fuzz"
  cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDC_BUILD_FUZZ=ON -DDC_BUILD_TESTS=OFF -DDC_BUILD_EXAMPLES=OFF >/dev/null
  cmake --build build/fuzz -j "$jobs" --target dc_fuzz
  fuzz/run.sh build/fuzz/fuzz/dc_fuzz "${DC_FUZZ_SECONDS:-55}"
}
fuzz_leg
passed=$((passed + 1))
