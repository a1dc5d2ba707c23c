# Shared by the scripts beside it; not a command of its own.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# packages_of GROUP...: the names under those headings of packages.txt.
packages_of() {
    awk -v groups=" $* " '
        /^\[/ { wanted = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
        wanted && /^[a-z0-9]/ { print $1 }' "$root/scripts/packages.txt"
}

# installed_packages: the names of the installed packages, and of those that they stand in for.
installed_packages() {
    dpkg-query -W -f='${db:Status-Status} ${Package} ${Provides}\n' |
        sed -n 's/ ([^)]*)//g; s/,//g; s/^installed //p' | tr ' ' '\n'
}

# install_packages GROUP...: installs what is missing, and does nothing when all is there.
install_packages() {
    local package installed missing=() as_root=()
    installed=$(installed_packages)
    for package in $(packages_of "$@"); do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_jobs: one compiler for each core, but no more than two GiB of memory each, which a sanitized folder can take.
build_jobs() {
    local cores memory
    cores=$(nproc)
    memory=$(awk '/^MemTotal:/ { print int($2 / 2097152) }' /proc/meminfo)
    ((memory >= 1)) || memory=1
    echo $((cores < memory ? cores : memory))
}

# build PRESET [TARGET...]: everything, unless targets are named.
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$root/build/$preset" --parallel "$(build_jobs)" --target "${@:-all}"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    local preset=$1
    shift
    (cd "$root" && ctest --preset "$preset" --parallel "$(nproc)" "$@")
}
