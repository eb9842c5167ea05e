# Shared by ./run, ./test and benchmarks/run: what each job needs, and how to install and build it.

BUILD_PACKAGES=(ca-certificates cmake ninja-build libglm-dev libstb-dev pngquant nodejs npm)
DESKTOP_PACKAGES=(g++ libsdl2-dev libgles-dev libegl-mesa0 libgl1-mesa-dri xdg-utils)
WEB_PACKAGES=(emscripten python3)
MEASURING_PACKAGES=(chromium libbenchmark-dev xauth xdotool xvfb)
# One version of the formatter and the linter, since no two agree.
TEST_PACKAGES=(clang-format-19 clang-tidy-19 libgmock-dev libgtest-dev)

is_installed() {
  case $1 in
    # Often installed in other ways, which Debian's packages would conflict with.
    nodejs) command -v node ;;
    npm) command -v npm ;;
    *) dpkg-query --show --showformat='${Status}' "$1" | grep 'ok installed' ;;
  esac >/dev/null 2>&1
}

# Installs those of the given Debian packages that are missing.
install_packages() {
  if ! grep -qsE '^ID(_LIKE)?=.*\b(debian|ubuntu)\b' /etc/os-release; then
    echo "This system is not of Debian's family, so nothing is installed for you. The packages"
    echo "needed are, by their Debian names: $*"
    return
  fi

  local package missing=() as_root=()
  for package; do is_installed "$package" || missing+=("$package"); done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}"
}

# Builds a CMake preset. Says nothing if there is nothing to do.
build() {
  if [[ CMakePresets.json -nt build/$1/build.ninja || ! -d node_modules ]]; then
    echo "Building Tobrinzel ($1)"
    cmake --preset "$1" >/dev/null
  fi
  cmake --build --preset "$1" | sed -u '/Re-checking globbed\|no work to do/d'
}
