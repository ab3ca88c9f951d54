# shellcheck shell=bash
# Shared by the scripts: moves to the project's root, and offers `install_missing` and `build`.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit

program_packages=(g++ make cmake libsdl1.2-dev fonts-spleen)
# shellcheck disable=SC2034  # Used by the scripts that read this file.
test_packages=("${program_packages[@]}" libgtest-dev libbenchmark-dev
               xvfb libx11-dev libxtst-dev libsdl1.2-compat)

# install_missing PACKAGE...: installs those of the Debian packages that are not there yet.
install_missing() {
  if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. Trying anyway; what is needed, by its Debian names: $*"
    return
  fi

  local package missing=()
  for package in "$@"; do
    dpkg-query --show --showformat='${Status}\n' "$package" 2>/dev/null |
      grep 'ok installed' >/dev/null || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  echo "Installing missing packages: ${missing[*]}"
  "${apt[@]}" update || echo "Not every package list could be updated; going on."
  "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
}

jobs=$(getconf _NPROCESSORS_ONLN)

# build PRESET TARGET [CMAKE_OPTION...]
build() {
  cmake --preset "$1" --log-level=WARNING "${@:3}"
  cmake --build --preset "$1" --target "$2" --parallel "$jobs"
}
