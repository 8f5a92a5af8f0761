#!/usr/bin/env bash
# Installs what is missing, builds, then starts the simulator ("start") or runs every
# test ("test": a sanitizer build first, then the normal build, then each fuzz target
# for a short while in a clang build of its own).
set -euo pipefail
cd "$(dirname "$0")/.."

# libqt6opengl6-dev: Qt Charts' CMake package needs Qt6OpenGL's, which
# qt6-charts-dev does not pull in.
PACKAGES=(cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev
          qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
          fonts-wqy-zenhei fonts-liberation2 xvfb xauth python3)
# Builds with Ninja; checks the desktop entry and metainfo; makes the Debian package.
PACKAGES+=(ninja-build desktop-file-utils appstream dpkg-dev file)
# The English translation: lupdate and lrelease, and their CMake functions.
PACKAGES+=(qt6-l10n-tools qt6-tools-dev)
# Qt's own texts (file dialogs, message box buttons, menus) in Chinese.
PACKAGES+=(qt6-translations-l10n)
# The screenshots of tools/screenshot.sh: clicks and captures under Xvfb.
PACKAGES+=(xdotool imagemagick)
# The fuzz targets: clang with its libFuzzer and sanitizer runtimes.
PACKAGES+=(clang libclang-rt-14-dev)
# The font preload at start-up calls fontconfig itself; the Latin faces' aliases use Qt's
# platform font API, whose headers come with Qt's private ones.
PACKAGES+=(libfontconfig-dev qt6-base-private-dev)
# Exact counts beyond 128 bits (the wider CRCs, the code comparison): GMP and its C++ classes.
PACKAGES+=(libgmp-dev)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

configure() { # build-dir [cmake options...]: Ninja for a new folder, else what it has
    local dir=$1; shift
    local generator=()
    [ -f "$dir/CMakeCache.txt" ] || generator=(-G Ninja)
    cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

build() { # build-dir [cmake options...] [--target name]
    local dir=$1; shift
    local options=() target=()
    while [ $# -gt 0 ]; do
        if [ "$1" = --target ]; then target=(--target "$2"); shift 2; else options+=("$1"); shift; fi
    done
    mkdir -p "$dir"
    if ! { configure "$dir" "${options[@]}" &&
           cmake --build "$dir" --parallel "$(nproc)" "${target[@]}"; } >"$dir/build.log" 2>&1; then
        cat "$dir/build.log" >&2
        echo "Build failed in $dir (log: $dir/build.log)" >&2
        return 1
    fi
}

run_tests() { # build-dir
    ctest --test-dir "$1" --output-on-failure --timeout 600
}

run_fuzzers() { # build-dir: each target for 20 s from its committed corpus; a line each
    local dir=$1 src name log
    for src in fuzz/fuzz_*.cpp; do
        name=$(basename "$src" .cpp)
        log=$dir/fuzz/$name.log
        # New inputs go to the build directory; the committed corpus is only read.
        mkdir -p "$dir/fuzz/corpus/$name"
        if "$dir/fuzz/$name" -max_total_time=20 -timeout=10 -artifact_prefix="$dir/fuzz/$name-" \
               "$dir/fuzz/corpus/$name" "fuzz/corpus/$name" >"$log" 2>&1; then
            echo "$name: $(grep -m1 'DONE' "$log" | tr -s ' \t' ' ')"
        else
            cat "$log" >&2
            echo "$name: invariant broken or crash; the input is saved as $dir/fuzz/$name-* (log: $log)" >&2
            return 1
        fi
    done
}

case "${1:-start}" in
    start)
        install_missing
        # Only the program, with the build tool's own progress lines.
        mkdir -p build
        configure build >build/configure.log 2>&1 || { cat build/configure.log >&2; exit 1; }
        [ -x build/app/crc8 ] ||
            echo "First build of the simulator: about 1 to 2 minutes on two cores (more on a busy machine); later builds take seconds."
        cmake --build build --target crc8 --parallel "$(nproc)"
        exec ./build/app/crc8
        ;;
    test)
        install_missing
        export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
        build build-sanitize -DCRC8_SANITIZE=ON
        run_tests build-sanitize
        build build
        run_tests build
        build build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCRC8_FUZZ=ON -DBUILD_TESTING=OFF --target fuzz
        run_fuzzers build-fuzz
        ;;
    *)
        echo "usage: tools/dev.sh [start|test]" >&2
        exit 2
        ;;
esac
