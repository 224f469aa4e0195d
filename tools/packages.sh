# Sourced by the project's scripts: installs the Debian/Ubuntu packages a script needs, or says how to.
# require_packages NAME...: returns when all are installed. As root it installs the missing ones with apt-get;
# otherwise it prints the exact command to run and exits with status 1.

require_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local install="apt-get install -y --no-install-recommends ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo $install" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get update -q
  DEBIAN_FRONTEND=noninteractive $install
}

# The packages of a build of the Windows programs and of a Wine session to run them in; procps for ps and pgrep,
# with which the scripts find and end what they started, and e2fsprogs for chattr, with which the test of a
# folder that refuses writes makes one.
windows_packages=(cmake make g++-mingw-w64-x86-64-posix wine wine64 fonts-wine fonts-liberation xvfb procps e2fsprogs)
