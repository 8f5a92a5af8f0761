#!/usr/bin/env bash
# Installs what is missing, builds, then starts the simulator ("start") or runs every
# test ("test": a sanitizer build first, then the normal build).
set -euo pipefail
cd "$(dirname "$0")/.."

# libqt6opengl6-dev: Qt Charts' CMake package needs Qt6OpenGL's, which
# qt6-charts-dev does not pull in.
PACKAGES=(cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev
          qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
          fonts-wqy-zenhei fonts-liberation2 xvfb xauth python3)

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

build() { # build-dir [cmake options...]
    local dir=$1; shift
    mkdir -p "$dir"
    if ! { cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" &&
           cmake --build "$dir" --parallel "$(nproc)"; } >"$dir/build.log" 2>&1; then
        cat "$dir/build.log" >&2
        echo "Build failed in $dir (log: $dir/build.log)" >&2
        return 1
    fi
}

run_tests() { # build-dir
    ctest --test-dir "$1" --output-on-failure --timeout 600
}

case "${1:-start}" in
    start)
        install_missing
        build build
        exec ./build/app/crc8
        ;;
    test)
        install_missing
        export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
        build build-sanitize -DCRC8_SANITIZE=ON
        run_tests build-sanitize
        build build
        run_tests build
        ;;
    *)
        echo "usage: tools/dev.sh [start|test]" >&2
        exit 2
        ;;
esac
