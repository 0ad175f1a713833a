// run_program for Windows: the child inherits this process's standard streams, so they are
// pointed at temporary files (or a pipe) around _spawnv and put back afterwards. Windows has no
// /dev/full, and a child cannot start without a standard output, so kDevFull and kClosed are
// not offered here.
#include <fcntl.h>
#include <io.h>
#include <process.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "support.h"

using support::check;

namespace {

// One argument as the C runtime's command-line parser reads it back: quoted, with each quote
// and the backslashes before a quote (or before the closing one) escaped.
std::string quoted(const std::string &arg) {
    std::string q = "\"";
    std::size_t backslashes = 0;
    for (const char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        q.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        q += c;
    }
    q.append(2 * backslashes, '\\');
    return q + '"';
}

// Points fd at file for as long as it lives, in text mode: a child inherits the mode with the
// descriptor, and a program started with its output redirected writes text, with CRLF.
class TextRedirect {
  public:
    TextRedirect(int fd, int file) : redirect_(fd, file) {
        check(_setmode(fd, _O_TEXT) != -1, "text mode");
    }

  private:
    support::Redirect redirect_;  // puts back the descriptor, and its mode with it
};

}  // namespace

Outcome run_program(const std::string &program, const std::vector<std::string> &args, Stdout out,
                    const std::string &env) {
    check(out == Stdout::kCaptured || out == Stdout::kReadOnly || out == Stdout::kBrokenPipe,
          "Windows has no /dev/full, and a child cannot start without standard output");
    std::FILE *out_file = support::temporary_file();
    int ends[2] = {-1, -1};
    int child_out = _fileno(out_file);
    if (out != Stdout::kCaptured) {
        check(_pipe(ends, 4096, _O_BINARY) == 0, "pipe");
        child_out = out == Stdout::kReadOnly ? ends[0] : ends[1];
        if (out == Stdout::kBrokenPipe) {
            _close(ends[0]);  // nobody will read: every write fails
            ends[0] = -1;
        }
    }
    std::FILE *err_file = support::temporary_file();
    const int null_in = _open("NUL", _O_RDONLY);
    check(null_in >= 0, "open NUL");

    std::vector<std::string> words{quoted(program)};
    std::transform(args.begin(), args.end(), std::back_inserter(words), quoted);
    std::vector<const char *> argv;
    argv.reserve(words.size() + 1);
    std::transform(words.begin(), words.end(), std::back_inserter(argv),
                   [](const std::string &word) { return word.c_str(); });
    argv.push_back(nullptr);

    const std::string name = env.substr(0, env.find('='));
    check(std::fflush(nullptr) == 0, "flush before spawn");
    intptr_t child = -1;
    {
        const support::Redirect in(0, null_in);
        const TextRedirect to_out(1, child_out);
        const TextRedirect to_err(2, _fileno(err_file));
        check(env.empty() || _putenv(env.c_str()) == 0, "putenv");
        child = _spawnv(_P_NOWAIT, program.c_str(), argv.data());
        check(env.empty() || _putenv((name + "=").c_str()) == 0, "unset the variable");
    }
    _close(null_in);
    for (const int end : ends) {
        if (end >= 0) {
            _close(end);
        }
    }
    check(child != -1, "spawn");
    // Waited for apart from the spawn, since a status of -1 would read as its failure.
    int status = 0;
    check(_cwait(&status, child, 0) != -1, "wait");
    // main's -1 comes back whole: Windows keeps all 32 bits of an exit status.
    return Outcome{support::read_all(out_file), support::read_all(err_file), status};
}
