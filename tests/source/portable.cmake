# Checks that the shipped code is portable (run with cmake -P): every file in SOURCE_DIR/src
# includes the C and C++ standard headers and the project's own, and nothing else.
#   -DSOURCE_DIR=<stack1>
cmake_minimum_required(VERSION 3.25)

set(allowed assert.h ctype.h errno.h float.h inttypes.h limits.h locale.h math.h setjmp.h
    signal.h stdarg.h stdbool.h stddef.h stdint.h stdio.h stdlib.h string.h time.h wchar.h
    wctype.h algorithm array atomic bitset cassert cctype cerrno cfloat cinttypes climits
    clocale cmath compare csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime
    cwchar cwctype exception functional initializer_list iterator limits memory new
    optional ranges string string_view tuple type_traits utility variant vector version
    stack1.h stack1.hpp)

file(GLOB files "${SOURCE_DIR}/src/*")
list(FILTER files EXCLUDE REGEX "/CMakeLists\\.txt$")
if(files STREQUAL "")
    message(FATAL_ERROR "no files found in ${SOURCE_DIR}/src")
endif()
set(included "")
set(bad "")
foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" header
            "${line}")
        list(APPEND included "${header}")
        if(NOT header IN_LIST allowed)
            list(APPEND bad "${header}")
        endif()
    endforeach()
endforeach()
if(included STREQUAL "")
    message(FATAL_ERROR "no #include lines found in ${SOURCE_DIR}/src")
endif()
if(NOT bad STREQUAL "")
    message(FATAL_ERROR "src/ includes headers outside the standard library and the project: "
        "${bad}")
endif()
list(LENGTH included count)
message(STATUS "src/: ${count} includes, each of a standard or project header")
