#!/usr/bin/env bash
# Installs what the build and the tests need, when it is missing (Debian,
# as root through apt-get). Usage: tools/deps.sh [linux|windows|windows-x86|fuzz|bench|release|docs]...
set -euo pipefail

want=()
for leg in "${@:-linux}"; do
  case "$leg" in
    linux) want+=(cmake g++ make libgtest-dev libgmock-dev binutils pkg-config python3 clang) ;;
    # clang, lld and llvm build the Microsoft-ABI test host.
    windows) want+=(cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine64 wine clang lld llvm) ;;
    # 32-bit Wine comes from Debian's i386 architecture.
    windows-x86) want+=(cmake make g++-mingw-w64-i686-posix binutils-mingw-w64-i686 googletest wine wine32:i386 clang lld llvm) ;;
    fuzz) want+=(clang libclang-rt-14-dev) ;;
    bench) want+=(libbenchmark-dev libsqlite3-dev) ;;
    # The release files and their checks (tools/release.sh, tests/release/run.sh).
    release) want+=(zip unzip dpkg-dev lintian llvm clang lld pkg-config) ;;
    # The API reference, and the browser that checks how it renders.
    docs) want+=(cmake make doxygen python3 chromium) ;;
    *) echo "deps.sh: unknown leg $leg" >&2; exit 2 ;;
  esac
done

missing=()
for pkg in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "deps.sh: missing packages: ${missing[*]} (run as root to install them)" >&2
  exit 1
fi
echo "deps.sh: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if [[ " ${missing[*]} " == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
