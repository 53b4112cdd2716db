# What the scripts share. Sourcing this goes to the root of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# packages JOB...: prints the packages of those jobs.
packages() {
    local job names
    while read -r job names; do
        if [[ " $* " == *" $job "* && -n $job ]]; then echo "$names"; fi
    done <scripts/packages.txt
}

# install_packages JOB...: installs those that are missing.
install_packages() {
    local name missing=() as_root=()
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt-get here. Make sure of the equivalents of these Debian packages:" $(packages "$@") >&2
        return
    fi
    for name in $(packages "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$name" 2>/dev/null) == installed* ]] || missing+=("$name")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_preset PRESET [CMAKE OPTION...]: configures and builds it. In CI warnings are errors.
build_preset() {
    cmake --preset "$@" --log-level=WARNING ${CI:+-DCMAKE_COMPILE_WARNING_AS_ERROR=ON} >/dev/null
    cmake --build --preset "$1"
}
