#!/usr/bin/env bash
# Uses each release file of tools/release.sh as a host would, from an empty
# folder it is unpacked into, and nothing of the build trees:
#   - each Windows archive (x64, x86): its DLLs beside a C host, and two
#     CMake host projects built against the archive's package, the
#     Microsoft-ABI host as a Visual C++ project (clang-cl, LogModule.lib)
#     and tests/install with the MinGW toolchain, all three run under Wine;
#   - the Linux archive and the Debian packages (extracted with dpkg-deb,
#     never installed): a CMake host and a pkg-config host, both run;
#   - lintian on the Debian packages: no error, and no warning but those
#     explained in CHANGELOG.md.
# Usage: tests/release/run.sh [windows-x64|windows-x86|linux|deb]...  (default: all)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' build/release/CMakeCache.txt)
work=$root/build/release-check

die() { echo "release check: $*" >&2; exit 1; }

# An empty folder for one release file.
fresh() { rm -rf "$work/$1"; mkdir -p "$work/$1"; echo "$work/$1"; }

needs() {
  local dir=$1 f; shift
  for f in "$@"; do [ -e "$dir/$f" ] || die "$(basename "$dir") has no $f"; done
}

# The API reference goes into every archive when the build makes one.
api_reference() { find build/release -path '*/html/index.html' -print -quit 2>/dev/null; }

# A host compiled against the headers of an unpacked tree and linked by
# what pkg-config says, then run; extra arguments go before the program
# (an environment for the run).
pkg_config_host() {
  local pcdir=$1 out=$2; shift 2
  local pc=(env PKG_CONFIG_LIBDIR="$pcdir" pkg-config)
  local library cflags libs version
  library=$("${pc[@]}" --variable=library datacenter)
  cflags=$("${pc[@]}" --cflags datacenter)
  libs=$("${pc[@]}" --libs datacenter)
  version=$("${pc[@]}" --modversion datacenter)
  # shellcheck disable=SC2086
  g++ -std=c++11 -Wall -Wextra -Werror $cflags -DDC_INSTALLED_LIBRARY="\"$library\"" \
    -DDC_PACKAGE_VERSION="\"$version\"" tests/install/installed_host.cpp -o "$out" $libs -ldl
  env "$@" "$out"
}

# A host project configured against an unpacked package and built.
cmake_host() {
  local source=$1 dir=$2; shift 2
  cmake -S "$source" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$dir" >/dev/null
}

windows() {
  local arch=$1 tree triple cpu machine
  case "$arch" in
    x64) tree=windows triple=x86_64-w64-mingw32 cpu=x86_64 machine=i386:x86-64 ;;
    x86) tree=windows-x86 triple=i686-w64-mingw32 cpu=i686 machine=i386 ;;
  esac
  echo "== release: windows-$arch"
  local dir pkg name=DataCenter-$version-windows-$arch
  dir=$(fresh "windows-$arch")
  unzip -q "build/$name.zip" -d "$dir"
  pkg=$dir/$name
  needs "$pkg" bin/DataCenter.dll bin/LogModule.dll include/datacenter/DataCenter.h \
    include/datacenter/DataCenterC.h include/datacenter/LogModule.h lib/LogModule.lib lib/libLogModule.dll.a \
    lib/cmake/DataCenter/DataCenterConfig.cmake lib/cmake/DataCenter/DataCenterWindows.cmake \
    tools/register_com.cmd README.md CHANGELOG.md
  local module
  for module in DataCenter LogModule; do
    if [ -f "build/$tree/bin/$module.pdb" ]; then needs "$pkg" "bin/$module.pdb"; fi
  done
  if [ -n "$(api_reference)" ]; then needs "$pkg" docs/api/html/index.html; fi

  # The program's folder holds the archive's two DLLs, as a host ships them.
  export WINEPREFIX=$root/build/$tree/wine-prefix WINEDEBUG=-all DISPLAY= WINEDLLOVERRIDES="mscoree,mshtml="
  local host=$dir/host
  mkdir -p "$host"
  cp "$pkg"/bin/*.dll "$host/"
  "$triple-gcc" -std=c99 -Wall -Wextra -Werror -static -I"$pkg/include/datacenter" \
    -DDC_LIBRARY_PATH='"DataCenter.dll"' -DDC_LOGMODULE_PATH='"LogModule.dll"' \
    tests/c_host/c_host.c -o "$host/c_host.exe" -luuid
  (cd "$host" && wine c_host.exe) | tail -1

  # The Microsoft-ABI host as a Visual C++ project builds it: clang-cl
  # (MSVC set), the package's LogModule.lib, the DLLs copied by the package.
  llvm-dlltool -m "$machine" -k -d "tests/msvc/kernel32-$arch.def" -l "$dir/kernel32.lib"
  cmake_host tests/release/vc_host "$dir/vc-host" --toolchain "$root/tests/release/vc_host/toolchain.cmake" \
    -DVC_ARCH="$arch" -DKERNEL32_LIB="$dir/kernel32.lib" -DDataCenter_DIR="$pkg/lib/cmake/DataCenter"
  (cd "$dir/vc-host" && wine vc_host.exe) | tail -1

  # A MinGW host (which links its own runtime statically, as the DLLs do, so
  # that nothing but the archive's DLLs sits beside it).
  cmake_host tests/install "$dir/cmake-host" --toolchain "$root/cmake/mingw-w64-$cpu.cmake" \
    -DDataCenter_DIR="$pkg/lib/cmake/DataCenter"
  (cd "$dir/cmake-host" && wine installed_host.exe)
}

linux() {
  echo "== release: linux-x86_64"
  local dir pkg name=DataCenter-$version-linux-x86_64
  dir=$(fresh linux)
  tar -xzf "build/$name.tar.gz" -C "$dir"
  pkg=$dir/$name
  needs "$pkg" include/datacenter/DataCenter.h include/datacenter/DataCenterC.h lib/libDataCenter.so \
    lib/libLogModule.so lib/cmake/DataCenter/DataCenterConfig.cmake lib/pkgconfig/datacenter.pc \
    share/doc/DataCenter/README.md share/doc/DataCenter/CHANGELOG.md
  if [ -n "$(api_reference)" ]; then needs "$pkg" share/doc/DataCenter/docs/api/html/index.html; fi
  cmake_host tests/install "$dir/cmake-host" -DCMAKE_PREFIX_PATH="$pkg"
  "$dir/cmake-host/installed_host"
  # No LD_LIBRARY_PATH: the run path of the .pc file's flags finds LogModule.
  pkg_config_host "$pkg/lib/pkgconfig" "$dir/pc_host"
}

deb() {
  echo "== release: Debian packages"
  local dir debs=() deb
  dir=$(fresh deb)
  for deb in build/libdatacenter*_"$version"-*.deb; do debs+=("$deb"); done
  [ ${#debs[@]} -eq 2 ] || die "expected a runtime and a -dev package of $version, found: ${debs[*]}"
  # initial-upload-closes-no-bugs: explained in CHANGELOG.md.
  lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "${debs[@]}"
  for deb in "${debs[@]}"; do dpkg-deb -x "$deb" "$dir/root"; done
  local usr=$dir/root/usr multiarch
  multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
  local lib=$usr/lib/$multiarch
  needs "$usr" include/datacenter/DataCenter.h "lib/$multiarch/libDataCenter.so" \
    "lib/$multiarch/cmake/DataCenter/DataCenterConfig.cmake" "lib/$multiarch/pkgconfig/datacenter.pc"
  # The runtime package alone holds what a host loads.
  local runtime_libs
  runtime_libs=$(dpkg-deb -c build/libdatacenter[0-9]*_"$version"-*.deb | awk '{print $6}' | grep "/lib/$multiarch/" | sort)
  grep -q "libDataCenter.so.[0-9]*$" <<<"$runtime_libs" || die "the runtime package has no libDataCenter.so.N"
  if grep -q '\.so$' <<<"$runtime_libs"; then die "the runtime package holds a development link"; fi
  cmake_host tests/install "$dir/cmake-host" -DCMAKE_PREFIX_PATH="$usr"
  "$dir/cmake-host/installed_host"
  # A system folder gets no run path in the .pc file; outside the system,
  # a user of the extracted tree points the loader at it.
  pkg_config_host "$lib/pkgconfig" "$dir/pc_host" LD_LIBRARY_PATH="$lib"
}

for what in "${@:-windows-x64 windows-x86 linux deb}"; do
  for one in $what; do
    case "$one" in
      windows-x64) windows x64 ;;
      windows-x86) windows x86 ;;
      linux) linux ;;
      deb) deb ;;
      *) die "unknown release file $one" ;;
    esac
  done
done
echo "release files used by hosts: all passed"
