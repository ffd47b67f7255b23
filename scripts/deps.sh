#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need. Installs only what
# is missing, so running it again is cheap.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libjpeg62-turbo-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    libgif-dev clang libclang-rt-14-dev
    xvfb xdotool imagemagick x11-utils libx11-dev libxtst-dev bc openbox xclip
    dbus at-spi2-core python3-pyatspi orca python3-gi gir1.2-gtk-3.0
    qt6-wayland weston libwayland-dev libcanberra-dev sound-theme-freedesktop
    sway grim jq pulseaudio pulseaudio-utils libcanberra-pulse
    fonts-liberation fonts-dejavu-core
    libopencv-imgproc-dev libopencv-dnn-dev
    qt6-image-formats-plugins libheif-dev libheif-examples
    python3-opencv python3-pil python3-numpy fonts-dejavu-extra fonts-freefont-ttf
    fonts-noto-core fonts-urw-base35 fonts-crosextra-carlito fonts-crosextra-caladea
    fonts-noto-cjk gettext locales
    clang-format desktop-file-utils
    xdg-desktop-portal xdg-desktop-portal-gtk gsettings-desktop-schemas libglib2.0-bin python3-dbus
    dpkg-dev file lintian appstream groff-base man-db
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done
sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The German screen-reader test hears a German desktop: Orca's role names come from a C
# catalogue that stays English while the locale does not exist.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "Generating the locale de_DE.UTF-8"
    $sudo sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen ||
        echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
fi
