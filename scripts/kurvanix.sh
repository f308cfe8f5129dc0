#!/usr/bin/env bash
# Installs what is missing, builds, and then starts Kurvanix ("run") or runs
# all tests ("test"). Meant for a Debian machine; apt-get runs as root.
set -euo pipefail

aufgabe="${1:-run}"
quelle="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bau="${KURVANIX_BUILD_DIR:-$quelle/build}"

pakete=(build-essential cmake ninja-build pkg-config ccache
        qt6-base-dev qt6-svg-dev libgl-dev
        libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev)
# The interface font (Liberation Sans); the older package serves as well.
if ! dpkg-query -W -f='${Status}' fonts-liberation 2>/dev/null | grep -q "install ok installed"; then
  pakete+=(fonts-liberation2)
fi
if [ "$aufgabe" = test ]; then
  pakete+=(librsvg2-bin)
else
  pakete+=(xvfb xauth qt6-translations-l10n)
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

cmake -S "$quelle" -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$bau" -j "$(nproc)"

case "$aufgabe" in
  test)
    cd "$bau"
    ctest --output-on-failure -j "$(nproc)" --timeout 600
    ;;
  run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display found: starting Kurvanix on a virtual display (xvfb-run)."
      exec xvfb-run -a -s "-screen 0 1280x1024x24" "$bau/bin/kurvanix"
    fi
    exec "$bau/bin/kurvanix"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
