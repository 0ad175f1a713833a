# Debian packages, made with `cpack -G DEB` (the `deb` presets do it all) from a build for /usr
# with both libraries (STACK1_BUILD_BOTH_LIBRARIES, BUILD_SHARED_LIBS=ON):
#   libstack1-1    the shared library, libstack1.so.1, with a symbols file
#   libstack1-dev  headers, the libstack1.so link, the static library, the CMake package,
#                  stack1.pc and the manual pages of section 3
#   stack1         the program, linked against the shared library, and its manual page
# Each carries the license as its copyright file, and a changelog: files only a Debian package
# wants, added by CPack (cmake/debian/add-debian-files.cmake.in), not by install rules.
set(STACK1_DEB_MAINTAINER "The stack1 developers <stack1-maintainers@example.org>"
    CACHE STRING "Maintainer field of the Debian packages")

set(STACK1_DEB_COMPONENTS stack1_dev)
if(TARGET driver_stack1)
    list(APPEND STACK1_DEB_COMPONENTS stack1_program)
endif()
if(BUILD_SHARED_LIBS OR TARGET stack1_shared)
    list(PREPEND STACK1_DEB_COMPONENTS stack1_runtime)
endif()

configure_file(cmake/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
stack1_gzip(${PROJECT_BINARY_DIR}/debian/changelog ${PROJECT_BINARY_DIR}/debian/changelog.gz)
configure_file(cmake/debian/add-debian-files.cmake.in
    ${PROJECT_BINARY_DIR}/debian/add-debian-files.cmake @ONLY)

# Reproducible packages: every time stamp in them is that of the last commit, unless
# SOURCE_DATE_EPOCH is set when CPack runs.
set(STACK1_SOURCE_DATE_EPOCH "")
find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE STACK1_SOURCE_DATE_EPOCH
        OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE git_status ERROR_QUIET)
    if(NOT git_status EQUAL 0)
        set(STACK1_SOURCE_DATE_EPOCH "")
    endif()
endif()
file(WRITE ${PROJECT_BINARY_DIR}/debian/cpack-project-config.cmake
"if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT \"${STACK1_SOURCE_DATE_EPOCH}\" STREQUAL \"\")
    set(ENV{SOURCE_DATE_EPOCH} \"${STACK1_SOURCE_DATE_EPOCH}\")
endif()
")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/debian/cpack-project-config.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/debian/add-debian-files.cmake)

set(CPACK_PACKAGE_NAME stack1)
set(CPACK_PACKAGE_VENDOR "The stack1 developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Left at CPack's own default, which the DEB generator then does not put in front of each
# package's synopsis (the first line of its description below).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL ${STACK1_DEB_COMPONENTS})

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${STACK1_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)  # beside the symbols file, for older tools

set(about "stack1 keeps up to 100 signed 32-bit integers in last-in, first-out order in
one heap buffer allocated up front, behind a small C API usable from C and
C++: create, push, pop, is_empty and free, and silent companions that report
a full or empty stack through their result (size, is_full, peek, try_push,
try_pop, clear).")

set(CPACK_DEBIAN_STACK1_RUNTIME_PACKAGE_NAME libstack1-1)
set(CPACK_DEBIAN_STACK1_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_STACK1_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_STACK1_RUNTIME_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/cmake/debian/symbols ${PROJECT_SOURCE_DIR}/cmake/debian/triggers)
set(CPACK_DEBIAN_STACK1_RUNTIME_DESCRIPTION
"fixed-capacity LIFO stack of 100 int32 values - shared library
${about}
This package holds the shared library.")

set(CPACK_DEBIAN_STACK1_DEV_PACKAGE_NAME libstack1-dev)
set(CPACK_DEBIAN_STACK1_DEV_PACKAGE_SECTION libdevel)
# The archive calls malloc, free and printf from the C library and nothing else.
set(CPACK_DEBIAN_STACK1_DEV_PACKAGE_DEPENDS "libc6-dev | libc-dev")
set(CPACK_DEBIAN_STACK1_DEV_DESCRIPTION
"fixed-capacity LIFO stack of 100 int32 values - development files
${about}
This package holds the C header, the C++ class stack1::Stack (stack1.hpp),
the shared library's link, the static library, the CMake package
(find_package(stack1)), the pkg-config file and the manual pages.")

set(CPACK_DEBIAN_STACK1_PROGRAM_PACKAGE_NAME stack1)
set(CPACK_DEBIAN_STACK1_PROGRAM_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_STACK1_PROGRAM_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds libstack1.so.1 in the build; the dependency on its package is exact.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/src)
set(CPACK_DEBIAN_STACK1_PROGRAM_DESCRIPTION
"demonstration of a fixed-capacity stack of integers
driver_stack1 runs a fixed script of pushes and pops against one stack of
signed 32-bit integers and prints a 14-line transcript of every step. It
takes no input and ignores its arguments.")

include(CPack)
# The library package comes first: the others depend on exactly its version.
cpack_add_component(stack1_runtime)
cpack_add_component(stack1_dev DEPENDS stack1_runtime)
cpack_add_component(stack1_program DEPENDS stack1_runtime)
