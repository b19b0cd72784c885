#!/usr/bin/env bash
# Installs the Debian 12 packages Velmora builds against, and only those that are missing.
#
#   scripts/setup.sh          build, test and benchmark dependencies
#   scripts/setup.sh --fuzz   also clang and its libFuzzer runtime (for the fuzz preset)
#
# VELMORA_SETUP_EXTRA_PACKAGES="a b" adds packages to the list (used to try the install path).
# As root it installs what is missing; as any other user it prints the command and fails, so
# scripts that call it never build against a half-installed system.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libbox2d-dev libbullet-dev librecast-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
  rapidjson-dev libstb-dev libglm-dev libfmt-dev libfast-float-dev fonts-open-sans
  libepoxy-dev libegl-mesa0 libgl1-mesa-dri
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-jsonschema
)

usage() {
  sed -n '2,9p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
}

for arg in "$@"; do
  case "$arg" in
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    -h | --help) usage; exit 0 ;;
    *) echo "setup: unknown option '$arg'" >&2; usage >&2; exit 2 ;;
  esac
done

if [[ -n "${VELMORA_SETUP_EXTRA_PACKAGES:-}" ]]; then
  read -r -a extra <<<"$VELMORA_SETUP_EXTRA_PACKAGES"
  packages+=("${extra[@]}")
fi

is_installed() {
  # A removed package keeps a dpkg record ("config-files"), so ask for the state, not the name.
  dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

missing_packages() {
  local pkg
  for pkg in "${packages[@]}"; do
    is_installed "$pkg" || echo "$pkg"
  done
}

mapfile -t missing < <(missing_packages)

if ((${#missing[@]} == 0)); then
  echo "setup: all ${#packages[@]} required packages are installed."
  exit 0
fi

install_cmd=(apt-get install -y --no-install-recommends "${missing[@]}")

if ((EUID != 0)); then
  {
    echo "setup: missing packages: ${missing[*]}"
    echo "setup: install them with:"
    echo "  sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive ${install_cmd[*]}"
  } >&2
  exit 1
fi

echo "setup: installing the missing packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update </dev/null
"${install_cmd[@]}" </dev/null

mapfile -t still_missing < <(missing_packages)
if ((${#still_missing[@]} != 0)); then
  echo "setup: still missing after apt-get install: ${still_missing[*]}" >&2
  exit 1
fi
echo "setup: done."
