#!/usr/bin/env bash
# Makes the release files under build/ from the build trees of the test legs
# (configured and brought up to date here when missing or stale, building
# only what ships):
#
#   DataCenter-<version>-windows-x64.zip   build/windows
#   DataCenter-<version>-windows-x86.zip   build/windows-x86
#   DataCenter-<version>-linux-x86_64.tar.gz  build/release
#   <runtime>_<version>-1_<arch>.deb, <dev>_<version>-1_<arch>.deb
#                                          build/deb (prefix /usr, Debian's build flags)
#
# Usage: tools/release.sh [windows-x64|windows-x86|linux|deb]...  (default: all)
# Each archive unpacks into one folder of its own name. The Windows ones hold
# bin/ (both DLLs, and their .pdb files when the build writes them),
# include/datacenter/, lib/ (the CMake package, LogModule.lib and
# libLogModule.dll.a), tools/register_com.cmd, the README, the changelog and
# docs/ (the API reference when the build has a `docs` target).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${DC_JOBS:-$(nproc 2>/dev/null || echo 2)}

# Every file carries the time of the last commit, so that the same sources
# give the same archives.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}

die() { echo "release.sh: $*" >&2; exit 1; }

# Configures a tree when it has never been configured (the legs of
# tools/test.sh configure them the same way), then builds the targets that
# ship, those of the list that the tree has.
tree() {
  local dir=$1; shift
  local -a configure=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do configure+=("$1"); shift; done
  shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "${configure[@]}" >/dev/null
  fi
  local have targets=()
  have=$(cmake --build "$dir" --target help | awk '{print $2}')
  for t in "$@"; do grep -qx "$t" <<<"$have" && targets+=("$t"); done
  [ ${#targets[@]} -eq 0 ] || cmake --build "$dir" -j "$jobs" --target "${targets[@]}" >/dev/null
}

cache_value() { sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"; }

# The version is the CMake project's, the same in every tree.
version_of() {
  local v
  v=$(cache_value "$1" CMAKE_PROJECT_VERSION)
  [ -n "$v" ] || die "$1: no project version in its cache"
  echo "$v"
}

# The documents of every archive: README, changelog, docs/*.md of the
# sources, and the API reference of build/release when it has one.
docs_html=
api_reference() {
  tree build/release -- docs
  if grep -qx docs <(cmake --build build/release --target help | awk '{print $2}'); then
    docs_html=$(dirname "$(find build/release -path '*/html/index.html' -print -quit)")
    [ -f "$docs_html/index.html" ] || die "the docs target made no html/index.html"
  fi
}
copy_docs() {
  local dest=$1
  mkdir -p "$dest"
  cp README.md CHANGELOG.md "$dest/"
  if [ -d docs ]; then
    mkdir -p "$dest/docs"
    (cd docs && find . -name '*.md' -exec cp --parents {} "$dest/docs/" \;)
  fi
  if [ -n "$docs_html" ]; then
    mkdir -p "$dest/docs/api"
    cp -r "$docs_html" "$dest/docs/api/"
  fi
}

stage_clean() { rm -rf "$1"; mkdir -p "$1"; }

# Owner, order and times fixed, so the bytes depend on the contents only.
normalise() { find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +; }
make_zip() {
  local stage=$1 name=$2
  normalise "$stage/$name"
  rm -f "build/$name.zip"
  (cd "$stage" && find "$name" -print | LC_ALL=C sort | zip -X -q -@ "$root/build/$name.zip")
  echo "build/$name.zip"
}
make_tar() {
  local stage=$1 name=$2
  normalise "$stage/$name"
  tar --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$SOURCE_DATE_EPOCH" \
    -C "$stage" -czf "build/$name.tar.gz" "$name"
  echo "build/$name.tar.gz"
}

windows() {
  local tree=$1 toolchain=$2 arch=$3
  tree "build/$tree" --toolchain "cmake/$toolchain" -- DataCenter LogModule dc_logmodule_msvc_implib
  local version name stage=build/stage/$tree
  version=$(version_of "build/$tree")
  [ "$version" = "$release_version" ] || die "build/$tree is at $version, build/release at $release_version"
  name=DataCenter-$version-windows-$arch
  stage_clean "$stage"
  cmake --install "build/$tree" --prefix "$stage/$name" >/dev/null
  [ -f "$stage/$name/lib/LogModule.lib" ] || die "build/$tree made no LogModule.lib (llvm-dlltool missing?)"
  copy_docs "$stage/$name"
  make_zip "$stage" "$name"
}

linux() {
  local version=$release_version name stage=build/stage/linux
  name=DataCenter-$version-linux-x86_64
  stage_clean "$stage"
  cmake --install build/release --prefix "$stage/$name" >/dev/null
  copy_docs "$stage/$name/share/doc/DataCenter"
  make_tar "$stage" "$name"
}

# --- Debian -------------------------------------------------------------------

# Fills a template's @NAME@ fields from the variables of the same name.
fill() {
  local text=$1 var
  for var in RUNTIME DEV VERSION DEB_VERSION ARCH MAINTAINER INSTALLED_SIZE DEPENDS SOVERSION DATE; do
    text=${text//@$var@/${!var-}}
  done
  printf '%s\n' "$text"
}

deb_docs() {
  local pkgroot=$1 package=$2 doc
  doc=$pkgroot/usr/share/doc/$package
  mkdir -p "$doc"
  cp tools/debian/copyright "$doc/copyright"
  fill "$(cat tools/debian/changelog)" | gzip -9n >"$doc/changelog.Debian.gz"
}

# Control files, sizes and sums, then the package itself.
deb_build() {
  local pkgroot=$1 template=$2
  (cd "$pkgroot" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$pkgroot/DEBIAN/md5sums"
  INSTALLED_SIZE=$(du -sk --apparent-size --exclude=DEBIAN "$pkgroot" | cut -f1)
  fill "$(cat "tools/debian/$template")" >"$pkgroot/DEBIAN/control"
  find "$pkgroot" -type d -exec chmod 0755 {} +
  find "$pkgroot" -type f -exec chmod 0644 {} +
  normalise "$pkgroot"
  dpkg-deb --root-owner-group -Zxz --build "$pkgroot" build/ >/dev/null
}

deb() {
  command -v dpkg-deb >/dev/null || die "no dpkg-deb (tools/deps.sh release)"
  # Debian's hardening flags, as its own packages are built.
  # CMake reads no CPPFLAGS: the preprocessor's flags (fortified functions)
  # go in with the compiler's.
  if [ ! -f build/deb/CMakeCache.txt ]; then
    eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
    export CFLAGS="$CPPFLAGS $CFLAGS" CXXFLAGS="$CPPFLAGS $CXXFLAGS"
  fi
  tree build/deb -DCMAKE_INSTALL_PREFIX=/usr -DDC_BUILD_TESTS=OFF -DDC_BUILD_EXAMPLES=OFF -- DataCenter LogModule
  VERSION=$(version_of build/deb)
  [ "$VERSION" = "$release_version" ] || die "build/deb is at $VERSION, build/release at $release_version"
  DEB_VERSION=$VERSION-1
  ARCH=$(dpkg --print-architecture)
  MAINTAINER=${DC_MAINTAINER:-DataCenter developers <datacenter@example.org>}
  DATE=$(date -R -u -d "@$SOURCE_DATE_EPOCH")
  local libdir stage=build/stage/deb
  libdir=$(cache_value build/deb CMAKE_INSTALL_LIBDIR)
  stage_clean "$stage/install"
  DESTDIR=$PWD/$stage/install cmake --install build/deb >/dev/null
  # Stripped as Debian strips its libraries: no symbols beyond the dynamic
  # ones, no compiler notes.
  find "$stage/install/usr/$libdir" -type f -name 'lib*.so*' \
    -exec strip --strip-unneeded --remove-section=.comment --remove-section=.note {} +

  # The runtime package is named after the SONAME's version, as Debian names
  # library packages; both libraries carry the same one.
  local soname lib
  SOVERSION=
  for lib in DataCenter LogModule; do
    soname=$(objdump -p "$stage/install/usr/$libdir/lib$lib.so" | awk '$1 == "SONAME" {print $2}')
    [[ "$soname" == lib$lib.so.* ]] || die "lib$lib.so has no versioned SONAME (${soname:-none}): Debian packages need one"
    [ -z "$SOVERSION" ] || [ "$SOVERSION" = "${soname#lib$lib.so.}" ] ||
      die "libDataCenter and libLogModule have different SONAME versions"
    SOVERSION=${soname#lib$lib.so.}
  done
  RUNTIME=libdatacenter$SOVERSION
  DEV=libdatacenter-dev

  # Runtime: the SONAME files and what they point to.
  local rt=$stage/$RUNTIME dev=$stage/$DEV
  stage_clean "$rt"
  stage_clean "$dev"
  mkdir -p "$rt/DEBIAN" "$dev/DEBIAN"
  mkdir -p "$rt/usr/$libdir"
  mv "$stage"/install/usr/"$libdir"/lib*.so.* "$rt/usr/$libdir/"
  mv "$stage/install/usr" "$dev/usr"
  deb_docs "$rt" "$RUNTIME"
  gzip -9n <CHANGELOG.md >"$rt/usr/share/doc/$RUNTIME/changelog.gz"
  deb_docs "$dev" "$DEV"
  cp README.md "$dev/usr/share/doc/$DEV/"

  # Both libraries export exactly what the symbols file lists.
  local listed exported
  listed=$(sed -n 's/^ \([^ ]*\)@Base .*/\1/p' tools/debian/symbols | sort)
  local libs
  libs=$(find "$rt/usr/$libdir" -type f -name 'lib*.so.*' | sort)
  # shellcheck disable=SC2086
  exported=$(nm -D --defined-only $libs)
  exported=$(awk 'NF == 3 {print $3}' <<<"$exported" | sort -u)
  [ "$listed" = "$exported" ] ||
    die "tools/debian/symbols does not list what the libraries export:"$'\n'"$(diff <(echo "$listed") <(echo "$exported"))"
  fill "$(cat tools/debian/symbols)" >"$rt/DEBIAN/symbols"
  printf 'libDataCenter %s %s (>= %s)\nlibLogModule %s %s (>= %s)\n' \
    "$SOVERSION" "$RUNTIME" "$VERSION" "$SOVERSION" "$RUNTIME" "$VERSION" >"$rt/DEBIAN/shlibs"
  echo "activate-noawait ldconfig" >"$rt/DEBIAN/triggers"

  # The run-time dependencies of the libraries, as dpkg-shlibdeps finds
  # them (it wants a source package's control file to read).
  local scratch=$stage/shlibdeps
  stage_clean "$scratch/debian"
  printf 'Source: datacenter\n\nPackage: %s\nArchitecture: any\n' "$RUNTIME" >"$scratch/debian/control"
  # shellcheck disable=SC2046
  DEPENDS=$(cd "$scratch" && dpkg-shlibdeps -O -S"$root/$rt" -x"$RUNTIME" $(sed "s|^|$root/|" <<<"$libs"))
  DEPENDS=${DEPENDS#shlibs:Depends=}
  rm -rf "$scratch"

  deb_build "$rt" runtime.control
  DEPENDS=
  deb_build "$dev" dev.control
  rm -rf "$stage/install"
  local deb
  for deb in "build/${RUNTIME}_${DEB_VERSION}_$ARCH.deb" "build/${DEV}_${DEB_VERSION}_$ARCH.deb"; do
    echo "$deb"
  done
}

want=("${@:-windows-x64 windows-x86 linux deb}")
# shellcheck disable=SC2206
want=(${want[*]})
tree build/release -- DataCenter LogModule
release_version=$(version_of build/release)
api_reference
for what in "${want[@]}"; do
  case "$what" in
    windows-x64) windows windows mingw-w64-x86_64.cmake x64 ;;
    windows-x86) windows windows-x86 mingw-w64-i686.cmake x86 ;;
    linux) linux ;;
    deb) deb ;;
    *) die "unknown release file $what" ;;
  esac
done
