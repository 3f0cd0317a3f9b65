# Shared by run.sh and test.sh, which source it from the top of the checkout.

# install_packages GROUP...: installs what is missing of those groups of packages.txt. One line says what and how much;
# apt's own output goes to a log, shown only when the installation fails.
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

    # One log per script, so that ./test.sh keeps the log of ./run.sh.
    local as_root=() doing=Installing install_log=$PWD/build/install-${0##*/} size updated=
    install_log=${install_log%.sh}.log
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Installing ${missing[*]} needs root, and there is no sudo here." >&2
            say_how_to_install "${missing[@]}"
            return 1
        fi
        as_root=(sudo) doing="Asking sudo to install"
    fi
    # The log is emptied only once something is installed, so that a refusal keeps the last installation's.
    mkdir -p build
    size=$(install_size "${missing[@]}")
    # A fresh system, such as a container, may have no package lists yet: as root they can be had before the line.
    if [[ -z $size ]] && ((EUID == 0)); then
        : >"$install_log"
        logged apt-get update || return
        updated=1
        size=$(install_size "${missing[@]}")
    fi
    echo "$doing ${missing[*]}$size"
    # Asked apart from apt, sudo's password and its refusal are seen, not logged.
    if ((EUID != 0)) && ! sudo -v; then
        echo "sudo would not install them." >&2
        say_how_to_install "${missing[@]}"
        return 1
    fi
    if [[ -z $updated ]]; then
        : >"$install_log"
        logged "${as_root[@]}" apt-get update || return
    fi
    logged "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# say_how_to_install PACKAGE...: the way left when they cannot be installed from here. The script itself is best run
# again as its user: run as root, it would leave a build that its user cannot write to.
say_how_to_install() {
    echo "As root, install them with: apt-get update && apt-get install --no-install-recommends $*" >&2
    echo "Then run $0 again as yourself." >&2
}

# logged COMMAND...: runs it with its output added to install_packages' log, and shows the log's end if it fails.
logged() {
    "$@" >>"$install_log" 2>&1 && return
    echo "The installation failed. The last lines of $install_log:" >&2
    tail -n 15 "$install_log" >&2
    return 1
}

# install_size PACKAGE...: " and the N packages they need (about X to download, Y on disk)", as far as the package
# lists tell, or nothing where they do not know the packages.
install_size() {
    local needed
    mapfile -t needed < <(LC_ALL=C apt-get install -s --no-install-recommends "$@" 2>/dev/null |
        awk '$1 == "Inst" { print $2 }')
    ((${#needed[@]})) || return 0
    LC_ALL=C apt-cache show --no-all-versions "${needed[@]}" 2>/dev/null | awk -v asked=$# -v needed=${#needed[@]} '
        function size(bytes) {
            if (bytes >= 1e9) return sprintf("%.1f GB", bytes / 1e9)
            return bytes >= 1e6 ? sprintf("%.0f MB", bytes / 1e6) : sprintf("%.0f kB", bytes / 1e3)
        }
        /^Size:/ { download += $2 }
        /^Installed-Size:/ { disk += $2 * 1024 }
        END {
            more = needed - asked
            if (more > 0) printf " and the %d %s they need", more, more == 1 ? "package" : "packages"
            printf " (about %s to download, %s on disk)", size(download), size(disk)
        }'
}

# build PRESET [TARGET...]: shows nothing when there is nothing to build.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --target "${@:-all}" | show_build_output
    return "${PIPESTATUS[0]}"
}

# show_build_output: ninja's output, where every build begins by re-checking the globbed folders. On a terminal each
# status line takes the place of the last, cut to the width of the terminal, as ninja's own do there.
show_build_output() {
    local line width status_shown=
    if [[ -t 1 ]]; then
        # Asked of the terminal itself, lent as descriptor 3: inside $(...) standard output is the capture.
        { width=$(stty size <&3 2>/dev/null) || width=; } 3>&1
        width=${width#* }
        [[ $width =~ ^[1-9][0-9]*$ ]] || width=${COLUMNS:-}
        [[ $width =~ ^[1-9][0-9]*$ ]] || width=80
    fi
    while IFS= read -r line; do
        case $line in
        *"] Re-checking globbed directories..." | "ninja: no work to do.") ;;
        "["[0-9]*/[0-9]*"] "*)
            if [[ -t 1 ]]; then
                printf '\r%s\e[K' "${line:0:width-1}"
                status_shown=1
            else
                echo "$line"
            fi
            ;;
        *)
            [[ -z $status_shown ]] || echo
            status_shown=
            echo "$line"
            ;;
        esac
    done
    [[ -z $status_shown ]] || echo
}
