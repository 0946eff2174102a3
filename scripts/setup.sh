# Shared by the scripts: goes to the project's root, installs what packages.txt lists, and builds presets.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs the missing packages on Debian 12; elsewhere it can only say what they are.
install_packages() {
  local wanted missing=() package
  mapfile -t wanted < <(grep -Ev '^\s*(#|$)' packages.txt)
  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *'ok installed' ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
    echo "This is not Debian 12. The build needs these packages, or your system's equivalents:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    return 0
  fi

  local as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Missing packages, and no sudo to install them with: ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" ${1:+--target "$@"}
}

# play_tour PRESET SHOTS [DRIVER OPTION...]
# Plays tools/driver/tour.txt through that build's driver from a fresh data folder under SHOTS, which gets
# the screenshots, the driver's answers and its log. Fails, naming the commands that failed, when any did.
play_tour() {
  local preset=$1 shots=$2
  shift 2
  rm -rf "$shots"
  mkdir -p "$shots"
  local extra=()
  [[ " $* " == *" --data-dir"* ]] || extra=(--data-dir "$shots/data")
  local status=0
  sed "s|{shots}|$shots|g" tools/driver/tour.txt |
    "build/$preset/bin/goldlink-driver" --seed 1 "${extra[@]}" "$@" >"$shots/answers.jsonl" 2>"$shots/log.txt" ||
    status=$?
  if ((status != 0)); then
    echo "The tour failed; the driver's answers are in $PWD/$shots/answers.jsonl, its log in log.txt beside them:" >&2
    grep '"ok":false' "$shots/answers.jsonl" >&2 || true
    return "$status"
  fi
}
