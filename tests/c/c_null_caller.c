/* A C caller that passes a null pointer where one function takes a record or an out-parameter,
 * the call that its one argument names (the cases of c_assertions_test.cpp), so that the
 * assertion the header's inline definitions make in C is seen as a C caller meets it. Exits 2
 * when that call returned, or when it names no call. */
#include <stdio.h>
#include <string.h>

#include "stack1.h"

int main(int argc, char **argv) {
    stack *s = stack_create();
    int32_t value = 0;
    const char *call = argc > 1 ? argv[1] : "";
    if (s == NULL) {
        return 1;
    }
    if (strcmp(call, "IsEmpty") == 0) {
        (void)stack_is_empty(NULL);
    } else if (strcmp(call, "Size") == 0) {
        (void)stack_size(NULL);
    } else if (strcmp(call, "IsFull") == 0) {
        (void)stack_is_full(NULL);
    } else if (strcmp(call, "PeekStack") == 0) {
        (void)stack_peek(NULL, &value);
    } else if (strcmp(call, "PeekValue") == 0) {
        (void)stack_peek(s, NULL);
    } else if (strcmp(call, "PeekAtStack") == 0) {
        (void)stack_peek_at(NULL, 0, &value);
    } else if (strcmp(call, "PeekAtValue") == 0) {
        (void)stack_peek_at(s, 0, NULL);
    } else if (strcmp(call, "TryPush") == 0) {
        (void)stack_try_push(NULL, 1);
    } else if (strcmp(call, "TryPopStack") == 0) {
        (void)stack_try_pop(NULL, &value);
    } else if (strcmp(call, "TryPopValue") == 0) {
        (void)stack_try_pop(s, NULL);
    } else if (strcmp(call, "Clear") == 0) {
        stack_clear(NULL);
    } else if (strcmp(call, "CopyDestination") == 0) {
        stack_copy(NULL, s);
    } else if (strcmp(call, "CopySource") == 0) {
        stack_copy(s, NULL);
    }
    stack_free(s);
    fprintf(stderr, "c_null_caller: '%s' returned\n", call);
    return 2;
}
