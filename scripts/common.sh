# Sourced by the other scripts.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build
root32=$build/root32

# Not wine32: with it the launcher would pick a loader that not every machine can execute. 32-bit Wine lives in a
# root of its own, made with debootstrap (scripts/root32).
packages=(
    cmake ninja-build pkg-config g++ g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
    libboost1.81-dev libcpp-httplib-dev googletest
    wine wine64 xvfb xauth xdotool imagemagick locales fonts-wqy-microhei
    debootstrap libc6-i386
)
root32_packages=(wine wine32 locales fonts-wqy-microhei)

# install_missing_packages [PACKAGE...]: those given, or those that building and testing need.
install_missing_packages() {
    local package missing=() sudo=()
    (($#)) || set -- "${packages[@]}"
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    # Another install may be under way, and apt would otherwise give up at once.
    local wait=(-o DPkg::Lock::Timeout=600)
    "${sudo[@]}" apt-get "${wait[@]}" update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get "${wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}

# The kernel of some machines cannot execute i386 code; their 32-bit loader then fails to start.
can_run_32_bit() {
    /lib32/ld-linux.so.2 --version >/dev/null 2>&1
}
