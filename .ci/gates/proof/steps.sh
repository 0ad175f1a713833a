# shellcheck shell=bash
# shellcheck disable=SC2154 # proof_flags and the others are the gate's settings
# The proof gate's steps: WP on one function of one form, its warnings, the C++ form against the
# C text, and Eva. Sourced by .ci/gates/proof.sh, whose settings they read.

# proof_frama_c FLAGS ARG...: Frama-C on stack1.h in the form FLAGS selects, with Frama-C's libc
# behind proof/include, whose assert.h is the proof's model of a failing assertion, and with
# proof/contracts.h found from anywhere.
proof_frama_c() {
    local libc include
    libc=$(frama-c -print-share-path)/libc
    include="-nostdinc -I$PWD/proof/include -I$libc -I$PWD/src -I$PWD/proof"
    frama-c -no-frama-c-stdlib -cpp-extra-args="$include $1" "${@:2}"
}

# proof_wp FORM FUNCTIONS LOG SOURCE [ARG...]: WP on FUNCTIONS (comma-separated) of SOURCE in
# one form, with Frama-C's ARGs; prints its line of the table and fails on a goal not proved or
# on a warning.
proof_wp() {
    local form=$1 functions=$2 log=$3 source=$4 start goals proved smoke passed seconds name
    name=$functions
    [[ "$functions" != *,* ]] || name="the header's ties"
    start=$EPOCHREALTIME
    if ! proof_frama_c "${proof_flags[$form]}" "$source" -wp -wp-fct "$functions" -wp-rte \
        -wp-prover z3,cvc4 -wp-timeout 2 -wp-smoke-tests -wp-smoke-timeout 1 -wp-par 1 "${@:5}" \
        >"$log" 2>&1; then
        cat "$log" >&2
        echo "Frama-C failed on $functions ($form)" >&2
        return 1
    fi
    seconds=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')
    goals=$(grep -cE '^\[wp\] \[[^]]*\] Goal ' "$log" || true)
    proved=$(grep -cE '^\[wp\] \[[^]]*\] Goal .* : Valid' "$log" || true)
    smoke=$({ grep -E '^\[wp\] \[[^]]*\] Smoke-test ' "$log" || true; } | sort -u | wc -l)
    passed=$({ grep -E '^\[wp\] \[Passed\] Smoke-test ' "$log" || true; } | sort -u | wc -l)
    printf '%-15s %-24s %4s / %-4s %6ss   smoke tests: %2s passed, %s found dead code\n' \
        "$form" "$name" "$proved" "$goals" "$seconds" "$passed" "$((smoke - passed))"
    if ((goals == 0 || proved != goals)); then
        grep -E '^\[wp\] \[[^]]*\] Goal ' "$log" | grep -v ' : Valid' >&2
        echo "$((goals - proved)) of $goals goal(s) of $functions ($form) not proved" >&2
        return 1
    fi
    proof_warnings "$form" "$log"
}

# proof_run FORM FUNCTION LOG: WP on one function of one form, or on one sequence of forms.c.
proof_run() {
    local form=$1 function=$2 log=$3 clause
    proof_wp "$form" "$function" "$log" proof/forms.c
    # Every contract states termination and when the function may end the process, so both goals
    # are there exactly when the function's contract attached to it.
    for clause in terminates exits; do
        if ! grep -qE "^\[wp\] \[[^]]*\] Goal (typed_)?${function}_${clause}(_part[0-9]+)? : " \
            "$log"; then
            echo "$function ($form) has no $clause goal: no contract, or one without $clause" >&2
            return 1
        fi
    done
}

# proof_contracts_present: every listed function has its contract in proof/contracts.h, an
# annotation just above its declaration there; fails naming each function without one.
proof_contracts_present() {
    local found missing
    found=$(awk '/^\/\*@/ { annotation = 1 }
                 annotation && /\*\/$/ { annotation = 0; attached = 1; next }
                 attached && /^(STACK1_[A-Z]+ )*STACK1_INLINABLE / {
                     name = $0; sub(/\(.*/, "", name); sub(/.*[ *]/, "", name); print name
                 }
                 !annotation { attached = 0 }' proof/contracts.h)
    missing=$(comm -23 <(printf '%s\n' "${proof_header_functions[@]}" | sort) <(sort <<<"$found"))
    none "functions the header defines inline without their contract in proof/contracts.h" \
        "$missing"
    echo "contracts: one in proof/contracts.h for each of the ${#proof_header_functions[@]}" \
        "functions that .ci/gates/proof/functions.sh lists"
}

# proof_requirement PHRASE: one clause of a "Requires:" sentence of the header, in ACSL. What the
# header means by it: a record that came from stack_create and was not freed is valid, and so are
# the STACK_CAPACITY slots of its buffer, which is a block of its own; two such records are one
# record or wholly apart. Any top or capacity at all: a damaged record came from stack_create too.
proof_requirement() {
    local phrase=$1 one two value a b
    one='^([a-z]+) came from stack_create and was not freed$'
    two='^([a-z]+) and ([a-z]+) came from stack_create and were not freed$'
    value='^([a-z]+) is not null and points into neither ([a-z]+) nor its buffer$'
    if [[ "$phrase" =~ $one ]]; then
        proof_record "${BASH_REMATCH[1]}"
    elif [[ "$phrase" =~ $two ]]; then
        a=${BASH_REMATCH[1]} b=${BASH_REMATCH[2]}
        printf '%s && %s && ((stack *)%s == (stack *)%s || \\separated(%s, %s, %s, %s))\n' \
            "$(proof_record "$a")" "$(proof_record "$b")" "$a" "$b" "(stack *)$a" "(stack *)$b" \
            "$(proof_slots "$a")" "$(proof_slots "$b")"
    elif [[ "$phrase" =~ $value ]]; then
        a=${BASH_REMATCH[1]} b=${BASH_REMATCH[2]}
        printf '\\valid(%s) && \\separated(%s, (stack *)%s, %s)\n' \
            "$a" "$a" "$b" "$(proof_slots "$b")"
    else
        echo "the header requires '$phrase', which the proof gate cannot read:" \
            "proof_requirement in .ci/gates/proof/steps.sh says what each requirement means" >&2
        return 1
    fi
}

# proof_record S, proof_slots S: in ACSL, that the record S points to is valid with its buffer,
# a block of its own; the slots of its buffer.
proof_record() {
    printf '\\valid((stack *)%s) && \\valid(%s) && \\separated((stack *)%s, %s)\n' \
        "$1" "$(proof_slots "$1")" "$1" "$(proof_slots "$1")"
}
proof_slots() {
    echo "$1->items + (0 .. STACK_CAPACITY - 1)"
}

# proof_header_declarations: each function the header declares with STACK1_INLINABLE, one a
# line: its name, its parameters and its comment joined into one line, tab-separated.
proof_header_declarations() {
    awk '/^\/\*/ { comment = ""; open = 1 }
         open {
             text = $0; sub(/^ *(\/\*|\*)/, "", text); sub(/\*\/ *$/, "", text)
             comment = comment " " text
             if ($0 ~ /\*\//) open = 0
             next
         }
         /STACK1_INLINABLE/ && match($0, /stack_[a-z_]+\([^)]*\);$/) {
             declaration = substr($0, RSTART, RLENGTH - 2)
             name = declaration; sub(/\(.*/, "", name)
             parameters = declaration; sub(/^[^(]*\(/, "", parameters)
             gsub(/  +/, " ", comment)
             print name "\t" parameters "\t" comment
         }
         { comment = "" }' src/stack1.h
}

# proof_ties_source SOURCE: writes the ties of the contracts to the header, for proof_ties. For
# each listed function, a caller that assumes only what the header's "Requires:" sentence states
# and calls it, so that WP must prove the contract's requires clauses from the header's (none
# narrower); and the soundness predicate of proof/contracts.h against the header's
# STACK1_RECORD_IS_SOUND(s), on every record.
proof_ties_source() {
    local source=$1 function line parameters comment sentence phrase acsl arguments
    printf '%s\n' '#include "contracts.h"' '#include "stack1.h"' >"$source"
    for function in "${proof_header_functions[@]}"; do
        line=$(proof_header_declarations | awk -F '\t' -v f="$function" '$1 == f')
        some "declaration of $function in src/stack1.h" "$line"
        IFS=$'\t' read -r _ parameters comment <<<"$line"
        if ! [[ "$comment" =~ Requires:\ ([^.]*)\. ]]; then
            echo "src/stack1.h states no \"Requires:\" sentence for $function" >&2
            return 1
        fi
        sentence=${BASH_REMATCH[1]}
        echo '/*@' >>"$source"
        while IFS= read -r phrase; do
            acsl=$(proof_requirement "$phrase")
            echo "    requires $acsl;" >>"$source"
        done <<<"${sentence//; /$'\n'}"
        arguments=$(sed -E 's/[^,]*[ *]([a-z_]+)(,|$)/\1\2/g' <<<"$parameters")
        printf '%s\n' '    terminates \true;' '    exits \true;' '*/' \
            "void requires_of_$function($parameters) {" "    (void)$function($arguments);" '}' \
            >>"$source"
    done
    printf '%s\n' '/*@ requires \valid_read(s);' '    terminates \true;' '    assigns \nothing;' \
        '    exits \false;' '    ensures \result != 0 <==> sound((stack *)s);' '*/' \
        'int soundness_of(const stack *s) {' '    return STACK1_RECORD_IS_SOUND(s);' '}' \
        >>"$source"
}

# proof_ties SOURCE LOG: WP on what proof_ties_source wrote. The callers are called by nothing:
# what they assign is no goal, and no warning.
proof_ties() {
    local callers
    callers=$(printf 'requires_of_%s,' "${proof_header_functions[@]}")soundness_of
    proof_wp library "$callers" "$2" "$1" -wp-warn-key pedantic-assigns=inactive
}

# proof_calls FORM DOT: no listed function calls anything but the assertion model, in that form,
# by Frama-C's call graph of forms.c; so no exit rests on another function's annotations.
proof_calls() {
    local form=$1 dot=$2 vertex='"[A-Z]* ?([a-z_0-9]+) \([0-9]+\)"' edges calls
    proof_frama_c "${proof_flags[$form]}" proof/forms.c -cg "$dot" >"$dot.log" 2>&1 ||
        { cat "$dot.log" >&2; echo "Frama-C's call graph failed ($form)" >&2; return 1; }
    edges=$(tr -s ' \n' ' ' <"$dot" | grep -oE "$vertex -> $vertex" |
        sed -E "s/$vertex -> $vertex/\\1 \\2/" || true)
    some "calls in proof/forms.c ($form)" "$edges"
    calls=$(awk -v listed="${proof_header_functions[*]}" \
        'BEGIN { n = split(listed, f, " "); for (i = 1; i <= n; i++) proved[f[i]] = 1 }
         proved[$1] && $2 != "proof_assertion_fails"' <<<"$edges")
    none "calls from the header's bodies ($form) but to the assertion model, caller callee" "$calls"
}

# proof_warnings FORM LOG: fails on any warning in LOG but an allowed smoke test.
proof_warnings() {
    local form=$1 log=$2 warning file line text bad=0
    while IFS= read -r warning; do
        if [[ "$warning" =~ ^\[wp\]\ ([^:]+):([0-9]+):\ Warning:\ Failed\ smoke-test$ ]]; then
            file=${BASH_REMATCH[1]#"$PWD"/} line=${BASH_REMATCH[2]}
            text=$(sed -n "${line}p" "$file")
            if [[ "$file" == src/stack1.h && -n "${proof_dead_code_allowed[$form]}" ]] &&
                grep -qE "${proof_dead_code_allowed[$form]}" <<<"$text"; then
                continue
            fi
            echo "smoke test failed ($form) at $file:$line: $text" >&2
        else
            echo "$warning" >&2
        fi
        bad=1
    done < <(grep -E 'Warning' "$log" | sort -u || true)
    ((bad == 0)) || { echo "Frama-C warned; see above" >&2; return 1; }
}

# The C++ forms are the same text as the C ones: the bodies, preprocessed for C and for C++
# (with a stand-in assert.h, stdint.h and stddef.h, so that only stack1.h's own text shows), are
# identical once the two spellings stack1.h picks per language (null, and the index cast) are
# mapped onto one. That holds for the library's copies (stack1.cpp is C++) and for a caller's
# inline copies (namespace stack1::detail), in debug, NDEBUG and record-checking builds. The same
# text means the same only if no C++ name hides one the C text uses (a constant of its own in
# stack1::detail, say): so namespace stack1 holds nothing but stack1::detail, which holds
# nothing but the definitions.
proof_cxx_form_matches() {
    local work=$1 form debug
    mkdir -p "$work/stub"
    echo '#define assert(e) ASSERT(e)' >"$work/stub/assert.h"
    echo 'typedef int int32_t; typedef unsigned uint32_t;' >"$work/stub/stdint.h"
    echo '#define NULL ((void *)0)' >"$work/stub/stddef.h"
    printf '%s\n' "${proof_header_functions[@]}" | sort >"$work/expected-names.txt"
    for form in STACK1_BUILDING STACK1_INLINE; do
        for debug in "" "-DNDEBUG" "-DSTACK1_CHECK_RECORD"; do
            # shellcheck disable=SC2086 # debug is one flag or none
            gcc -E -P -nostdinc -I"$work/stub" -D$form $debug -x c src/stack1.h |
                proof_bodies >"$work/bodies.c"
            # shellcheck disable=SC2086
            g++ -E -P -nostdinc -I"$work/stub" -D$form $debug -x c++ src/stack1.h \
                >"$work/header.cpp"
            sed -e 's/nullptr/((void *)0)/g' \
                -e 's/static_cast<uint32_t>(\([^()]*\))/((uint32_t)(\1))/g' "$work/header.cpp" |
                proof_bodies >"$work/bodies.cpp"
            sed -nE 's/^(int|int32_t|void) (stack_[a-z_]*)\(.*/\2/p' "$work/bodies.c" |
                sort >"$work/names.txt"
            same_bytes "the functions defined ($form ${debug:-debug})" \
                "$work/expected-names.txt" "$work/names.txt"
            same_bytes "the C++ bodies ($form ${debug:-debug})" "$work/bodies.c" "$work/bodies.cpp"
            none "namespace stack1 in src/stack1.h ($form ${debug:-debug}) beside the functions" \
                "$(proof_cxx_region_extras <"$work/header.cpp")"
        done
    done
    echo "C++ forms: every body is the C forms' text, and namespace stack1::detail holds" \
        "nothing else (library and inline; debug, NDEBUG, checked)"
}

# proof_cxx_region_extras: from preprocessed C++, every line inside namespace stack1 that starts
# something other than namespace detail, and inside that, other than a function's definition.
proof_cxx_region_extras() {
    awk '!depth && /^namespace stack1 \{$/ { depth = 1; next }
         depth {
             before = depth
             depth += gsub(/\{/, "{") - gsub(/\}/, "}")
             if (/^ *$/ || depth < before && /^ *}$/) next
             if (before == 1 && !/^namespace detail \{$/) print
             if (before == 2 && !/^inline (int|int32_t|void) stack_[a-z_]*\(.*\) \{$/) print
         }'
}

# proof_bodies: from preprocessed text, the definitions of the functions, from the first to the
# end of the last, with their linkage words (static inline, inline) left out.
proof_bodies() {
    awk '/^ *(static inline |inline )?(int|int32_t|void) stack_[a-z_]*\(.*\) \{$/ { on = 1 }
         on { print }
         on && /^}$/ { on = 0 }' |
        sed -E 's/^ *(static inline |inline )?//'
}

# proof_eva FORM: Eva over proof/eva_driver.c, which calls each function on a record with any
# top; no alarm, and in NDEBUG builds every statement reached. Intervals alone do not see that
# stack_peek_at's slot top - depth is at least 1 once depth < top; the octagon domain, which
# bounds differences of two variables, does.
proof_eva() {
    local form=$1 log=$2
    proof_frama_c "${proof_flags[$form]}" proof/eva_driver.c -eva -eva-domains octagon \
        >"$log" 2>&1
    if ! grep -q '^  0 alarms generated by the analysis\.$' "$log" ||
        ! grep -q 'No errors or warnings raised during the analysis\.' "$log"; then
        cat "$log" >&2
        echo "Eva found alarms or warnings ($form)" >&2
        return 1
    fi
    if [[ "$form" == *-ndebug ]] &&
        ! grep -qE 'statements reached \(out of [0-9]+\): 100% coverage' "$log"; then
        cat "$log" >&2
        echo "Eva did not reach every statement ($form)" >&2
        return 1
    fi
    echo "Eva ($form): no alarm; $(grep -oE '[0-9]+ statements reached \(out of [0-9]+\)' "$log")"
}
