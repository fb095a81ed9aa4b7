# Installs the Debian packages given as arguments, only those that are missing.
need_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What the build, the tests and the game need.
TAPFORGE_BUILD_PACKAGES=(cmake g++ make pkg-config libfmt-dev libtomlplusplus-dev libgtest-dev
  libgmock-dev libbenchmark-dev libsqlite3-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libsdl2-mixer-dev fonts-dejavu-core)
TAPFORGE_TEST_PACKAGES=(xvfb xauth)
# What the browser build needs.
TAPFORGE_WEB_PACKAGES=(emscripten libfmt-dev libtomlplusplus-dev fonts-dejavu-core cmake make python3
  librsvg2-bin)

# The phone session in the machine's Chromium (no browser is downloaded) and
# the test's own modules, as the lock file has them.
need_browser_test() {
  need_packages chromium
  command -v node >/dev/null && command -v npm >/dev/null || need_packages nodejs npm
  (cd tests/web && npm ci --no-audit --no-fund --silent)
}
