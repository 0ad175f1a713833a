// Helpers shared by the tests: capturing standard output, and running a program as a real
// process with its output bytes and exit status. support.cpp is portable; run_program has one
// implementation for POSIX systems (support_posix.cpp) and one for Windows (support_windows.cpp).
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Runs body and returns the bytes it wrote to standard output, through stdio or to fd 1.
std::string stdout_of(const std::function<void()> &body);

// Runs body and returns the bytes it wrote to standard output and standard error together.
std::string stdout_and_stderr_of(const std::function<void()> &body);

// Text as a program writes it to a stdio stream in text mode: on Windows each line ends in CRLF.
std::string as_text(std::string lines);

// Where a program's standard output goes. kDevFull and kClosed exist on POSIX systems only; the
// others everywhere.
enum class Stdout {
    kCaptured,    // a temporary file, read back into Outcome::out
    kDevFull,     // /dev/full: every write fails with ENOSPC
    kClosed,      // no descriptor at all
    kReadOnly,    // the reading end of a pipe: every write fails
    kBrokenPipe,  // the writing end of a pipe whose reading end is closed
};

struct Outcome {
    std::string out;  // standard output, when captured
    std::string err;  // standard error
    int status;       // exit status, or 1000 + signal number when killed by a signal
};

// Runs program with args (argv[1] on) and, when given, one extra environment variable
// "NAME=value"; standard input is empty. Throws std::runtime_error when it cannot.
Outcome run_program(const std::string &program, const std::vector<std::string> &args,
                    Stdout out = Stdout::kCaptured, const std::string &env = "");

namespace support {

// Reads a temporary file from its start, and closes it.
std::string read_all(std::FILE *file);

// Throws std::runtime_error(what) unless ok.
void check(bool ok, const char *what);

// A new, empty temporary file open for reading and writing, removed when it is closed.
std::FILE *temporary_file();

// Points descriptor fd at the open descriptor file for as long as it lives, then puts it back.
class Redirect {
  public:
    Redirect(int fd, int file);
    Redirect(const Redirect &) = delete;
    Redirect &operator=(const Redirect &) = delete;
    ~Redirect();

  private:
    int fd_;
    int saved_;
};

}  // namespace support
