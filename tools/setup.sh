# shellcheck shell=bash
# What ./play, ./test and .ci/run share. They set $root to the checkout first.
: "${root:?}"

# install_packages GROUP...: installs what is missing of those groups of packages.txt.
install_packages() {
    local wanted missing=() package sudo=()
    wanted=$(awk -v groups=" $* " 'NF && index(groups, " " $1 " ") { for (i = 2; i <= NF; i++) print $i }' \
        "$root/packages.txt" | xargs)

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. The build needs your system's equivalents of: $wanted" >&2
        return
    fi
    for package in $wanted; do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Some packages are missing. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing${sudo:+ through sudo}: ${missing[*]}" >&2
    # One unreachable source must not stop an install that the others can serve.
    "${sudo[@]}" apt-get update -qq >&2 || true
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# A compiler may take close to a gigabyte, so a small machine gets fewer jobs than it has cores.
job_count() {
    awk -v cores="$(nproc)" '/^MemTotal/ { fit = int($2 / 900000); print fit < 1 ? 1 : fit < cores ? fit : cores }' \
        /proc/meminfo
}

# configure PRESET [CMAKE_OPTION...]
configure() {
    cmake -S "$root" --log-level=WARNING --preset "$@" >&2
}

# build PRESET TARGET
build() {
    cmake --build "$root/build/$1" --target "$2" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" >&2
}
