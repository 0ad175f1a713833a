# Installs everything a user of stack1 needs, under whatever prefix `cmake --install --prefix`
# is given: the library (or both kinds), the headers, a relocatable CMake package
# (stack1::stack1) and stack1.pc, the program, the manual pages and the license. Components,
# each a part of exactly that set, prefixed so as not to clash with a vendoring project's:
#   stack1_runtime   the shared library (libstack1.so.1 and its file, or the DLL)
#   stack1_program   driver_stack1 and its manual page
#   stack1_dev       headers, the libstack1.so link or import library, the static library, the
#                    CMake package, stack1.pc and the manual pages of section 3
#   stack1_license   LICENSE
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(STACK1_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/stack1)
set(STACK1_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
# stack1's own folder, never CMAKE_INSTALL_DOCDIR: GNUInstallDirs caches that one under the name
# of whichever project included it first, which for a vendored stack1 is its parent.
set(STACK1_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/stack1)

install(TARGETS ${STACK1_LIBRARIES} EXPORT stack1Targets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT stack1_runtime
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT stack1_runtime
        NAMELINK_COMPONENT stack1_dev
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT stack1_dev
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# Plain files rather than a header file set: CMake 3.25 writes an absolute file-set folder into
# the package behind the install prefix.
install(FILES src/stack1.h src/stack1.hpp DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    COMPONENT stack1_dev)
install(FILES LICENSE DESTINATION ${STACK1_DOC_DIR} COMPONENT stack1_license)

# Manual pages, compressed as distributions ship them (gzip -9, with no name or time inside).
# The pages state the version as @PROJECT_VERSION@, which is filled in here: a plain copy of each
# page lies beside its compressed one in the build tree.
function(stack1_gzip input output)
    find_program(GZIP_COMMAND gzip REQUIRED)
    get_filename_component(folder ${output} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    string(REGEX REPLACE "\\.gz$" "" plain ${output})
    if(NOT input STREQUAL plain)
        configure_file(${input} ${plain} @ONLY)
    endif()
    execute_process(COMMAND ${GZIP_COMMAND} -9nc ${plain} OUTPUT_FILE ${output}
        COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${input})
endfunction()
file(GLOB man3_pages ${PROJECT_SOURCE_DIR}/docs/man3/*.3)
list(SORT man3_pages)
foreach(page IN LISTS man3_pages)
    get_filename_component(name ${page} NAME)
    stack1_gzip(${page} ${PROJECT_BINARY_DIR}/man/man3/${name}.gz)
    install(FILES ${PROJECT_BINARY_DIR}/man/man3/${name}.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man3 COMPONENT stack1_dev)
endforeach()
# The C++ class's page is stack1.hpp.3, a name that every file system of a checkout takes; man
# finds it as stack1::Stack by a .so link of that name, made here. Not for Windows, whose file
# systems refuse a colon in a name.
if(NOT WIN32)
    set(cxx_link ${PROJECT_BINARY_DIR}/man/man3/stack1::Stack.3)
    file(CONFIGURE OUTPUT ${cxx_link} CONTENT ".so man3/stack1.hpp.3\n")
    stack1_gzip(${cxx_link} ${cxx_link}.gz)
    install(FILES ${cxx_link}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man3 COMPONENT stack1_dev)
endif()

if(TARGET driver_stack1)
    install(TARGETS driver_stack1 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        COMPONENT stack1_program)
    stack1_gzip(${PROJECT_SOURCE_DIR}/docs/driver_stack1.1
        ${PROJECT_BINARY_DIR}/man/man1/driver_stack1.1.gz)
    install(FILES ${PROJECT_BINARY_DIR}/man/man1/driver_stack1.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT stack1_program)
    # An installed program finds a shared libstack1 through a run path relative to itself, so
    # the prefix can move; not in a folder the dynamic linker searches anyway, such as /usr's.
    # Either folder may be given as an absolute path; the run path stays relative. A static
    # build has no run path at all, so nothing is searched for at start-up.
    if(BUILD_SHARED_LIBS AND UNIX AND NOT APPLE AND NOT CMAKE_INSTALL_FULL_LIBDIR IN_LIST
            CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
        file(RELATIVE_PATH bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
        set_target_properties(driver_stack1 PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_lib}")
    endif()
endif()

install(EXPORT stack1Targets NAMESPACE stack1:: DESTINATION ${STACK1_CMAKE_DIR}
    COMPONENT stack1_dev)
configure_package_config_file(cmake/stack1Config.cmake.in
    ${PROJECT_BINARY_DIR}/stack1Config.cmake INSTALL_DESTINATION ${STACK1_CMAKE_DIR})
# Not ARCH_INDEPENDENT: a caller of another word size must not take this package.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/stack1ConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/stack1Config.cmake
    ${PROJECT_BINARY_DIR}/stack1ConfigVersion.cmake DESTINATION ${STACK1_CMAKE_DIR}
    COMPONENT stack1_dev)

# The .pc file finds the prefix from its own place, so it stays right after --prefix. An install
# for /usr, which is reached through DESTDIR and never moved, names the prefix as it is instead,
# so that pkg-config recognises the system folders and leaves them out. A folder given as an
# absolute path is written as it stands, and then the prefix is the configured one. With both
# libraries installed, the linker takes libstack1.so, and the archive for a static link
# (pkg-config --static, cc -static).
set(pc_relocatable ON)
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(pc_relocatable OFF)
endif()
option(STACK1_PC_RELOCATABLE
    "stack1.pc finds the prefix from its own folder (default: off for /usr)" ${pc_relocatable})
set(STACK1_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    set(STACK1_PC_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
else()
    set(STACK1_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
    if(STACK1_PC_RELOCATABLE)
        file(RELATIVE_PATH pc_to_prefix /${STACK1_PC_DIR} /)
        string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
        set(STACK1_PC_PREFIX "\${pcfiledir}/${pc_to_prefix}")
    endif()
endif()
if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
    set(STACK1_PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
else()
    set(STACK1_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
set(STACK1_PC_CFLAGS "")
if(BUILD_SHARED_LIBS AND WIN32)
    set(STACK1_PC_CFLAGS " -DSTACK1_SHARED")  # dllimport
endif()
configure_file(cmake/stack1.pc.in ${PROJECT_BINARY_DIR}/stack1.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/stack1.pc DESTINATION ${STACK1_PC_DIR} COMPONENT stack1_dev)
