# about: clang-format on every C and C++ source; shellcheck on every shell script; shell and CMake
# about: lines at most 100 columns; commit subjects within the limit CONTRIBUTING.md states
# needs: git clang-format shellcheck
# tier: quick
# shellcheck shell=bash

gate() {
    local files scripts
    files=$(git ls-files '*.cpp' '*.hpp' '*.h' '*.c')
    some "C or C++ sources" "$files"
    mapfile -t files <<<"$files"
    clang-format --dry-run -Werror "${files[@]}"
    echo "clang-format: ${#files[@]} files"

    # Every shell script: by name, and by a shell on its first line.
    scripts=$(git ls-files '*.sh' .ci/run; git grep -lE '^#!/(usr/)?bin/(env )?(ba)?sh' -- ':!*.sh')
    scripts=$(sort -u <<<"$scripts")
    some "shell scripts" "$scripts"
    mapfile -t scripts <<<"$scripts"
    shellcheck --external-sources "${scripts[@]}"
    echo "shellcheck: ${#scripts[@]} scripts"

    # Shell and CMake lines are at most 100 columns, as .editorconfig says (clang-format holds the
    # C and C++ sources to it). bench/run.sh is left out until its lines are wrapped.
    local wide long status=0
    wide=$(git ls-files '*CMakeLists.txt' '*.cmake' '*.cmake.in'; printf '%s\n' "${scripts[@]}")
    mapfile -t wide < <(grep -vx bench/run.sh <<<"$wide")
    long=$(LC_ALL=C.UTF-8 grep -HnE '^.{101}' "${wide[@]}") || status=$?
    ((status <= 1))  # grep read every file
    none "shell and CMake lines longer than 100 columns" "$long"
    echo "line length: ${#wide[@]} shell and CMake files, none over 100 columns"

    # Commit subjects are at most as long as CONTRIBUTING.md's gate section says, in every commit
    # after the one named; the history up to it stays as it was written.
    subjects_within b8efa5d3a72733af556238a05d1b79b6fed02ec6
}
