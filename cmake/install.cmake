# Installs the header, the library, the program, a relocatable CMake package (stack1::stack1)
# and a relocatable stack1.pc, all under whatever prefix `cmake --install --prefix` is given.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(STACK1_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/stack1)
set(STACK1_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS stack1 EXPORT stack1Targets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS driver_stack1 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(BUILD_SHARED_LIBS AND UNIX AND NOT APPLE)
    # An installed program finds a shared libstack1 beside it, wherever the prefix is. A static
    # build has no run path at all, so nothing is searched for at start-up.
    file(RELATIVE_PATH bin_to_lib /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
    set_target_properties(driver_stack1 PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_lib}")
endif()

install(EXPORT stack1Targets NAMESPACE stack1:: DESTINATION ${STACK1_CMAKE_DIR})
configure_package_config_file(cmake/stack1Config.cmake.in
    ${PROJECT_BINARY_DIR}/stack1Config.cmake INSTALL_DESTINATION ${STACK1_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/stack1ConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/stack1Config.cmake ${PROJECT_BINARY_DIR}/stack1ConfigVersion.cmake
    DESTINATION ${STACK1_CMAKE_DIR})

# The .pc file finds the prefix from its own place, so it stays right after --prefix.
file(RELATIVE_PATH STACK1_PC_RELATIVE_PREFIX /${STACK1_PC_DIR} /)
string(REGEX REPLACE "/$" "" STACK1_PC_RELATIVE_PREFIX "${STACK1_PC_RELATIVE_PREFIX}")
set(STACK1_PC_CFLAGS "")
if(BUILD_SHARED_LIBS)
    set(STACK1_PC_CFLAGS " -DSTACK1_SHARED")
endif()
configure_file(cmake/stack1.pc.in ${PROJECT_BINARY_DIR}/stack1.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/stack1.pc DESTINATION ${STACK1_PC_DIR})
