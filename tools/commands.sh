# What ./run, ./test and bench/run share. They set `root` to the checkout before reading this file.

# The packages that the programs need; with "tests", also those of the tests.
listed_packages() {
    local last='/\[tests\]/'
    [[ ${1:-} == tests ]] && last='$'
    sed -n "1,${last}p" "$root/packages.txt" | sed 's/#.*//'
}

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(listed_packages "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    # One source that cannot be reached need not stop the installation.
    "${as_root[@]}" apt-get update || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    local folder=$1 generator=()
    shift
    [[ -f $folder/CMakeCache.txt ]] || generator=(-G Ninja)
    cmake -S "$root" -B "$folder" "${generator[@]}" --log-level=WARNING "$@"
}

# build FOLDER [TARGET...]
build() {
    local folder=$1
    shift
    cmake --build "$folder" --parallel "$(nproc)" --target "${@:-all}"
}
