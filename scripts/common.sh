# Shared by run.sh and test.sh, which source it from the top of the checkout.

# install_packages GROUP...: installs what is missing of those groups of packages.txt.
install_packages() {
    local group package wanted=() missing=()
    while read -r group package; do
        [[ " $* " == *" $group "* ]] && wanted+=("$package")
    done <scripts/packages.txt

    if ! command -v apt-get >/dev/null; then
        echo "No apt-get here. If the build fails, install your system's form of: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --target "${@:-all}"
}
