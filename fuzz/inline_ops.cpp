#define STACK1_INLINE
#include "inline_ops.h"

#include "stack1.h"

namespace inline_ops {

int is_empty(const stack *s) {
    return stack_is_empty(s);
}
int32_t size(const stack *s) {
    return stack_size(s);
}
int is_full(const stack *s) {
    return stack_is_full(s);
}
int peek(const stack *s, int32_t *value) {
    return stack_peek(s, value);
}
int try_push(stack *s, int32_t value) {
    return stack_try_push(s, value);
}
int try_pop(stack *s, int32_t *value) {
    return stack_try_pop(s, value);
}
void clear(stack *s) {
    stack_clear(s);
}

}  // namespace inline_ops
