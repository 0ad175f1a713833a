# about: Frama-C WP proves the header's seven silent functions in every form, debug and NDEBUG;
# about: Eva agrees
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

# How each form is proved and checked, beside this file.
# shellcheck source=.ci/gates/proof/steps.sh
source .ci/gates/proof/steps.sh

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
    # Each function of each form is a run of its own, as many at a time as CI's job count, one
    # prover process each.
    start=$EPOCHREALTIME
    for form in "${proof_forms[@]}"; do
        for function in "${proof_functions[@]}"; do
            while (($(jobs -rp | wc -l) >= CMAKE_BUILD_PARALLEL_LEVEL)); do
                wait -n || true
            done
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
