#!/usr/bin/env bash
# Formats the game's C++ sources: braces around every statement an if, else or
# loop controls (clang-tidy), then the layout that .clang-format describes
# (clang-format). With --check it changes nothing and fails, naming the lines,
# where a source does not keep the layout. --list prints the files it covers.
#
# Braces need the compile commands of a configured and built tree: the build
# folder build/ (or DALVO_FORMAT_BUILD) is configured and built first.
# DALVO_JOBS sets the parallel jobs.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${DALVO_JOBS:-$(nproc)}"
build="${DALVO_FORMAT_BUILD:-$here/build}"
folders=(model play ui tests bench tools/artwork)

# The first of the given programs that is installed; the rule is made for version 14.
tool()
{
    local name
    for name in "$@"; do
        if command -v "$name" >/dev/null 2>&1; then
            command -v "$name"
            return 0
        fi
    done
    echo "format: none of $* is installed (scripts/setup.sh installs them)" >&2
    return 1
}

# Every .cpp and .h of the game's own folders, new files included.
sources()
{
    (cd "$here" && find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print | LC_ALL=C sort)
}

check()
{
    local format
    format="${CLANG_FORMAT:-$(tool clang-format-14 clang-format)}"
    if [ ! -x "$format" ]; then
        echo "format: $format is not a program that can be run" >&2
        return 1
    fi
    if ! "$format" --version | grep -q 'version 14\.'; then
        echo "format: warning: $format is not clang-format 14, for which the rule is made" >&2
    fi
    cd "$here"
    if ! sources | xargs -d '\n' "$format" --style=file --dry-run --Werror; then
        echo "format: the lines above differ from the rule in .clang-format;" \
             "bash scripts/format.sh applies it" >&2
        return 1
    fi
}

# Adds the braces where a controlled statement has none, in every source the
# build compiles and in the game's headers they include.
addBraces()
{
    local runner tidy apply pattern missing
    runner="$(tool run-clang-tidy-14 run-clang-tidy)"
    tidy="$(tool clang-tidy-14 clang-tidy)"
    apply="$(tool clang-apply-replacements-14 clang-apply-replacements)"
    cmake -S "$here" -B "$build" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DBUILD_TESTING=ON \
        -DDALVO_BENCHMARKS=ON >/dev/null
    # Generated sources (moc files, resources) must exist before the sources can be read.
    cmake --build "$build" -j"$jobs"
    pattern="^$(printf '%s' "$here" | sed 's/[][\.*^$()+?{}|]/\\&/g')/($(IFS='|'; echo "${folders[*]}"))/"
    "$runner" -p "$build" -j "$jobs" -quiet \
        -clang-tidy-binary "$tidy" -clang-apply-replacements-binary "$apply" \
        -checks='-*,readability-braces-around-statements' -header-filter="$pattern" -fix "$pattern" \
        >"$build/format-braces.log" 2>&1 || {
        echo "format: clang-tidy failed; see $build/format-braces.log" >&2
        return 1
    }
    missing="$(cd "$here" && sources | grep '\.cpp$' | while read -r file; do
        grep -qF "\"$here/$file\"" "$build/compile_commands.json" || echo "$file"
    done)"
    if [ -n "$missing" ]; then
        echo "format: not compiled in $build, so left without the braces check:" $missing >&2
    fi
}

case "${1:-}" in
--check) check ;;
--list) sources ;;
"")
    addBraces
    cd "$here"
    sources | xargs -d '\n' -P "$jobs" -n 8 "$(tool clang-format-14 clang-format)" --style=file -i
    check
    ;;
*)
    echo "usage: scripts/format.sh [--check | --list]" >&2
    exit 2
    ;;
esac
