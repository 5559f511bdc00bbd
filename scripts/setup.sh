#!/usr/bin/env bash
# Installs what Quorvex needs to build, run and test on Debian 12, then configures and builds.
# Usage: scripts/setup.sh [BUILD_DIR] [extra cmake arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-webengine-dev libqt6opengl6-dev qt6-tools-dev
    libcurl4-openssl-dev libssl-dev libsimpleini-dev qtkeychain-qt6-dev libgtest-dev libbenchmark-dev
    php-cli php-mysql php-sqlite3 mariadb-server mariadb-client xvfb xauth x11-utils imagemagick 7zip chromium
    fonts-dejavu-core fonts-liberation curl)
packages+=(qt6-charts-dev) # the Results window's charts
packages+=(libqrencode-dev) # QR codes on the sheet of voting codes
packages+=(poppler-utils zbar-tools) # the voting codes' sheet read back in the tests: pdftoppm, zbarimg
packages+=(openssl ca-certificates) # HTTPS: the system trust store; TLS tests make a throw-away CA with openssl
packages+=(xdotool at-spi2-core dbus-daemon gir1.2-atspi-2.0 python3-gi) # desktop suite: real input under Xvfb, controls found over AT-SPI
packages+=(apache2 libapache2-mod-php nginx-light php8.2-fpm openssl) # the server suites on Apache and nginx + TLS
packages+=(dpkg-dev file lintian appstream) # building and checking the Debian package (cpack -G DEB)
packages+=(galera-4 haproxy rsync) # the Galera cluster fixture (tests/cluster)
packages+=(apache2-utils) # server benchmarks (bench/server; nginx + php-fpm come with the line above)
packages+=(clang-14 libclang-rt-14-dev) # libFuzzer targets with ASan/UBSan (scripts/fuzz.sh)
packages+=(qt6-l10n-tools qt6-translations-l10n) # the program's translations (lupdate, lrelease) and Qt's own texts
packages+=(unicode-cldr-core locales fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji) # visitor languages: CLDR tables, locales, fonts for other scripts
packages+=(php8.2-xml) # scripts/gen-cldr.php reads the CLDR files (the poll scripts themselves need no XML)
packages+=(sqlite3) # backups moved between MariaDB and SQLite in the tests
packages+=(wordpress wordpress-theme-twentytwentythree php-curl) # the WordPress plugin in Debian's WordPress (tests/wordpress); WordPress asks https addresses through curl

missing=()
# Node.js may come from elsewhere than Debian; only ask for Debian's when there is none.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Browser-test tools come from npm and drive Debian's chromium.
if [ -f "$root/tests/browser/package.json" ] && { [ ! -d "$root/tests/browser/node_modules/playwright-core" ] ||
    [ ! -d "$root/tests/browser/node_modules/axe-core" ]; }; then
    (cd "$root/tests/browser" && npm install --no-audit --no-fund --loglevel=error)
fi

build=${1:-"$root/build"}
shift || true
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j"$(nproc)"
