#!/usr/bin/env bash
# Runs every test leg: an optimised build and a sanitizer build on Linux, and
# the Windows build (DataCenter.dll cross-built with MinGW-w64) with its test
# programs and the sample host run under Wine, the release files made from
# those trees and used by hosts, and the fuzzer. Installs what it needs first.
# Build trees go under build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# DC_JOBS caps the parallel jobs on a shared machine.
jobs=${DC_JOBS:-$(nproc 2>/dev/null || echo 2)}

# One closing line for the whole run: the legs that passed and whether one
# failed (a failing leg stops the run).
passed=0
finish() {
  local rc=$?
  wineserver -k >/dev/null 2>&1 || true  # leave no Wine server of this run behind
  echo "test legs: $passed passed, $((rc == 0 ? 0 : 1)) failed"
}
trap finish EXIT

# The API reference: built from the headers, failing on any Doxygen warning
# (an undocumented interface or operation, a broken reference), then opened
# in headless Chromium to check that the main page names every interface and
# that interface pages show their operations with their table entries.
docs_leg() {
  tools/deps.sh docs
  echo "== docs"
  cmake -S . -B build/docs -DDC_BUILD_TESTS=OFF -DDC_BUILD_EXAMPLES=OFF >/dev/null
  cmake --build build/docs --target docs
  python3 tests/docs/doxygen_filter_test.py
  python3 tools/check_reference.py build/docs/docs/html --screenshot build/docs/reference.png
  passed=$((passed + 1))
}

# `tools/test.sh docs` runs the docs leg alone.
if [ "${1:-}" = docs ]; then
  docs_leg
  exit 0
fi

tools/deps.sh linux windows windows-x86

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
docs_leg
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 leg sanitize RelWithDebInfo -DDC_SANITIZE=ON
passed=$((passed + 1))

# --- Windows -----------------------------------------------------------------

# The same two entry points, by name, in the DLL's export table.
check_dll_exports() {
  local bin=$1 objdump=$2 exports
  exports=$($objdump -p "$bin/DataCenter.dll" |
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
  local bin=$1 objdump=$2 dll=$3 imports name bad=()
  imports=$($objdump -p "$bin/$dll" | awk '/DLL Name:/ {print $3}')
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

# One Windows build (x64 or x86), its tests under Wine, the export and
# import checks and the sample host, as an installed host runs: DataCenter.dll
# by file name from the program's own folder. Each build has its own Wine
# prefix (CTest makes it before the first test, tests/CMakeLists.txt).
windows_leg() {
  local name=$1 triple=$2 start=$SECONDS
  local bin=build/$name/bin objdump=$triple-objdump
  export WINEPREFIX="$PWD/build/$name/wine-prefix" WINEDEBUG=-all DISPLAY= WINEDLLOVERRIDES="mscoree,mshtml="
  leg "$name" Release --toolchain "cmake/mingw-w64-${triple%%-*}.cmake"
  check_dll_exports "$bin" "$objdump"
  check_dll_imports "$bin" "$objdump" DataCenter.dll
  check_dll_imports "$bin" "$objdump" LogModule.dll
  echo "== $name sample host"
  local sample_out
  sample_out=$(wine "$bin/sample_host.exe")
  echo "$sample_out"
  if ! grep -q '^released, count 0' <<<"$sample_out"; then
    echo "sample_host.exe ($name) did not release its data center" >&2
    exit 1
  fi
  echo "$name leg: $((SECONDS - start)) s"
  passed=$((passed + 1))
}

windows_leg windows x86_64-w64-mingw32
windows_leg windows-x86 i686-w64-mingw32

# The release files (tools/release.sh), made from the trees above, each used
# by hosts from the folder it is unpacked into (tests/release/run.sh).
release_leg() {
  local start=$SECONDS
  tools/deps.sh release
  echo "== release files"
  DC_JOBS=$jobs tools/release.sh
  WINEDEBUG=-all tests/release/run.sh
  echo "release leg: $((SECONDS - start)) s"
}
release_leg
passed=$((passed + 1))

# The fuzzer (clang, libFuzzer): runs every input of fuzz/corpus, then fuzzes for a
# bounded time (DC_FUZZ_SECONDS, default 55). Longer runs: see the README.
fuzz_leg() {
  tools/deps.sh fuzz
  echo "== fuzz"
  cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDC_BUILD_FUZZ=ON -DDC_BUILD_TESTS=OFF -DDC_BUILD_EXAMPLES=OFF >/dev/null
  cmake --build build/fuzz -j "$jobs" --target dc_fuzz dc_fuzz_restore
  fuzz/run.sh build/fuzz/fuzz/dc_fuzz "${DC_FUZZ_SECONDS:-55}" fuzz/corpus
  # Saved states handed back torn, flipped or forged.
  fuzz/run.sh build/fuzz/fuzz/dc_fuzz_restore "${DC_FUZZ_RESTORE_SECONDS:-30}" fuzz/restore_corpus -max_len=65536
}
fuzz_leg
passed=$((passed + 1))
