# Shared by ./run and ./test: install the Debian packages that are missing, then
# configure and build into build/. Sourced, not run.
. "$(dirname "${BASH_SOURCE[0]}")/install.sh"

zs_packages=(g++ cmake make pkg-config qt6-base-dev libsdl2-dev libgtest-dev libbenchmark-dev
             libxcb-damage0-dev fonts-liberation2)

# zs_build ON|OFF [options of cmake --build]: ON makes every compiler warning an error (./test),
# OFF leaves a warning a warning (./run). "--target zomerstap" builds the game alone.
zs_build() {
    local werror=$1
    shift
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZS_WERROR="$werror" >/dev/null
    cmake --build build -j "$(nproc)" "$@"
}
