# shellcheck shell=bash
# shellcheck disable=SC2154 # proof_flags and proof_dead_code_allowed are the gate's settings
# The proof gate's steps: WP on one function of one form, its warnings, the C++ form against the
# C text, and Eva. Sourced by .ci/gates/proof.sh, whose settings they read.

proof_frama_c() {
    frama-c -cpp-extra-args="-I$PWD/src $1" "${@:2}"
}

# proof_run FORM FUNCTION LOG: WP on one function of one form; prints its line of the table.
proof_run() {
    local form=$1 function=$2 log=$3 start goals proved smoke passed expected seconds
    start=$EPOCHREALTIME
    if ! proof_frama_c "${proof_flags[$form]}" proof/forms.c -wp -wp-fct "$function" -wp-rte \
        -wp-prover z3,cvc4 -wp-timeout 2 -wp-smoke-tests -wp-smoke-timeout 1 -wp-par 1 \
        >"$log" 2>&1; then
        cat "$log" >&2
        echo "Frama-C failed on $function ($form)" >&2
        return 1
    fi
    seconds=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')
    goals=$(grep -cE '^\[wp\] \[[^]]*\] Goal ' "$log" || true)
    proved=$(grep -cE '^\[wp\] \[[^]]*\] Goal .* : Valid' "$log" || true)
    smoke=$({ grep -E '^\[wp\] \[[^]]*\] Smoke-test ' "$log" || true; } | sort -u | wc -l)
    passed=$({ grep -E '^\[wp\] \[Passed\] Smoke-test ' "$log" || true; } | sort -u | wc -l)
    expected=$(awk -v f="$form" -v n="$function" '$1 == f && $2 == n { print $3 }' \
        proof/goals.txt)
    printf '%-15s %-19s %4s / %-4s %6ss   smoke tests: %2s passed, %s found dead code\n' \
        "$form" "$function" "$proved" "$goals" "$seconds" "$passed" "$((smoke - passed))"
    if ((proved != goals)); then
        grep -E '^\[wp\] \[[^]]*\] Goal ' "$log" | grep -v ' : Valid' >&2
        echo "$((goals - proved)) goal(s) of $function ($form) not proved" >&2
        return 1
    fi
    if [[ -z "$expected" ]] || ((goals < expected)); then
        echo "$function ($form) has $goals goals; proof/goals.txt expects ${expected:-a line}" >&2
        return 1
    fi
    ((goals == expected)) ||
        echo "  note: $function ($form) has more goals than the $expected proof/goals.txt names"
    proof_warnings "$form" "$log"
}

# proof_warnings FORM LOG: fails on any warning in LOG but an allowed smoke test.
proof_warnings() {
    local form=$1 log=$2 warning file line text bad=0
    while IFS= read -r warning; do
        if [[ "$warning" =~ ^\[wp\]\ ([^:]+):([0-9]+):\ Warning:\ Failed\ smoke-test$ ]]; then
            file=${BASH_REMATCH[1]#"$PWD"/} line=${BASH_REMATCH[2]}
            text=$(sed -n "${line}p" "$file")
            if [[ "$file" == src/stack1.h ]] && grep -qE "$proof_dead_code_allowed" <<<"$text"; then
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

# The C++ forms are the same text as the C ones: the seven bodies, preprocessed for C and for
# C++ (with a stand-in assert.h and stdint.h, so that only stack1.h's own text shows), are
# identical once the two spellings stack1.h picks per language (null, and the index cast) are
# mapped onto one. That holds for the library's copies (stack1.cpp is C++) and for a caller's
# inline copies (namespace stack1::detail), in debug, NDEBUG and record-checking builds.
proof_cxx_form_matches() {
    local work=$1 form debug lines
    mkdir -p "$work/stub"
    echo '#define assert(e) ASSERT(e)' >"$work/stub/assert.h"
    echo 'typedef int int32_t; typedef unsigned uint32_t;' >"$work/stub/stdint.h"
    for form in STACK1_BUILDING STACK1_INLINE; do
        for debug in "" "-DNDEBUG" "-DSTACK1_CHECK_RECORD"; do
            # shellcheck disable=SC2086 # debug is one flag or none
            gcc -E -P -nostdinc -I"$work/stub" -D$form $debug -x c src/stack1.h |
                proof_bodies >"$work/bodies.c"
            # shellcheck disable=SC2086
            g++ -E -P -nostdinc -I"$work/stub" -D$form $debug -x c++ src/stack1.h |
                sed -e 's/nullptr/((void *)0)/g' \
                    -e 's/static_cast<uint32_t>(\([^()]*\))/((uint32_t)(\1))/g' |
                proof_bodies >"$work/bodies.cpp"
            lines=$(grep -c . "$work/bodies.c" || true)
            if ((lines < 7 * 4)); then
                echo "no bodies found for $form ${debug:-debug}" >&2
                return 1
            fi
            same_bytes "the C++ bodies ($form ${debug:-debug})" "$work/bodies.c" "$work/bodies.cpp"
        done
    done
    echo "C++ forms: the seven bodies are the C forms' text" \
        "(library and inline; debug, NDEBUG, checked)"
}

# proof_bodies: from preprocessed text, the definitions of the seven, from the first to the end
# of the last, with their linkage words (static inline, inline) left out.
proof_bodies() {
    awk '/^ *(static inline |inline )?(int|int32_t|void) stack_[a-z_]*\(.*\) \{$/ { on = 1 }
         on { print }
         on && /^}$/ { on = 0 }' |
        sed -E 's/^ *(static inline |inline )?//'
}

# proof_eva FORM: Eva over proof/eva_driver.c, which calls each function on a record with any
# top; no alarm, and in NDEBUG builds every statement reached.
proof_eva() {
    local form=$1 log=$2
    proof_frama_c "${proof_flags[$form]}" proof/eva_driver.c -eva >"$log" 2>&1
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
