// Compiled by tests with -Werror: as it stands it builds; with IGNORE_RESULT, a result of try_push
// that is dropped must stop the build, and with CALL_DEPRECATED, so must a call of the noisy push
// and pop, which point at try_push and try_pop.
#include "stack1.hpp"

bool cxx_nodiscard_probe(stack1::Stack &s);

bool cxx_nodiscard_probe(stack1::Stack &s) {
#if defined(IGNORE_RESULT)
    s.try_push(1);
    return true;
#elif defined(CALL_DEPRECATED)
    s.push(1);
    return s.pop() == 1;
#else
    return s.try_push(1);
#endif
}
