# Checks the Debian symbols file against a shared library (run with cmake -P): its first line
# names the library's SONAME, and it lists exactly the library's exports.
#   -DLIBRARY=libstack1.so.N -DNM=nm -DOBJDUMP=objdump -DSYMBOLS=debian/libstack1-1.symbols
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../support/run.cmake)

run(dump "${OBJDUMP}" -p "${LIBRARY}")
string(REGEX MATCH "SONAME +[^\n]+" soname "${dump}")
string(REGEX REPLACE "SONAME +" "" soname "${soname}")
file(STRINGS "${SYMBOLS}" lines)
list(GET lines 0 first)
if(NOT first STREQUAL "${soname} libstack1-1 #MINVER#")
    message(FATAL_ERROR "${SYMBOLS} begins '${first}', not with the SONAME ${soname}")
endif()

run(symbols "${NM}" -D --defined-only "${LIBRARY}")
string(REGEX MATCHALL "[^\n]+" exported "${symbols}")
list(TRANSFORM exported REPLACE "^.* " "")
list(SORT exported)
set(listed "${lines}")
list(FILTER listed INCLUDE REGEX "^ [a-z_0-9]+@Base ")
list(TRANSFORM listed REPLACE "^ ([a-z_0-9]+)@Base .*" "\\1")
list(SORT listed)
if(exported STREQUAL "")
    message(FATAL_ERROR "${LIBRARY} exports nothing")
endif()
if(NOT exported STREQUAL listed)
    message(FATAL_ERROR "${SYMBOLS} does not list exactly the library's exports:\n"
        "  listed   ${listed}\n  exported ${exported}")
endif()
list(LENGTH exported count)
message(STATUS "${SYMBOLS}: the ${count} exports of ${soname}")
