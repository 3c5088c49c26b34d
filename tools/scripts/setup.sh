# Shared by ./play and ./test: installs what is missing and builds a preset.

# wanted_packages [test]
wanted_packages() {
  local stop='^\[test\]$'
  [ "${1:-}" = test ] && stop='^\[none\]$'
  sed -e "/$stop/,\$d" -e '/^\[/d' -e 's/#.*//' packages.txt | xargs
}

# install_missing_packages [test]
install_missing_packages() {
  local wanted missing=() package as_root=()
  wanted=$(wanted_packages "$@")
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian machine. If the build fails, install your system's equivalents of: $wanted" >&2
    return
  fi
  for package in $wanted; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
