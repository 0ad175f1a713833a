/*
 * Captures output in temporary files and returns it as strings, both for a function called in this
 * process and for a program run in a child. The in-process path points the chosen descriptors at
 * the file, runs the body and points them back; run_program forks, redirects, execs and waits
 * before it reads. Both flush stdio first, so that earlier buffered bytes stay out of the capture.
 * A failed tmpfile, flush, fork or wait throws std::runtime_error.
 */
#include "support.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <stdexcept>

namespace {

std::string read_all(std::FILE *file) {
    // Writers through a duplicated descriptor share this file's offset and leave it at the end, so
    // reading without the rewind would find nothing.
    std::rewind(file);
    std::string bytes;
    char chunk[4096];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.append(chunk, n);
    }
    static_cast<void>(std::fclose(file));  // a read-only temporary: nothing to lose
    return bytes;
}

void check(bool ok, const char *what) {
    if (!ok) {
        throw std::runtime_error(what);
    }
}

}  // namespace

namespace {

// Runs body with each of fds sent to one temporary file, and returns what landed there.
std::string written_to(std::initializer_list<int> fds, const std::function<void()> &body) {
    std::FILE *sink = std::tmpfile();
    check(sink != nullptr, "tmpfile");
    check(std::fflush(nullptr) == 0, "flush before capture");
    std::vector<int> saved;
    for (const int fd : fds) {
        saved.push_back(dup(fd));
        check(saved.back() >= 0 && dup2(fileno(sink), fd) >= 0, "redirect");
    }
    body();
    // Bytes still buffered must reach the sink before the descriptors are restored, or they would
    // go to the original output.
    check(std::fflush(nullptr) == 0, "flush captured output");
    auto kept = saved.begin();
    for (const int fd : fds) {
        check(dup2(*kept, fd) >= 0, "restore");
        close(*kept++);
    }
    return read_all(sink);
}

}  // namespace

std::string stdout_of(const std::function<void()> &body) {
    return written_to({STDOUT_FILENO}, body);
}

std::string stdout_and_stderr_of(const std::function<void()> &body) {
    return written_to({STDOUT_FILENO, STDERR_FILENO}, body);
}

Outcome run_program(const std::string &program, const std::vector<std::string> &args, Stdout out,
                    const std::string &env) {
    std::FILE *out_file = std::tmpfile();
    std::FILE *err_file = std::tmpfile();
    check(out_file != nullptr && err_file != nullptr, "tmpfile");

    // execv takes char *const[] but does not write through it.
    const auto as_arg = [](const std::string &arg) { return const_cast<char *>(arg.c_str()); };
    std::vector<char *> argv{as_arg(program)};
    std::transform(args.begin(), args.end(), std::back_inserter(argv), as_arg);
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
        } else {
            close(STDOUT_FILENO);
        }
        dup2(fileno(err_file), STDERR_FILENO);
        if (!env.empty()) {
            putenv(const_cast<char *>(env.c_str()));
        }
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the atexit handlers and stdio cleanup
        // inherited from the parent.
        _exit(127);
    }
    int wstatus = 0;
    check(waitpid(pid, &wstatus, 0) == pid, "waitpid");
    // Exit status 3 stays 3, while death by signal 9 gives 1009, beyond the 0 to 255 an exit
    // status can take.
    const int status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 1000 + WTERMSIG(wstatus);
    return Outcome{read_all(out_file), read_all(err_file), status};
}
