#!/usr/bin/env bash
# Installs what is missing, builds, and then starts Kurvanix ("run", built in
# build) or runs all tests ("test", built in a folder of its own, build-test);
# both build with clang, precompiled headers and lld, which takes less than
# half the CPU time of a GCC build when nothing is cached. "sanitize" builds with clang and AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of its own (build-san) and runs
# all tests there; "fuzz" builds the fuzz harnesses with clang (build-fuzz) and
# replays the inputs they keep. Meant for a Debian machine; apt-get runs as root.
set -euo pipefail

aufgabe="${1:-run}"
case "$aufgabe" in
  run|test|sanitize|fuzz) ;;
  *) echo "usage: $0 run|test|sanitize|fuzz" >&2; exit 2 ;;
esac
quelle="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
case "$aufgabe" in
  sanitize) bau="${KURVANIX_BUILD_DIR:-$quelle/build-san}" ;;
  fuzz) bau="${KURVANIX_BUILD_DIR:-$quelle/build-fuzz}" ;;
  test) bau="${KURVANIX_BUILD_DIR:-$quelle/build-test}" ;;
  *) bau="${KURVANIX_BUILD_DIR:-$quelle/build}" ;;
esac

pakete=(build-essential cmake ninja-build pkg-config ccache
        qt6-base-dev qt6-svg-dev libgl-dev
        libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev)
# The interface font (Liberation Sans); the older package serves as well.
if ! dpkg-query -W -f='${Status}' fonts-liberation 2>/dev/null | grep -q "install ok installed"; then
  pakete+=(fonts-liberation2)
fi
pakete+=(clang)
if [ "$aufgabe" = test ] || [ "$aufgabe" = run ]; then
  pakete+=(lld)
fi
# Qt's own German texts (the menu of a text box, the buttons of a file
# dialog): the program shows them, and a test checks that they follow the
# language chosen.
if [ "$aufgabe" != fuzz ]; then
  pakete+=(qt6-translations-l10n)
fi
if [ "$aufgabe" = test ] || [ "$aufgabe" = sanitize ]; then
  # rapidcheck: the property tests of the reading of typed terms.
  pakete+=(librsvg2-bin librapidcheck-dev)
elif [ "$aufgabe" = run ]; then
  pakete+=(xvfb xauth)
fi

fehlend=()
for p in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$p")
  fi
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installing: ${fehlend[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi

# The program as "run" and "test" build it: optimised, with line tables only
# (a crash's backtrace names functions and lines; full debug information
# would triple the size of the objects and the time to write and link them),
# precompiled headers for Qt, the standard library and GoogleTest, and lld.
schnell=(-DCMAKE_BUILD_TYPE=RelWithDebInfo
         -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG"
         -DCMAKE_EXE_LINKER_FLAGS="-fuse-ld=lld" -DCMAKE_SHARED_LINKER_FLAGS="-fuse-ld=lld"
         -DKURVANIX_PCH=ON)

# CMake keeps the compiler a folder was first configured with: a folder
# configured with another one (by an older version of this script, "run"
# with GCC) starts afresh, its objects are of no use to clang anyway.
if [ -f "$bau/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$' "$bau/CMakeCache.txt"; then
  echo "$bau was configured with another compiler: configuring it afresh for clang."
  rm -rf "$bau/CMakeCache.txt" "$bau/CMakeFiles"
fi

case "$aufgabe" in
  sanitize)
    # Every report ends the test that caused it, so a passing run has none.
    san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    # Each target as one batch: a name two of its sources define fails here,
    # whichever batches of eight the other builds put them into.
    CC=clang CXX=clang++ cmake -S "$quelle" -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKURVANIX_BENCH=OFF -DKURVANIX_UNITY_STAPEL=0 -DCMAKE_CXX_FLAGS="$san" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
      -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
    ;;
  fuzz)
    CC=clang CXX=clang++ cmake -S "$quelle" -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKURVANIX_FUZZ=ON -DKURVANIX_TESTS=OFF -DKURVANIX_BENCH=OFF >/dev/null
    ;;
  test)
    # The program as "run" builds it, so a failing test's message names its
    # file and line. The tests' own sources are compiled without
    # optimisation, which is much faster; the code they test stays optimised.
    CC=clang CXX=clang++ cmake -S "$quelle" -B "$bau" -G Ninja "${schnell[@]}" \
      -DKURVANIX_TESTS_UNOPTIMIERT=ON >/dev/null
    ;;
  *)
    # Only the program and the sibling programs it starts: the tests and
    # benchmarks are built by "test" in a folder of their own.
    CC=clang CXX=clang++ cmake -S "$quelle" -B "$bau" -G Ninja "${schnell[@]}" \
      -DKURVANIX_TESTS=OFF -DKURVANIX_BENCH=OFF >/dev/null
    ;;
esac
jobs="${KURVANIX_JOBS:-$(nproc)}"
cmake --build "$bau" -j "$jobs"

case "$aufgabe" in
  test)
    cd "$bau"
    # Twice as many tests as compile jobs (KURVANIX_JOBS, else the cores):
    # many tests wait part of their time (for a started sibling program, a
    # timer, an animation's pause), and one test a core would leave cores idle
    # meanwhile. README.md says what times to expect.
    ctest --output-on-failure -j "$((jobs * 2))" --timeout 600
    ;;
  sanitize)
    cd "$bau"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
    export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$quelle/scripts/lsan.supp}"
    ctest --output-on-failure -j "$jobs" --timeout 1200
    ;;
  fuzz)
    cd "$bau"
    ctest --output-on-failure -j "$jobs"
    ;;
  run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display found: starting Kurvanix on a virtual display (xvfb-run)."
      exec xvfb-run -a -s "-screen 0 1280x1024x24" "$bau/bin/kurvanix"
    fi
    exec "$bau/bin/kurvanix"
    ;;
esac
