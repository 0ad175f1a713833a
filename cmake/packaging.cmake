# Debian packages from a static build, made with `cpack -G DEB` (the `deb` presets do it all):
#   libstack1-dev  the header, the static library, the CMake package and stack1.pc
#   stack1         the program and its manual page
# Each carries the license as its copyright file and a changelog. Configure with
# CMAKE_INSTALL_PREFIX=/usr so that GNUInstallDirs picks the multiarch library folder.
set(STACK1_DEB_MAINTAINER "The stack1 developers <stack1-maintainers@example.org>"
    CACHE STRING "Maintainer field of the Debian packages")

set(deb_dev libstack1-dev)
set(deb_program stack1)

# Compressed the way Debian wants it: gzip -9, with no name or time stamp inside.
function(stack1_gzip input output)
    find_program(GZIP_COMMAND gzip REQUIRED)
    execute_process(COMMAND ${GZIP_COMMAND} -9nc ${input} OUTPUT_FILE ${output}
        COMMAND_ERROR_IS_FATAL ANY)
endfunction()

configure_file(cmake/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
stack1_gzip(${PROJECT_BINARY_DIR}/debian/changelog ${PROJECT_BINARY_DIR}/debian/changelog.gz)
stack1_gzip(${PROJECT_SOURCE_DIR}/docs/driver_stack1.1 ${PROJECT_BINARY_DIR}/driver_stack1.1.gz)

# Only in the packages: a plain install has the LICENSE file of the `license` component instead.
install(FILES ${PROJECT_BINARY_DIR}/driver_stack1.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program EXCLUDE_FROM_ALL)
foreach(component dev program)
    install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${deb_${component}}
        RENAME copyright COMPONENT ${component} EXCLUDE_FROM_ALL)
    install(FILES ${PROJECT_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${deb_${component}}
        COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

set(CPACK_PACKAGE_NAME stack1)
set(CPACK_PACKAGE_VENDOR "The stack1 developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Left at CPack's own default, which the DEB generator then does not put in front of each
# package's synopsis (the first line of its description below).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL dev program)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${STACK1_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_DEV_PACKAGE_NAME ${deb_dev})
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# The archive calls malloc, free and printf from the C library and nothing else.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libc6-dev | libc-dev")
set(CPACK_DEBIAN_DEV_DESCRIPTION
"fixed-capacity LIFO stack of 100 int32 values - development files
stack1 keeps up to 100 signed 32-bit integers in last-in, first-out order in
one heap buffer allocated up front, behind a small C API usable from C and
C++: create, push, pop, is_empty and free, and silent companions that report
a full or empty stack through their result (size, is_full, peek, try_push,
try_pop, clear).
This package holds the C header, the C++ class stack1::Stack (stack1.hpp),
the static library, the CMake package (find_package(stack1)) and the
pkg-config file.")

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME ${deb_program})
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
"demonstration of a fixed-capacity stack of integers
driver_stack1 runs a fixed script of pushes and pops against one stack of
signed 32-bit integers and prints a 14-line transcript of every step. It
takes no input and ignores its arguments.")

include(CPack)
