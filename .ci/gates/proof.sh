# about: Frama-C WP proves every function the header defines inline, in every form, debug and
# about: NDEBUG, for any top: contracts that require what the header requires, termination, no
# about: call but an assertion and no exit but at a failing one; callers' sequences and loops from
# about: those contracts; Eva agrees
# needs: frama-c-base why3 z3 cvc4 gcc g++
# tier: full
# shellcheck shell=bash

# What this proves: src/stack1.h as committed, preprocessed by gcc in each form below, against
# the contracts in proof/contracts.h, with WP's runtime-error goals (-wp-rte: every memory
# access valid, no signed overflow, for any top a record can hold), the functional behaviours,
# termination, and that no function ends the process but at a failing assertion (with
# proof/include/assert.h as the model of one); and the sequences in proof/forms.c, loops that
# callers write included, proved from those contracts. Provers: Z3 and CVC4 through Why3 (WP's
# default, Alt-Ergo, is not in Debian 12), with Frama-C's own simplifier Qed. WP does not model
# the heap, so stack_create and stack_free are the tests' business, not this gate's.
#
# The gate fails on any goal not proved, on any warning from Frama-C, on a listed function
# without its contract in proof/contracts.h, or whose proof lacks its termination or exit goals
# (a contract that no longer attaches, or that lost either clause), and on a smoke test that
# finds a contract contradictory or code unreachable, except where proof_dead_code_allowed below
# says why. The contracts are tied to the header: each function's "Requires:" sentence, read
# from the header and put in ACSL by proof_requirement, must imply its contract's requires
# clauses, so none is narrower than the header's; proof/contracts.h's soundness predicate must
# agree with STACK1_RECORD_IS_SOUND(s) on every record. A proved body may call nothing but the
# assertion model, so that its exits clause rests on no other function's annotations, and the
# header's C++ region (namespace stack1::detail) may declare nothing but the functions, so that
# its text means what the C text means.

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
# What WP proves, one run each: every function the header defines inline (the list that
# functions.sh holds, generated from the header) in every form, the ties to the header, then
# forms.c's sequences. Those are proved from the contracts alone, never from the bodies, and the
# contracts differ between forms only in stops(s), whether the record check stops a call: so
# each sequence is proved in one form with that check and in one without it.
# shellcheck source=.ci/gates/proof/functions.sh
source .ci/gates/proof/functions.sh
proof_sequences=(push_then_pop clear_then_queries full_refuses_push peek_at_agrees_with_pops
    drain_loop_ends fill_loop_ends copy_then_pops_agree)
proof_sequence_forms=(library library-ndebug)

# Unreachable code that a smoke test may report, per form, and why it is sound. With assertions
# on, an assertion's failing arm is dead wherever the contract requires what it checks (the
# pointers; the record's buffer): so dead code is allowed on the header's assertion lines. Where
# the record check is on, a top outside the range stops at that check, so the range tests (the
# queries' results, stack_copy's count) never take their damaged arm: dead code is allowed there
# too, in those forms only. With NDEBUG, nowhere: every statement and every arm is reached by
# some record.
proof_assert_lines='^ *STACK1_ASSERT_(NOT_NULL_\((s|value|dst|src)\)|SOUND_\((s|dst|src)\));$'
proof_range_tests='^ *(return|const int32_t [a-z]+ =) \(top [^?]*\) \? [a-z0-9]+ : [a-z0-9]+;$'
declare -A proof_dead_code_allowed=(
    [library]="$proof_assert_lines|$proof_range_tests"
    [library-ndebug]=""
    [inline]="$proof_assert_lines"
    [inline-ndebug]=""
    [inline-checked]="$proof_assert_lines|$proof_range_tests"
)

# How each form is proved and checked, beside this file.
# shellcheck source=.ci/gates/proof/steps.sh
source .ci/gates/proof/steps.sh

gate() {
    local work=build/ci-proof form function run log start runs=() failed=()
    rm -rf "$work"
    mkdir -p "$work"
    # Why3 keeps the provers it finds in a configuration file, read by WP as well. One of this
    # gate's own, named by WHY3CONFIG, does not depend on the home folder CI runs in.
    export WHY3CONFIG="$PWD/$work/why3.conf"
    why3 config detect >"$work/why3-detect.log" 2>&1
    grep -q 'name = "Z3"' "$WHY3CONFIG" || { echo "Why3 found no Z3" >&2; return 1; }
    grep -q 'name = "CVC4"' "$WHY3CONFIG" || { echo "Why3 found no CVC4" >&2; return 1; }
    echo "$(frama-c -version): WP with $(z3 --version), $(cvc4 --version | head -n 1)"
    proof_contracts_present
    proof_ties_source "$work/ties.c"
    echo "proving src/stack1.h as it stands against proof/contracts.h, with -wp-rte, in the forms:"
    for form in "${proof_forms[@]}"; do echo "  $form: ${proof_flags[$form]}"; done
    # Each function of each form is a run of its own, as many at a time as CI's job count, one
    # prover process each; the ties to the header are one more.
    runs=("library ties")
    for form in "${proof_forms[@]}"; do
        for function in "${proof_header_functions[@]}"; do runs+=("$form $function"); done
    done
    for form in "${proof_sequence_forms[@]}"; do
        for function in "${proof_sequences[@]}"; do runs+=("$form $function"); done
    done
    start=$EPOCHREALTIME
    for run in "${runs[@]}"; do
        read -r form function <<<"$run"
        while (($(jobs -rp | wc -l) >= CMAKE_BUILD_PARALLEL_LEVEL)); do
            wait -n || true
        done
        log="$work/$form.$function.log"
        if [[ "$function" == ties ]]; then
            (proof_ties "$work/ties.c" "$log" >"$log.line" 2>&1; touch "$log.proved") &
        else
            (proof_run "$form" "$function" "$log" >"$log.line" 2>&1; touch "$log.proved") &
        fi
    done
    wait
    printf '%-15s %-24s %-11s %7s\n' form function proved time
    for run in "${runs[@]}"; do
        read -r form function <<<"$run"
        log="$work/$form.$function.log"
        cat "$log.line"
        [[ -f "$log.proved" ]] || failed+=("$function ($form)")
    done
    if ((${#failed[@]})); then
        echo "not proved: ${failed[*]}" >&2
        return 1
    fi
    echo "every goal proved, in $(awk -v a="$start" -v b="$EPOCHREALTIME" \
        'BEGIN { printf "%.0f", b - a }')s"
    for form in "${proof_forms[@]}"; do proof_calls "$form" "$work/calls.$form.dot"; done
    echo "calls: none in the header's bodies but the assertion model's, in every form"
    proof_cxx_form_matches "$work"
    for form in library-ndebug inline-ndebug inline; do
        proof_eva "$form" "$work/eva.$form.log"
    done
    rm -rf "$work"
}
