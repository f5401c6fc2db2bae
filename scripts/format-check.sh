#!/usr/bin/env bash
# Checks that C++ files follow the house style in .clang-format (clang-format 14;
# other versions format differently). Changes nothing.
#
#   bash scripts/format-check.sh            every tracked .h and .cpp file under src/, tests/ and bench/
#   bash scripts/format-check.sh FILE...    only these (other kinds of file are skipped)
#
# Exits 0 when every file checked follows the style, 1 when some do not (clang-format
# shows where), 2 when the check cannot run. `clang-format -i FILE...` formats them.
set -euo pipefail

files=()
for f in "$@"; do
  case "$f" in
    *.h | *.cpp) ;;
    *) continue ;;
  esac
  [ -f "$f" ] || { echo "format-check: no such file: $f" >&2; exit 2; }
  files+=("$(realpath "$f")")
done
named=$#

cd "$(dirname "$0")/.."
# Named files are shown as paths from the repository's top.
for i in "${!files[@]}"; do files[i]=$(realpath --relative-to=. "${files[i]}"); done

format=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null; then
    format=$candidate
    break
  fi
done
if [ -z "$format" ]; then
  echo "format-check: clang-format 14 is not installed (bash scripts/setup.sh installs it)" >&2
  exit 2
fi
if ! "$format" --version | grep -q "version 14\."; then
  echo "format-check: needs clang-format 14, found: $("$format" --version)" >&2
  exit 2
fi

if [ "$named" -eq 0 ]; then
  git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    { echo "format-check: not a git checkout; name the files to check" >&2; exit 2; }
  mapfile -t files < <(git ls-files -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp')
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "format-check: no C++ files to check"
  exit 0
fi

if report=$("$format" --style=file --dry-run -Werror "${files[@]}" 2>&1); then
  echo "format-check: ${#files[@]} files follow .clang-format"
  exit 0
fi
echo "$report"
mapfile -t off < <(grep -oE '^[^:]+\.(h|cpp):[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u)
echo "format-check: ${#off[@]} of ${#files[@]} files do not follow .clang-format:" >&2
printf '  %s\n' "${off[@]}" >&2
exit 1
