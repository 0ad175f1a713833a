# What the checks of the tree's text share (include()d by them): holding text in CMake's lists,
# and, for the checks of the pages against the headers, reading a header's contract and its
# declarations, reading a manual page as plain text, and normalizing both alike.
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

# declared(TEXT OUT): a declaration as the checks compare it: squeezed, and no space inside its
# parentheses' ends, wherever a line was broken.
function(declared text out)
    squeezed("${text}" text)
    string(REPLACE "( " "(" text "${text}")
    string(REPLACE " )" ")" text "${text}")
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

# sentences(TEXT OUT): TEXT, plain, as a list of its sentences, each without its full stop.
function(sentences text out)
    plain("${text}" text)
    string(REGEX REPLACE "\\.$" "" text "${text}")
    string(REGEX REPLACE "\\. " ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# ---- The C header: per function, its prototype, its Requires: clauses and its failure cases.
# c_contracts(HEADER): sets, in the caller's scope, c_functions (the names the header declares,
# in order) and, for each function F: F_prototype (as a page shows it: white space squeezed,
# STACK1_API, STACK1_INLINABLE and STACK1_NODISCARD dropped), F_requires (the clauses of its
# "Requires:" sentence) and F_when (its "When CASE, CONSEQUENCE." sentences, each as
# CASE<then>CONSEQUENCE), all plain. A declaration's contract is the comment right above it.
function(c_contracts header)
    file(READ "${header}" text)
    escaped("${text}" text)
    set(comment "/\\*(([^*]|\\*[^/])*)\\*/\n")
    string(REGEX MATCHALL "${comment}STACK1_[A-Z_ ]*[^(<]+\\([^)]*\\)<sc>" found "${text}")
    set(names "")
    foreach(declaration IN LISTS found)
        string(REGEX MATCH "^${comment}(.*)$" _ "${declaration}")
        set(contract "${CMAKE_MATCH_1}")
        set(prototype "${CMAKE_MATCH_3}")
        string(REGEX REPLACE "STACK1_(API|INLINABLE|NODISCARD) " "" prototype "${prototype}")
        declared("${prototype}" prototype)
        string(REGEX MATCH "([a-z0-9_]+)\\(" _ "${prototype}")
        set(name "${CMAKE_MATCH_1}")
        list(APPEND names ${name})
        string(REGEX REPLACE "\n \\*" " " contract "${contract}")
        sentences("${contract}" said)
        set(requires "")
        set(when "")
        foreach(sentence IN LISTS said)
            if(sentence MATCHES "^Requires: (.*)$")
                string(REPLACE "<sc> " ";" requires "${CMAKE_MATCH_1}")
            elseif(sentence MATCHES "^When ([^,]+), (.+)$")
                list(APPEND when "${CMAKE_MATCH_1}<then>${CMAKE_MATCH_2}")
            endif()
        endforeach()
        set(${name}_prototype "${prototype}" PARENT_SCOPE)
        set(${name}_requires "${requires}" PARENT_SCOPE)
        set(${name}_when "${when}" PARENT_SCOPE)
    endforeach()
    if(names STREQUAL "")
        message(FATAL_ERROR "${header}: no declaration found under a contract")
    endif()
    set(c_functions "${names}" PARENT_SCOPE)
endfunction()

# ---- The C++ header: what it declares in namespace stack1 and in its classes' public parts.
# cxx_declarations(HEADER OUT): each declaration as a page shows it, after the name of the class
# it is in and ": " ("Stack: bool full() const noexcept<sc>", "Stack::Values: ..."; nothing for
# the namespace's own): comments, preprocessor lines, bodies and member initializers dropped,
# white space squeezed, [[nodiscard]] dropped and [[deprecated("...")]] shown as [[deprecated]].
function(cxx_declarations header out)
    file(READ "${header}" text)
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    string(REGEX REPLACE "/\\*([^*]|\\*[^/])*\\*/" "" text "${text}")
    string(REGEX REPLACE "\n[ ]*#[^\n]*" "\n" text "${text}")
    string(REPLACE "[[nodiscard]]" "" text "${text}")
    string(REGEX REPLACE "\\[\\[deprecated\\(\"[^\"]*\"\\)\\]\\]" "[[deprecated]]" text "${text}")
    string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "\"\"" text "${text}")  # no ; { } in a string
    if(NOT text MATCHES "\nnamespace stack1 \\{(.*)\\}[ \n]*$")
        message(FATAL_ERROR "${header}: no namespace stack1")
    endif()
    cxx_scope("${CMAKE_MATCH_1}" "" ON declarations)
    set(${out} "${declarations}" PARENT_SCOPE)
endfunction()

# cxx_scope(TEXT SCOPE PUBLIC OUT): the declarations of one scope's TEXT, those of the classes
# in it included; PUBLIC is whether it starts public (a namespace, a struct) or not (a class).
function(cxx_scope text scope public out)
    string(REGEX REPLACE "(^|\n)[ ]*(public|private|protected):" "\\1@\\2@;" text "${text}")
    set(in "")
    if(NOT scope STREQUAL "")
        set(in "${scope}: ")
    endif()
    set(found "")
    while(text MATCHES "^([^{};]*)([{};])(.*)$")
        set(head "${CMAKE_MATCH_1}")
        set(delimiter "${CMAKE_MATCH_2}")
        set(text "${CMAKE_MATCH_3}")
        declared("${head}" head)
        if(delimiter STREQUAL "}")
            message(FATAL_ERROR "${scope}: a } without its {")
        elseif(delimiter STREQUAL "{")
            set(depth 1)
            set(body "")
            while(depth GREATER 0)
                if(NOT text MATCHES "^([^{}]*)([{}])(.*)$")
                    message(FATAL_ERROR "${scope}: a { without its }")
                endif()
                set(text "${CMAKE_MATCH_3}")
                if(CMAKE_MATCH_2 STREQUAL "{")
                    math(EXPR depth "${depth} + 1")
                    string(APPEND body "${CMAKE_MATCH_1}{")
                else()
                    math(EXPR depth "${depth} - 1")
                    string(APPEND body "${CMAKE_MATCH_1}")
                    if(depth GREATER 0)
                        string(APPEND body "}")
                    endif()
                endif()
            endwhile()
            if(head MATCHES "^(class|struct) ([A-Za-z_][A-Za-z0-9_]*)( final)?$")
                set(inner_public OFF)
                if(CMAKE_MATCH_1 STREQUAL "struct")
                    set(inner_public ON)
                endif()
                set(name "${CMAKE_MATCH_2}")
                if(NOT scope STREQUAL "")
                    set(name "${scope}::${name}")
                endif()
                if(public)
                    cxx_scope("${body}" "${name}" ${inner_public} inner)
                    list(APPEND found ${inner})
                endif()
            elseif(public)
                string(REGEX REPLACE " : .*$" "" head "${head}")  # member initializers
                escaped("${in}${head}<sc>" head)
                list(APPEND found "${head}")
            endif()
        elseif(head MATCHES "^@(public|private|protected)@$")
            set(public OFF)
            if(CMAKE_MATCH_1 STREQUAL "public")
                set(public ON)
            endif()
        elseif(public AND NOT head STREQUAL "")
            escaped("${in}${head}<sc>" head)
            list(APPEND found "${head}")
        endif()
    endwhile()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# ---- Manual pages.
# page_target(PAGE OUT): PAGE, or for a .so link the page it names (the link's folder is a
# section folder of the manual's root).
function(page_target page out)
    file(READ "${page}" text)
    if(text MATCHES "^\\.so ([^\n]+)")
        get_filename_component(folder "${page}" DIRECTORY)
        get_filename_component(page "${folder}/../${CMAKE_MATCH_1}" ABSOLUTE)
    endif()
    set(${out} "${page}" PARENT_SCOPE)
endfunction()

# page_source(PAGE OUT): the roff source of PAGE's target, escaped.
function(page_source page out)
    page_target("${page}" page)
    file(READ "${page}" text)
    escaped("${text}" text)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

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

# page_names(SOURCE OUT): the NAME section's entries, each as NAMES<is>DESCRIPTION with its names
# joined by ", ", one entry a line.
function(page_names source out)
    page_section("${source}" NAME names)
    roff_lines("${names}" lines)
    set(entries "")
    foreach(line IN LISTS lines)
        squeezed("${line}" line)
        if(line MATCHES "^([^ ]+(, [^ ]+)*) - (.+)$")
            list(APPEND entries "${CMAKE_MATCH_1}<is>${CMAKE_MATCH_3}")
        elseif(NOT line STREQUAL "")
            list(APPEND entries "${line}<is>")
        endif()
    endforeach()
    set(${out} "${entries}" PARENT_SCOPE)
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
