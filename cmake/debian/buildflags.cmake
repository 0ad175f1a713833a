# Debian's compiler and linker flags for the packaged build, as dpkg-buildflags gives them with
# every hardening feature on (bindnow, fortify, PIE, relro, the stack protector). They come
# before the build type's own flags. CMake reads no CPPFLAGS, so those go with the compile flags.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
function(stack1_buildflags name output)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${name}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${output} "${flags}" PARENT_SCOPE)
endfunction()
stack1_buildflags(CPPFLAGS cppflags)
stack1_buildflags(CFLAGS cflags)
stack1_buildflags(CXXFLAGS cxxflags)
stack1_buildflags(LDFLAGS ldflags)
# dpkg-buildflags maps the source folder away; the build folder goes the same way, so that two
# builds of one commit in two folders give the same bytes (its path reaches the debug
# information, and the build ID that stays after stripping is a hash over it).
set(build_map "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
string(APPEND CMAKE_C_FLAGS " ${cppflags} ${cflags} ${build_map}")
string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags} ${build_map}")
foreach(kind EXE SHARED MODULE)
    string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${ldflags}")
endforeach()
message(STATUS "stack1: dpkg-buildflags: ${cppflags} ${cxxflags} ${build_map} | ${ldflags}")
