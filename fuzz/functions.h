// Generated from src/stack1.h by tools/views (cmake --build BUILD --target views); do not edit.
// Every function the header declares, in its order, and those of them defined inline.
#pragma once

namespace stack1_functions {
inline constexpr const char *all[] = {
    "stack_create",
    "stack_push",
    "stack_pop",
    "stack_is_empty",
    "stack_size",
    "stack_is_full",
    "stack_peek",
    "stack_peek_at",
    "stack_try_push",
    "stack_try_pop",
    "stack_clear",
    "stack_copy",
    "stack1_version",
    "stack_free",
};
inline constexpr const char *silent[] = {
    "stack_is_empty",
    "stack_size",
    "stack_is_full",
    "stack_peek",
    "stack_peek_at",
    "stack_try_push",
    "stack_try_pop",
    "stack_clear",
    "stack_copy",
};
}  // namespace stack1_functions
