// Helpers shared by the tests: capturing standard output, and running a program as a real
// process with its output bytes and exit status.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Runs body and returns the bytes it wrote to standard output, through stdio or to fd 1.
std::string stdout_of(const std::function<void()> &body);

// Runs body and returns the bytes it wrote to standard output and standard error together.
std::string stdout_and_stderr_of(const std::function<void()> &body);

enum class Stdout { kCaptured, kDevFull, kClosed };

struct Outcome {
    std::string out;  // standard output, when captured
    std::string err;  // standard error
    int status;       // exit status, or 1000 + signal number when killed by a signal
};

// Runs program with args (argv[1] on) and, when given, one extra environment variable
// "NAME=value"; standard input is /dev/null.
Outcome run_program(const std::string &program, const std::vector<std::string> &args,
                    Stdout out = Stdout::kCaptured, const std::string &env = "");
