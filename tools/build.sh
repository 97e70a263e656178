# Shared by ./run and ./test: install the Debian packages that are missing, then
# configure and build into build/ (the game alone with
# "--target zomerstap", everything without arguments). Sourced, not run.
. "$(dirname "${BASH_SOURCE[0]}")/install.sh"

zs_packages=(g++ cmake make pkg-config qt6-base-dev libsdl2-dev libgtest-dev libbenchmark-dev
             libxcb-damage0-dev fonts-liberation2)

zs_build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "$(nproc)" "$@"
}
