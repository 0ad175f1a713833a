// stack1.hpp needs C++17: compiled as C++14 it must stop with one clear error naming C++17.
#include "stack1.hpp"
