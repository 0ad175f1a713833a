# about: clang-format on every C and C++ source; shellcheck on every shell script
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
}
