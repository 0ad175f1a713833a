// run_program for POSIX systems: fork and exec, with the child's standard streams set up in
// between. In a cross build the program runs under the same emulator as the tests
// (PROGRAM_LAUNCHER, its words separated by spaces), since an emulated process cannot exec a
// foreign binary directly.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "support.h"

using support::check;

Outcome run_program(const std::string &program, const std::vector<std::string> &args, Stdout out,
                    const std::string &env) {
    std::FILE *out_file = support::temporary_file();
    std::FILE *err_file = support::temporary_file();

    std::vector<std::string> words;
    std::istringstream launcher(PROGRAM_LAUNCHER);
    for (std::string word; launcher >> word;) {
        words.push_back(word);
    }
    words.push_back(program);
    words.insert(words.end(), args.begin(), args.end());
    // execv takes char *const[] but does not write through it.
    std::vector<char *> argv;
    argv.reserve(words.size() + 1);
    std::transform(words.begin(), words.end(), std::back_inserter(argv),
                   [](std::string &word) { return word.data(); });
    argv.push_back(nullptr);

    check(std::fflush(nullptr) == 0, "flush before fork");  // no buffered bytes written twice
    const pid_t pid = fork();
    check(pid >= 0, "fork");
    if (pid == 0) {
        const int null_in = open("/dev/null", O_RDONLY);
        dup2(null_in, STDIN_FILENO);
        if (out == Stdout::kCaptured) {
            dup2(fileno(out_file), STDOUT_FILENO);
        } else if (out == Stdout::kDevFull) {
            dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
        } else if (out == Stdout::kReadOnly || out == Stdout::kBrokenPipe) {
            int ends[2] = {-1, -1};
            if (pipe(ends) != 0) {
                _exit(126);
            }
            if (out == Stdout::kReadOnly) {
                dup2(ends[0], STDOUT_FILENO);
            } else {
                close(ends[0]);  // nobody will read: a write raises SIGPIPE,
                static_cast<void>(signal(SIGPIPE, SIG_DFL));  // unless a parent ignored it
                dup2(ends[1], STDOUT_FILENO);
            }
        } else {
            close(STDOUT_FILENO);
        }
        dup2(fileno(err_file), STDERR_FILENO);
        if (!env.empty()) {
            putenv(const_cast<char *>(env.c_str()));
        }
        execvp(argv[0], argv.data());  // the launcher, if any, is found on PATH
        _exit(127);
    }
    int wstatus = 0;
    check(waitpid(pid, &wstatus, 0) == pid, "waitpid");
    const int status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 1000 + WTERMSIG(wstatus);
    return Outcome{support::read_all(out_file), support::read_all(err_file), status};
}
