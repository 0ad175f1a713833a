# Installs the header, the library, the program, the license, a relocatable CMake package
# (stack1::stack1) and a relocatable stack1.pc, all under whatever prefix
# `cmake --install --prefix` is given.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(STACK1_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/stack1)
set(STACK1_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# Components: `dev` (the library, header and packages), `program`, and `license`.
install(TARGETS stack1 EXPORT stack1Targets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT dev
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# A plain file rather than a header file set: CMake 3.25 writes an absolute file-set folder into
# the package behind the install prefix.
install(FILES src/stack1.h src/stack1.hpp DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT dev)
install(TARGETS driver_stack1 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT license)
if(BUILD_SHARED_LIBS AND UNIX AND NOT APPLE)
    # An installed program finds a shared libstack1 through a run path relative to itself, so the
    # prefix can move. Either folder may be given as an absolute path; the run path stays
    # relative to the program. A static build has no run path at all, so nothing is searched for
    # at start-up.
    file(RELATIVE_PATH bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
    set_target_properties(driver_stack1 PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_lib}")
endif()

install(EXPORT stack1Targets NAMESPACE stack1:: DESTINATION ${STACK1_CMAKE_DIR} COMPONENT dev)
configure_package_config_file(cmake/stack1Config.cmake.in
    ${PROJECT_BINARY_DIR}/stack1Config.cmake INSTALL_DESTINATION ${STACK1_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/stack1ConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/stack1Config.cmake ${PROJECT_BINARY_DIR}/stack1ConfigVersion.cmake
    DESTINATION ${STACK1_CMAKE_DIR} COMPONENT dev)

# The .pc file finds the prefix from its own place, so it stays right after --prefix. A folder
# given as an absolute path is written as it stands, and then the prefix is the configured one.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    set(STACK1_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
    set(STACK1_PC_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
else()
    file(RELATIVE_PATH pc_to_prefix /${STACK1_PC_DIR} /)
    string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
    set(STACK1_PC_PREFIX "\${pcfiledir}/${pc_to_prefix}")
    set(STACK1_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()
if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
    set(STACK1_PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
else()
    set(STACK1_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
set(STACK1_PC_CFLAGS "")
if(BUILD_SHARED_LIBS)
    set(STACK1_PC_CFLAGS " -DSTACK1_SHARED")
endif()
configure_file(cmake/stack1.pc.in ${PROJECT_BINARY_DIR}/stack1.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/stack1.pc DESTINATION ${STACK1_PC_DIR} COMPONENT dev)
