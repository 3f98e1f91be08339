# shellcheck shell=bash
# What the scripts share; each of them sources it from the repository's root.

# Configures the Windows build in the folder (32-bit, cross-compiled, Release),
# with any further cache arguments.
configure_windows() {
  local folder=$1
  shift
  cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-i686.cmake" "$@"
}

# Configures the fuzzers' build in the folder, with any further cache arguments.
# The compilers as cache arguments: a folder first made by another compiler is
# then made again, never silently built by the wrong one.
configure_fuzz() {
  local folder=$1
  shift
  cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "$@"
}

# A path of this machine as the programs under Wine name it, on drive Z:.
winepath() { printf 'Z:%s' "$(realpath "$1")" | tr / '\\'; }
