#!/usr/bin/env bash
# Checks that every C++ file in the repository is formatted as .clang-format
# says; --fix formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(--dry-run --Werror)
[ "${1:-}" = "--fix" ] && mode=(-i)
mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format "${mode[@]}" "${files[@]}"
[ "${1:-}" = "--fix" ] || echo "format: ${#files[@]} C++ files as .clang-format says"
