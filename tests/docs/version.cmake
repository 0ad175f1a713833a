# Checks that everything that states the version states VERSION, the header's (run with cmake -P):
# the manual pages as built, the CMake package's version file, stack1.pc, the newest release of
# NEWS.md and the Debian changelog's newest entry; and every line of the tree's pages, comments,
# scripts and packaging: none names a past release (one that NEWS.md lists before VERSION) but
# the lines of history below, so that a line a release left behind is named, with its file and
# number. The pages for users name no version that NEWS.md does not. Between releases NEWS.md's
# newest heading is the coming release, "## x.y.z (unreleased)", above VERSION's, and the header
# keeps VERSION until the release is made; lines may name the coming version (a function added
# meanwhile comes in it), and so may the symbols file, whose every version is one NEWS.md names.
#   -DVERSION=x.y.z -DSOURCE_DIR=<stack1> -DBINARY_DIR=<build tree>
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/text.cmake)

set(wrong "")
# expect(FILE REGEX WHAT): FILE holds a match of REGEX, which states the version as WHAT says.
function(expect file regex what)
    if(NOT EXISTS "${file}")
        set(wrong "${wrong}\n  ${file}: missing" PARENT_SCOPE)
        return()
    endif()
    file(READ "${file}" text)
    string(REPLACE "." "\\." version_regex "${VERSION}")
    string(REPLACE "@V@" "${version_regex}" regex "${regex}")
    if(NOT text MATCHES "${regex}")
        set(wrong "${wrong}\n  ${file}: ${what} is not ${VERSION}" PARENT_SCOPE)
    endif()
endfunction()

file(GLOB pages "${SOURCE_DIR}/docs/man3/*.3" "${SOURCE_DIR}/docs/*.1")
set(checked 0)
foreach(page IN LISTS pages)
    file(STRINGS "${page}" title REGEX "^\\.TH ")
    if(title STREQUAL "")
        continue()  # a page that is a .so link to another
    endif()
    get_filename_component(name "${page}" NAME)
    get_filename_component(ext "${page}" LAST_EXT)
    string(REGEX REPLACE "^\\.([0-9])$" "man\\1" section "${ext}")
    expect("${BINARY_DIR}/man/${section}/${name}" "\n?\\.TH [^\n]* \"stack1 @V@\"" "the .TH line")
    math(EXPR checked "${checked} + 1")
endforeach()
if(checked EQUAL 0)
    message(FATAL_ERROR "no manual page found in ${SOURCE_DIR}/docs")
endif()
expect("${BINARY_DIR}/man/man3/stack1_version.3" "\n\\.BR @V@ \\.\n" "the example version")
expect("${BINARY_DIR}/stack1ConfigVersion.cmake" "set\\(PACKAGE_VERSION \"@V@\"\\)"
    "PACKAGE_VERSION")
expect("${BINARY_DIR}/stack1.pc" "\nVersion: @V@\n" "Version")
# NEWS.md's headings, newest first: "## x.y.z (date)" for a release, and, between releases, the
# coming one, "## x.y.z (unreleased)", first and only there. The newest release is VERSION.
file(READ "${SOURCE_DIR}/NEWS.md" news)
string(REGEX MATCHALL "\n## [^\n]*" headings "\n${news}")
list(TRANSFORM headings REPLACE "^\n## " "")
set(releases "")
set(coming "")
set(position 0)
foreach(heading IN LISTS headings)
    if(heading MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+) \\(unreleased\\)$" AND position EQUAL 0)
        set(coming "${CMAKE_MATCH_1}")
    elseif(heading MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+) \\([0-9]+-[0-9]+-[0-9]+\\)$")
        list(APPEND releases "${CMAKE_MATCH_1}")
    else()
        string(APPEND wrong "\n  NEWS.md: the heading '## ${heading}' is neither '## x.y.z (date)' "
            "nor, first, '## x.y.z (unreleased)'")
    endif()
    math(EXPR position "${position} + 1")
endforeach()
list(GET releases 0 newest_release)
if(NOT newest_release STREQUAL VERSION)
    string(APPEND wrong "\n  NEWS.md: the newest release is ${newest_release}, not ${VERSION}")
endif()
if(NOT coming STREQUAL "" AND NOT coming VERSION_GREATER VERSION)
    string(APPEND wrong "\n  NEWS.md: the coming release, ${coming}, is not after ${VERSION}")
endif()
list(REMOVE_ITEM releases "${VERSION}")
# The symbols file dates each function by a release that NEWS.md names, or by the coming one.
file(STRINGS "${SOURCE_DIR}/debian/libstack1-1.symbols" symbols REGEX "^ [^ ]+@Base ")
foreach(symbol IN LISTS symbols)
    string(REGEX REPLACE "^ ([^ ]+)@Base ([^ ]+).*" "\\1;\\2" symbol "${symbol}")
    list(GET symbol 0 name)
    list(GET symbol 1 at)
    if(NOT at IN_LIST releases AND NOT at STREQUAL VERSION AND NOT at STREQUAL coming)
        string(APPEND wrong "\n  debian/libstack1-1.symbols: ${name} at ${at}, which is neither "
            "a release in NEWS.md nor the coming one (${coming})")
    endif()
endforeach()
# The Debian changelog's newest entry packages this version, at some Debian revision.
expect("${SOURCE_DIR}/debian/changelog" "^stack1 \\(@V@-[0-9][^)]*\\) " "the newest entry")

# The lines that name a past release on purpose, as history that no release changes: a file, and
# the piece of one of its lines that does. Each must still be found.
set(history
    ".ci/gates/debian.sh|at a version from 1.1.0 on"
    ".ci/gates/debian.sh|what 1.1.0 had"
    ".ci/gates/debian.sh|libstack1-1 (>= 1.1.0)"
    ".ci/gates/debian.sh|libstack1-1 (>= 1.3.0)"
    ".ci/gates/debian/checks.sh|first=1.1.0"
    ".ci/gates/debian/checks.sh|from 1.1.0 on"
    ".ci/gates/debian/checks.sh|that 1.1.0 had"
    ".ci/gates/debian/checks.sh|libstack1-1 (>= 1.1.0)"
    ".ci/gates/debian/roots.sh|came in 1.3.0"
    ".ci/gates/debian/roots.sh|libstack1-1 (>= 1.3.0)"
    "README.md|(new in 1.3.0)"
    "bench/NOTES.md|The reading of the 1.3.0 page"
    "bench/NOTES.md|the 1.3.0 notes below"
    "bench/NOTES.md|The page as it stood at 1.3.0"
    "docs/performance.md|was last measured at 1.3.0"
    "docs/install.md|`libstack1-1 (>= 1.1.0)`"
    "docs/install.md|`libstack1-1 (>= 1.3.0)`"
    "docs/install.md|came in 1.3.0"
    "docs/install.md|first in `libstack1.so.1` in 1.1.0"
    "docs/man3/stack_copy.3|came in stack1 1.4.0"
    "docs/man3/stack_peek_at.3|came in stack1 1.3.0")
# The files read: every text the tree keeps but the records of past releases (NEWS.md, the
# Debian changelog, the symbols file's first version of each function) and this file.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/.ci/*" "${SOURCE_DIR}/bench/*" "${SOURCE_DIR}/cmake/*" "${SOURCE_DIR}/docs/*"
    "${SOURCE_DIR}/examples/*" "${SOURCE_DIR}/fuzz/*" "${SOURCE_DIR}/proof/*"
    "${SOURCE_DIR}/src/*" "${SOURCE_DIR}/tests/*")
file(GLOB top LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.md"
    "${SOURCE_DIR}/CMakeLists.txt" "${SOURCE_DIR}/CMakePresets.json" "${SOURCE_DIR}/LICENSE"
    "${SOURCE_DIR}/*.cfg" "${SOURCE_DIR}/.clang-*" "${SOURCE_DIR}/.editorconfig"
    "${SOURCE_DIR}/.gitignore" "${SOURCE_DIR}/debian/*" "${SOURCE_DIR}/debian/source/*"
    "${SOURCE_DIR}/debian/tests/*")
list(APPEND files ${top})
list(FILTER files EXCLUDE REGEX "^(NEWS\\.md|debian/changelog|debian/libstack1-1\\.symbols|\
tests/docs/version\\.cmake|fuzz/corpus/.*)$")
list(SORT files)
set(user_pages README.md CONTRIBUTING.md docs/install.md docs/platforms.md)
set(history_found "")
set(version_regex "[0-9]+\\.[0-9]+\\.[0-9]+")
set(lines_read 0)
foreach(file IN LISTS files)
    file(READ "${SOURCE_DIR}/${file}" text)
    if(NOT text MATCHES "${version_regex}")
        continue()
    endif()
    # A semicolon would split CMake's lists, and a bracket keep them whole: they stand aside
    # while the lines are read.
    escaped("${text}" text)
    string(REGEX MATCHALL "[^\n]*\n" lines "${text}\n")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "${version_regex}")
            continue()
        endif()
        math(EXPR lines_read "${lines_read} + 1")
        string(REGEX REPLACE "\n$" "" line "${line}")
        # The pieces of history on this line stand aside.
        set(rest "${line}")
        foreach(entry IN LISTS history)
            string(FIND "${entry}" "|" bar)
            string(SUBSTRING "${entry}" 0 ${bar} entry_file)
            math(EXPR bar "${bar} + 1")
            string(SUBSTRING "${entry}" ${bar} -1 piece)
            string(FIND "${rest}" "${piece}" at)
            if(entry_file STREQUAL file AND NOT at EQUAL -1)
                string(REPLACE "${piece}" "" rest "${rest}")
                list(APPEND history_found "${entry}")
            endif()
        endforeach()
        # Dotted numbers of three parts, not part of a longer one such as an address.
        string(REGEX MATCHALL "[0-9]+(\\.[0-9]+)+" numbers "${rest}")
        foreach(named IN LISTS numbers)
            if(NOT named MATCHES "^${version_regex}$" OR named STREQUAL VERSION
                    OR named STREQUAL coming)
                continue()
            endif()
            shown("${line}" shown)
            if(named IN_LIST releases)
                string(APPEND wrong "\n  ${file}:${number}: names ${named}, a past release:\n"
                    "    ${shown}")
            elseif(file IN_LIST user_pages)
                string(APPEND wrong "\n  ${file}:${number}: names ${named}, which NEWS.md does "
                    "not:\n    ${shown}")
            endif()
        endforeach()
    endforeach()
endforeach()
foreach(entry IN LISTS history)
    if(NOT entry IN_LIST history_found)
        string(APPEND wrong "\n  no line holds this piece of history: ${entry}")
    endif()
endforeach()

if(NOT wrong STREQUAL "")
    message(FATAL_ERROR "these do not state the header's version, ${VERSION}:${wrong}")
endif()
list(LENGTH files count)
message(STATUS "${checked} manual pages, the CMake package, stack1.pc, NEWS.md, the changelog and "
    "${lines_read} lines that name a version, in ${count} files: ${VERSION}")
