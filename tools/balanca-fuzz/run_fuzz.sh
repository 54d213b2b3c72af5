#!/usr/bin/env bash
# Builds the parser's libFuzzer target with clang (the main build uses g++) and runs it for a bounded time.
#   run_fuzz.sh SOURCE_ROOT WORK_DIR ENV_FILE [SECONDS]
# ENV_FILE, written by CMake, names the QtCore include folders and library. Exit 77 = skipped.
set -euo pipefail

src=$1
work=$2
env_file=$3
seconds=${4:-20}
cxx=${KORVA_FUZZ_CXX:-clang++}

if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "fuzz_balanca: $cxx not found; the libFuzzer target needs clang, so fuzzing is skipped"
    exit 77
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/t.cpp"
if ! "$cxx" -fsanitize=fuzzer "$probe/t.cpp" -o "$probe/t" >/dev/null 2>&1; then
    echo "fuzz_balanca: $cxx has no libFuzzer runtime (Debian: libclang-rt-dev); fuzzing is skipped"
    exit 77
fi

# shellcheck source=/dev/null
source "$env_file"
includes=()
for dir in "${QT_CORE_INCLUDES[@]}"; do includes+=(-isystem "$dir"); done
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(ccache)

mkdir -p "$work/corpus" "$work/artifacts"
"${launcher[@]}" "$cxx" -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    "${includes[@]}" -I"$src/src" \
    "$src/tools/balanca-fuzz/fuzz_balanca.cpp" "$src/src/devices/U_RotinaBalanca.cpp" \
    "$QT_CORE_LIBRARY" -o "$work/fuzz_balanca"

echo "fuzz_balanca: fuzzing processarString and geraStringLeitura for ${seconds}s"
exec "$work/fuzz_balanca" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -dict="$src/tools/balanca-fuzz/balanca.dict" \
    -artifact_prefix="$work/artifacts/" "$work/corpus"
