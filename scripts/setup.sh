#!/usr/bin/env bash
# Installs the Debian 12 packages Velmora builds against, and only those that are missing.
#
#   scripts/setup.sh            build, test and benchmark dependencies
#   scripts/setup.sh --fuzz     also clang and its libFuzzer runtime (for the fuzz preset)
#   scripts/setup.sh --web      also the browser build's: emscripten, Node's acorn, and a deb-src
#                               entry (its libraries are built from Debian's source packages)
#   scripts/setup.sh --browser  also the browser test's: Chromium, and npm where Node has none
#
# VELMORA_SETUP_EXTRA_PACKAGES="a b" adds packages to the list (used to try the install path).
# As root it installs what is missing; as any other user it prints the commands and fails, so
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
  sed -n '2,12p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
}

web=0
for arg in "$@"; do
  case "$arg" in
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    --web) web=1; packages+=(emscripten node-acorn) ;;
    --browser)
      packages+=(chromium)
      # Node from elsewhere than Debian brings its own npm, which Debian's would clash with.
      command -v npm >/dev/null || packages+=(npm)
      ;;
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

# Debian 12 lists no source packages until a deb-src entry is added and apt-get update has run.
deb_src_file=/etc/apt/sources.list.d/velmora-deb-src.sources
sources_listed() { [[ -n "$(apt-cache showsrc box2d 2>/dev/null)" ]]; }
has_deb_src_entry() {
  grep -qsE '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' /etc/apt/sources.list \
    /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources
}
deb_src_entry() {
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' \
    'Suites: bookworm bookworm-updates' 'Components: main' \
    'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg'
}

mapfile -t missing < <(missing_packages)
need_sources=0
if ((web)) && ! sources_listed; then need_sources=1; fi

if ((${#missing[@]} == 0 && need_sources == 0)); then
  echo "setup: all ${#packages[@]} required packages are installed."
  exit 0
fi

install_cmd=(apt-get install -y --no-install-recommends "${missing[@]}")

if ((EUID != 0)); then
  {
    then=""
    if ((need_sources)) && ! has_deb_src_entry; then
      echo "setup: the browser build compiles its libraries from Debian's source packages, and no"
      echo "setup: deb-src entry lists them; add one with:"
      echo "  sudo tee $deb_src_file >/dev/null <<'EOF'"
      deb_src_entry
      echo "EOF"
      then="then "
    fi
    if ((${#missing[@]} != 0)); then
      echo "setup: missing packages: ${missing[*]}"
      echo "setup: ${then}install them with:"
      echo "  sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive ${install_cmd[*]}"
    else
      echo "setup: ${then}list Debian's source packages with:"
      echo "  sudo apt-get update"
    fi
  } >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if ((need_sources)) && ! has_deb_src_entry; then
  echo "setup: adding a deb-src entry for Debian's source packages ($deb_src_file)"
  deb_src_entry >"$deb_src_file"
fi
apt-get update </dev/null
if ((${#missing[@]} != 0)); then
  echo "setup: installing the missing packages: ${missing[*]}"
  "${install_cmd[@]}" </dev/null
fi

mapfile -t still_missing < <(missing_packages)
if ((${#still_missing[@]} != 0)); then
  echo "setup: still missing after apt-get install: ${still_missing[*]}" >&2
  exit 1
fi
if ((web)) && ! sources_listed; then
  echo "setup: apt-get update listed no source package box2d (is a deb-src entry for bookworm there?)" >&2
  exit 1
fi
echo "setup: done."
