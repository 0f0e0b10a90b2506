#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly, WebGL 2) with Debian's emscripten.
#
#   scripts/build-web.sh libs    the libraries only
#   scripts/build-web.sh         the libraries, then the game into build-web/
#
# Emscripten's own "ports" download their sources, which this game never relies on: every library
# the page links is built here from Debian's source package of the same version the desktop uses
# (apt-get source, after a deb-src entry for the machine's own archive is added where it has none).
# What is built is cached outside the tree, one stamp per library and Debian version, so a second
# run only builds the game:
#   FUTSAL_WEB_CACHE   the cache (default: $XDG_CACHE_HOME/futsal-web, else ~/.cache/futsal-web)
#   FUTSAL_WEB_OUT     the game's build folder (default: build-web/ in the tree)
#   JOBS               parallel compile jobs (default: the number of processors)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${FUTSAL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/futsal-web}
out=${FUTSAL_WEB_OUT:-$root/build-web}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
prefix=$cache/prefix
what=${1:-all}

# Debian's emscripten runs its JavaScript tools on node, with their modules (acorn) where Debian
# keeps node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Bumped when a recipe below changes, so the cached build of that library is made again.
recipe=1

say() { echo "build-web: $*"; }

# The Debian packages the web build needs beside the desktop's own (headers of GLM, fmt, JSON,
# CLI11, stb and tweeny come from those; fonts are packed from fonts-dejavu-core).
install_packages() {
	bash "$root/scripts/install-deps.sh" emscripten dpkg-dev tcl python3 chromium
}

as_root() {
	if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo -n "$@"; fi
}

# apt-get source needs deb-src entries; where the machine has none, one is added for the very
# archives and suites it installs binaries from (and nothing else), in a file of its own.
ensure_deb_src() {
	if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then
		return
	fi
	local list=/etc/apt/sources.list.d/futsal-web-src.sources tmp
	tmp=$(mktemp)
	local f
	for f in /etc/apt/sources.list.d/*.sources; do
		[ -f "$f" ] || continue
		[ "$f" = "$list" ] && continue
		# Each deb822 stanza that offers binaries is repeated for sources.
		awk 'BEGIN { RS=""; ORS="\n\n" } /(^|\n)Types:[^\n]*deb([ \n]|$)/ && !/(^|\n)Enabled: *no/ {
			gsub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f" >>"$tmp"
	done
	if [ -f /etc/apt/sources.list ]; then
		grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$tmp.list" || true
	fi
	if [ -s "$tmp" ]; then
		as_root install -m 0644 "$tmp" "$list"
	fi
	if [ -s "$tmp.list" ] 2>/dev/null; then
		as_root install -m 0644 "$tmp.list" /etc/apt/sources.list.d/futsal-web-src.list
	fi
	rm -f "$tmp" "$tmp.list"
	say "added deb-src entries for the machine's archives"
	as_root apt-get update -qq
}

# The archive's version of a source package.
src_version() {
	apt-cache showsrc "$1" | awk '/^Version:/ { print $2; exit }'
}

# Unpacks one source package into the cache; prints its folder.
fetch_source() {
	local pkg=$1 version dir
	version=$(src_version "$pkg")
	[ -n "$version" ] || { echo "build-web: no source package $pkg in the archive" >&2; exit 1; }
	dir=$cache/src/$pkg-$version
	if [ ! -f "$dir/.unpacked" ]; then
		rm -rf "$dir" "$dir.tmp"
		mkdir -p "$dir.tmp"
		(cd "$dir.tmp" && apt-get source -qq --only-source "$pkg=$version" >/dev/null 2>&1) || {
			echo "build-web: apt-get source $pkg=$version failed" >&2
			exit 1
		}
		mv "$(find "$dir.tmp" -mindepth 1 -maxdepth 1 -type d | head -1)" "$dir"
		rm -rf "$dir.tmp"
		touch "$dir/.unpacked"
	fi
	echo "$dir"
}

# Runs `build_<name> SOURCE BUILD` once per Debian version and recipe.
build_lib() {
	local name=$1 pkg=$2 version stamp src
	version=$(src_version "$pkg")
	stamp=$cache/stamps/$name-$version-r$recipe
	if [ -f "$stamp" ]; then
		return
	fi
	src=$(fetch_source "$pkg")
	say "building $name ($pkg $version)"
	rm -rf "$cache/build/$name"
	mkdir -p "$cache/build/$name" "$cache/stamps"
	local started=$SECONDS
	"build_$name" "$src" "$cache/build/$name" >"$cache/build/$name.log" 2>&1 || {
		echo "build-web: $name failed; the last lines of $cache/build/$name.log:" >&2
		tail -30 "$cache/build/$name.log" >&2
		exit 1
	}
	touch "$stamp"
	say "$name built in $((SECONDS - started)) s"
}

# Every library: static, release, optimised for size, installed into the cache's prefix.
emcmake_lib() {
	local src=$1 bld=$2
	shift 2
	emcmake cmake -S "$src" -B "$bld" -G "Unix Makefiles" \
		-DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-Oz -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-Oz -DNDEBUG" \
		-DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
		-DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@"
	cmake --build "$bld" -j "$jobs"
	cmake --install "$bld"
}

# SDL2: the emscripten video, audio, touch and event back ends; no threads (the page has one).
build_sdl2() {
	emcmake_lib "$1" "$2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
		-DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
}

# FreeType for SDL2_ttf: the fonts we pack are plain TrueType, so no zlib, PNG, bzip2, Brotli or
# HarfBuzz (each would be one more library to build for the browser).
build_freetype() {
	emcmake_lib "$1" "$2" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
		-DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=OFF
}

# SDL2_ttf on the FreeType above (Debian strips the vendored copies).
build_sdl2_ttf() {
	emcmake_lib "$1" "$2" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}

# SDL2_mixer: the game synthesises its clips and mixes them in memory, so only WAVE stays; every
# decoder that needs another library is off.
build_sdl2_mixer() {
	emcmake_lib "$1" "$2" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
		-DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
		-DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
}

# Bullet: the three libraries the game links (LinearMath, collision, dynamics), single precision
# as Debian's desktop build; no demos, extras, Bullet 3 or tests.
build_bullet() {
	emcmake_lib "$1" "$2" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
		-DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_BULLET3=OFF -DBUILD_PYBULLET=OFF \
		-DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF \
		-DUSE_DOUBLE_PRECISION=OFF -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=OFF
}

# SQLite: Debian ships the full source tree, whose amalgamation (sqlite3.c) is generated by a
# native build with tclsh; the amalgamation is then built for the browser with emcmake cmake.
build_sqlite() {
	local src=$1 bld=$2
	mkdir -p "$bld/native" "$bld/wasm"
	(cd "$bld/native" && "$src/configure" --disable-tcl --disable-readline >/dev/null && make -j "$jobs" sqlite3.c sqlite3.h)
	cp "$bld/native/sqlite3.c" "$bld/native/sqlite3.h" "$bld/wasm/"
	cat >"$bld/wasm/CMakeLists.txt" <<-'EOF'
	cmake_minimum_required(VERSION 3.16)
	project(sqlite3 C)
	add_library(sqlite3 STATIC sqlite3.c)
	# One thread, no extensions loaded at run time: the settings store needs neither. No WAL: its
	# shared-memory index needs mmap, which the browser's file system lacks; the store falls back
	# to a rollback journal with synchronous=FULL, still one transaction per save.
	target_compile_definitions(sqlite3 PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION
		SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_DQS=0 SQLITE_OMIT_WAL)
	install(TARGETS sqlite3 ARCHIVE DESTINATION lib)
	install(FILES sqlite3.h DESTINATION include)
	EOF
	emcmake_lib "$bld/wasm" "$bld/wasm/build"
	local version
	version=$(cat "$src/VERSION")
	mkdir -p "$prefix/lib/pkgconfig"
	cat >"$prefix/lib/pkgconfig/sqlite3.pc" <<-EOF
	prefix=$prefix
	Name: SQLite
	Description: SQL database engine (browser build)
	Version: $version
	Libs: -L\${prefix}/lib -lsqlite3
	Cflags: -I\${prefix}/include
	EOF
}

# The header-only libraries come from the desktop's Debian packages; only their own folders are
# put on the web build's include path, never the whole of /usr/include.
link_headers() {
	mkdir -p "$prefix/include"
	local h
	for h in glm fmt nlohmann CLI stb tweeny; do
		[ -e "/usr/include/$h" ] || { echo "build-web: /usr/include/$h missing" >&2; exit 1; }
		ln -sfn "/usr/include/$h" "$prefix/include/$h"
	done
}

build_libs() {
	install_packages
	ensure_deb_src
	mkdir -p "$cache"
	build_lib sdl2 libsdl2
	build_lib freetype freetype
	build_lib sdl2_ttf libsdl2-ttf
	build_lib sdl2_mixer libsdl2-mixer
	build_lib bullet bullet
	build_lib sqlite sqlite3
	link_headers
}

# The page's files at the top of $out, the build's own in $out/obj.
build_game() {
	say "building the game into $out"
	emcmake cmake -S "$root" -B "$out/obj" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
		-DFUTSAL_WEB_PREFIX="$prefix" -DFUTSAL_WEB_PAGE_DIR="$out" \
		-DFUTSAL_BUILD_TESTS=OFF -DFUTSAL_BUILD_BENCH=OFF >/dev/null
	cmake --build "$out/obj" -j "$jobs"
	local f
	for f in index.html futsal.js futsal.wasm futsal.data; do
		[ -s "$out/$f" ] || { echo "build-web: $out/$f was not made" >&2; exit 1; }
	done
	say "page: $(cd "$out" && du -cb futsal.js futsal.wasm futsal.data index.html page.js page.css | tail -1 | cut -f1) bytes" \
		"(futsal.wasm $(stat -c %s "$out/futsal.wasm"), futsal.data $(stat -c %s "$out/futsal.data"))"
}

case $what in
libs) build_libs ;;
all)
	build_libs
	build_game
	;;
*)
	echo "usage: scripts/build-web.sh [libs]" >&2
	exit 2
	;;
esac
