# Checks that everything that states the version states VERSION, the header's (run with cmake -P):
# the manual pages as built, the CMake package's version file, stack1.pc, the newest entry of
# NEWS.md and of the Debian changelog, and the pages: they name no release NEWS.md does not, and
# where they state the current one (a package's exact dependency, the library's file name, the
# example of stack1_version()), it is VERSION.
#   -DVERSION=x.y.z -DSOURCE_DIR=<stack1> -DBINARY_DIR=<build tree>
cmake_minimum_required(VERSION 3.25)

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
# The newest release comes first in NEWS.md, under a heading "## x.y.z (date)".
expect("${SOURCE_DIR}/NEWS.md" "^# [^\n]*\n+## @V@ " "the newest entry")
# The Debian changelog's newest entry packages this version, at some Debian revision.
expect("${SOURCE_DIR}/debian/changelog" "^stack1 \\(@V@-[0-9][^)]*\\) " "the newest entry")

file(READ "${SOURCE_DIR}/NEWS.md" news)
string(REGEX MATCHALL "\n## [0-9]+\\.[0-9]+\\.[0-9]+ " releases "${news}")
list(TRANSFORM releases REPLACE "[\n# ]" "")
foreach(page README.md CONTRIBUTING.md docs/install.md docs/platforms.md)
    file(READ "${SOURCE_DIR}/${page}" text)
    string(REGEX MATCHALL "[0-9]+\\.[0-9]+\\.[0-9]+" named "${text}")
    foreach(version IN LISTS named)
        if(NOT version IN_LIST releases)
            set(wrong "${wrong}\n  ${page}: names ${version}, which NEWS.md does not")
        endif()
    endforeach()
    string(REGEX MATCHALL "\\(= [0-9.]+\\)|libstack1\\.so\\.[0-9.]*[0-9]|such as `\"[0-9.]+\"`"
        current "${text}")
    foreach(statement IN LISTS current)
        string(REGEX REPLACE "^[^0-9]*[0-9]+\\.so\\." "" stated "${statement}")
        string(REGEX REPLACE "^[^0-9]*([0-9.]*[0-9]).*" "\\1" stated "${stated}")
        if(stated MATCHES "\\..*\\." AND NOT stated STREQUAL VERSION)
            set(wrong "${wrong}\n  ${page}: '${statement}' is not ${VERSION}")
        endif()
    endforeach()
endforeach()

if(NOT wrong STREQUAL "")
    message(FATAL_ERROR "these do not state the header's version:${wrong}")
endif()
message(STATUS "${checked} manual pages, the CMake package, stack1.pc, NEWS.md: ${VERSION}")
