# about: Frama-C WP proves the header's seven silent functions in every form, debug and NDEBUG; Eva agrees
# needs: frama-c-base why3 z3 cvc4 gcc g++
# tier: full
# shellcheck shell=bash

# What this proves: src/stack1.h as committed, preprocessed by gcc in each form below, against
# the contracts in proof/contracts.h, with WP's runtime-error goals (-wp-rte: every memory
# access valid, no signed overflow, for any top a record can hold where the build does not
# assert a sound record), the functional behaviours, and the sequences in proof/forms.c proved
# from those contracts. Provers: Z3 and CVC4 through Why3 (WP's default, Alt-Ergo, is not in
# Debian 12), with Frama-C's own simplifier Qed. WP does not model the heap, so stack_create
# and stack_free are the tests' business, not this gate's.
#
# The gate fails on any goal not proved, on any warning from Frama-C, on a function with fewer
# goals than proof/goals.txt expects (a contract that no longer attaches to its function shows
# that way), and on a smoke test that finds a contract contradictory or code unreachable,
# except where proof_dead_code_allowed below says why.

# The forms a compiler can get from the header, with the preprocessor flags that select them.
# The C++ copies in namespace stack1::detail are the C text word for word (see
# proof_cxx_form_matches); with assertions on they check what the C inline copies check.
proof_forms=(library library-ndebug inline inline-ndebug inline-checked)
declare -A proof_flags=(
    [library]="-DSTACK1_BUILDING"
    [library-ndebug]="-DSTACK1_BUILDING -DNDEBUG"
    [inline]="-DSTACK1_INLINE"
    [inline-ndebug]="-DSTACK1_INLINE -DNDEBUG"
    [inline-checked]="-DSTACK1_INLINE -DSTACK1_CHECK_RECORD"
)
proof_functions=(stack_is_empty stack_size stack_is_full stack_peek stack_try_push stack_try_pop
    stack_clear push_then_pop clear_then_queries full_refuses_push)

# Unreachable code that a smoke test may report, and why it is sound. With assertions on, an
# assert's condition is a conjunction (s and value not null; the record check's four fields),
# and a contract that requires what the assert checks makes each of its short-circuit exits
# unreachable: so dead code is allowed on the header's assert lines, and nowhere else.
proof_dead_code_allowed='^ *(assert|STACK1_ASSERT_SOUND_)\(.*\);$'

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
            ((lines >= 7 * 4)) || { echo "no bodies found for $form ${debug:-debug}" >&2; return 1; }
            same_bytes "the C++ bodies ($form ${debug:-debug})" "$work/bodies.c" "$work/bodies.cpp"
        done
    done
    echo "C++ forms: the seven bodies are the C forms' text (library and inline; debug, NDEBUG, checked)"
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
    if [[ "$form" == *-ndebug ]] && ! grep -qE 'statements reached \(out of [0-9]+\): 100% coverage' "$log"; then
        cat "$log" >&2
        echo "Eva did not reach every statement ($form)" >&2
        return 1
    fi
    echo "Eva ($form): no alarm; $(grep -oE '[0-9]+ statements reached \(out of [0-9]+\)' "$log")"
}

gate() {
    local work=build/ci-proof form function log start failed=()
    rm -rf "$work"
    mkdir -p "$work"
    # Why3 keeps the provers it finds in a configuration file, read by WP as well. One of this
    # gate's own, named by WHY3CONFIG, does not depend on the home folder CI runs in.
    export WHY3CONFIG="$PWD/$work/why3.conf"
    why3 config detect >"$work/why3-detect.log" 2>&1
    grep -q 'name = "Z3"' "$WHY3CONFIG" || { echo "Why3 found no Z3" >&2; return 1; }
    grep -q 'name = "CVC4"' "$WHY3CONFIG" || { echo "Why3 found no CVC4" >&2; return 1; }
    echo "$(frama-c -version): WP with $(z3 --version), $(cvc4 --version | head -n 1)"
    echo "proving src/stack1.h as it stands against proof/contracts.h, with -wp-rte, in the forms:"
    for form in "${proof_forms[@]}"; do echo "  $form: ${proof_flags[$form]}"; done
    # Each function of each form is a run of its own, six at a time, one prover process each.
    start=$EPOCHREALTIME
    for form in "${proof_forms[@]}"; do
        for function in "${proof_functions[@]}"; do
            while (($(jobs -rp | wc -l) >= 6)); do wait -n || true; done
            log="$work/$form.$function.log"
            (proof_run "$form" "$function" "$log" >"$log.line" 2>&1; touch "$log.proved") &
        done
    done
    wait
    printf '%-15s %-19s %-11s %7s\n' form function proved time
    for form in "${proof_forms[@]}"; do
        for function in "${proof_functions[@]}"; do
            log="$work/$form.$function.log"
            cat "$log.line"
            [[ -f "$log.proved" ]] || failed+=("$function ($form)")
        done
    done
    if ((${#failed[@]})); then
        echo "not proved: ${failed[*]}" >&2
        return 1
    fi
    echo "every goal proved, in $(awk -v a="$start" -v b="$EPOCHREALTIME" \
        'BEGIN { printf "%.0f", b - a }')s"
    proof_cxx_form_matches "$work"
    for form in library-ndebug inline-ndebug inline; do
        proof_eva "$form" "$work/eva.$form.log"
    done
    rm -rf "$work"
}
