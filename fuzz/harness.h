// What the fuzz harness (stack_fuzz.cpp) tells the planted build (planted_faults.cpp) about its
// model, for the self-test that every function the header declares is fuzzed.
#pragma once

// Whether an operation of the harness's model calls the exported function so named.
bool harness_calls(const char *function);
