# Shared by ./play and ./check, which set `root` first.

# Installs whatever is missing from the named lists of packages.txt.
install_packages() {
    local list package missing=()
    for list in "$@"; do
        for package in $(awk -v list="[$list]" '/^\[/ { on = $0 == list; next } on && /^[a-z]/' "$root/packages.txt"); do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian: going on in the hope that what packages.txt lists is installed." >&2
        return 0
    fi
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER TARGET...
build() {
    local preset=$1 folder=$2
    shift 2
    [[ -f $root/$folder/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$root/$folder" --parallel "$(nproc)" --target "$@"
}
