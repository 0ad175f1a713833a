// Compiled by a test with -Werror, once as it stands and once with IGNORE_RESULT: a result of
// try_push that is dropped must stop the build.
#include "stack1.hpp"

bool cxx_nodiscard_probe(stack1::Stack &s);

bool cxx_nodiscard_probe(stack1::Stack &s) {
#ifdef IGNORE_RESULT
    s.try_push(1);
    return true;
#else
    return s.try_push(1);
#endif
}
