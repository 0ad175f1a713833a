# shellcheck shell=bash
# Generated from src/stack1.h by tools/views (cmake --build BUILD --target views); do not edit.
# The functions that the header defines inline, in its order: the proof gate proves each.
proof_header_functions=(
    stack_is_empty
    stack_size
    stack_is_full
    stack_peek
    stack_peek_at
    stack_try_push
    stack_try_pop
    stack_clear
    stack_copy
)
