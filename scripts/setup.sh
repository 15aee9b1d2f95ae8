# The steps that ./play, ./check and .ci/run share. Source it from the project's root.

# Prints the packages of packages.txt that are unmarked or carry one of the given marks.
listed_packages() {
  local name mark
  while read -r name mark; do
    [[ -z $name || $name == \#* ]] && continue
    if [[ -z $mark || " $* " == *" $mark "* ]]; then echo "$name"; fi
  done <packages.txt
}

# Prints the installed packages, and the names that they provide (a build of nodejs may provide npm).
installed_packages() {
  dpkg-query -W -f '${db:Status-Status} ${Package}, ${Provides}\n' |
    awk '$1 == "installed" { $1 = ""; gsub(/\([^)]*\)/, ""); gsub(/,/, " "); print }' | tr -s ' ' '\n'
}

install_packages() {
  local name missing=() as_root=()
  local -A installed=()
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian. If the build fails, install your system's equivalents of:" $(listed_packages "$@") >&2
    return
  fi
  for name in $(installed_packages); do installed[$name]=1; done
  for name in $(listed_packages "$@"); do
    [[ -v installed[$name] ]] || missing+=("$name")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Install these packages as root, then try again: ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The tools of package-lock.json that the tests run, installed again when the lock file is newer.
install_node_packages() {
  [[ node_modules -nt package-lock.json ]] || npm ci --no-audit --no-fund
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$2
  shift 2
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build "$folder" ${1:+--target "$@"}
}
