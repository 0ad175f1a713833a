# What the checks of the tree's text share (include()d by them): holding text in CMake's lists,
# reading a section of a manual page as the text it prints, and reading a Markdown table.
#
# Text is held escaped: ";", "[" and "]" are <sc>, <lb> and <rb>, so that CMake's lists neither
# split at the first nor group at the others. shown() turns text back for a message.

function(escaped text out)
    string(REPLACE ";" "<sc>" text "${text}")
    string(REPLACE "[" "<lb>" text "${text}")
    string(REPLACE "]" "<rb>" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(shown text out)
    string(REPLACE "<sc>" ";" text "${text}")
    string(REPLACE "<lb>" "[" text "${text}")
    string(REPLACE "<rb>" "]" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# squeezed(TEXT OUT): runs of white space as one space, none at either end.
function(squeezed text out)
    string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
    string(STRIP "${text}" text)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# plain(TEXT OUT): a statement as the checks compare it: quotes and backticks dropped, a function
# named as stack_pop whether written stack_pop(), stack_pop(3) or `stack_pop`.
function(plain text out)
    string(REGEX REPLACE "[\"`]" "" text "${text}")
    string(REGEX REPLACE "([A-Za-z0-9_]+)\\(([0-9])?\\)" "\\1" text "${text}")
    squeezed("${text}" text)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# ---- Manual pages.
# page_section(SOURCE NAME OUT): the roff source of section NAME, empty where there is none.
function(page_section source name out)
    set(body "")
    if(source MATCHES "\n\\.SH \"?${name}\"?\n(.*)$")
        string(REGEX REPLACE "\n\\.SH .*$" "" body "${CMAKE_MATCH_1}")
    endif()
    set(${out} "${body}" PARENT_SCOPE)
endfunction()

# roff_lines(SOURCE OUT): the text that SOURCE prints, one list element per input line: a font
# macro's words as they print (.B and .I joined by spaces; .BR, .IR and the other alternating
# ones by nothing), the escapes for fonts, hyphens and spaces resolved; any other request is an
# empty element.
function(roff_lines source out)
    string(REPLACE "\n" ";" lines "${source}")
    set(printed "")
    foreach(line IN LISTS lines)
        # One MATCHES to an if: a second one, even a false one, clears CMAKE_MATCH_n.
        if(line MATCHES "^\\.(B|I|SM|SB|BI|BR|IB|IR|RB|RI) (.*)$")
            set(macro "${CMAKE_MATCH_1}")
            string(REGEX MATCHALL "\"[^\"]*\"|[^ \"]+" words "${CMAKE_MATCH_2}")
            list(TRANSFORM words REPLACE "^\"(.*)\"$" "\\1")
            set(glue "")
            if(macro MATCHES "^(B|I|SM|SB)$")
                set(glue " ")
            endif()
            list(JOIN words "${glue}" line)
        elseif(line MATCHES "^[.']")
            set(line "")
        endif()
        string(REGEX REPLACE "\\\\f([BIRP]|\\(..)" "" line "${line}")
        string(REPLACE "\\-" "-" line "${line}")
        string(REPLACE "\\ " " " line "${line}")
        string(REPLACE "\\&" "" line "${line}")
        string(REPLACE "\\(aq" "'" line "${line}")
        string(REPLACE "\\e" "\\" line "${line}")
        list(APPEND printed "${line}")
    endforeach()
    set(${out} "${printed}" PARENT_SCOPE)
endfunction()

# ---- Markdown.
# table_rows(TEXT HEADING OUT): the rows of the table in TEXT (escaped) whose heading row is
# HEADING, such as "| Status | Meaning |", each row a list element; OUT is NOTFOUND without one.
function(table_rows text heading out)
    string(REPLACE "|" "\\|" heading "${heading}")
    set(rows NOTFOUND)
    if(text MATCHES "\n${heading}\n\\|[-|]+\\|\n(.*)$")
        string(REGEX REPLACE "\n[^|].*$" "" rows "${CMAKE_MATCH_1}")
        string(REPLACE "\n" ";" rows "${rows}")
    endif()
    set(${out} "${rows}" PARENT_SCOPE)
endfunction()
