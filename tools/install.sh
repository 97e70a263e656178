# Installs the Debian packages given that are missing: apt-get update once, then
# install; through sudo for a user who is not root. Sourced, not run.
# Sets the caller's local array sudo to what runs a command as root: nothing for root, sudo
# for another user. Without sudo it says in one sentence that only root can do $1, and fails.
zs_root() {
    sudo=()
    [ "$(id -u)" -eq 0 ] && return 0
    if ! command -v sudo >/dev/null; then
        echo "Only root can $1: run as root or install sudo." >&2
        return 1
    fi
    sudo=(sudo)
}

zs_install() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo
    zs_root "install the packages Zomerstap needs (${missing[*]})" || return 1
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Generates the system locales given (as "nl_NL.UTF-8") that are missing, from the
# Debian package locales.
zs_locales() {
    local missing=()
    for l in "$@"; do
        locale -a 2>/dev/null | grep -qix "${l%%.*}.utf8" || missing+=("$l")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    zs_install locales || return 1
    local sudo
    zs_root "generate the locales the tests use (${missing[*]})" || return 1
    echo "Generating the locales: ${missing[*]}"
    for l in "${missing[@]}"; do
        "${sudo[@]}" localedef -c -i "${l%%.*}" -f UTF-8 "$l"
    done
}
