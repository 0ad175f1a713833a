#include "support.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

std::string read_all(std::FILE *file) {
    std::rewind(file);
    std::string bytes;
    char chunk[4096];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.append(chunk, n);
    }
    std::fclose(file);
    return bytes;
}

void check(bool ok, const char *what) {
    if (!ok) {
        throw std::runtime_error(what);
    }
}

}  // namespace

std::string stdout_of(const std::function<void()> &body) {
    std::FILE *sink = std::tmpfile();
    check(sink != nullptr, "tmpfile");
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    check(saved >= 0 && dup2(fileno(sink), STDOUT_FILENO) >= 0, "redirect stdout");
    body();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    return read_all(sink);
}

Outcome run_program(const std::string &program, const std::vector<std::string> &args, Stdout out,
                    const std::string &env) {
    std::FILE *out_file = std::tmpfile();
    std::FILE *err_file = std::tmpfile();
    check(out_file != nullptr && err_file != nullptr, "tmpfile");

    std::vector<char *> argv{const_cast<char *>(program.c_str())};
    for (const std::string &arg : args) {
        argv.push_back(const_cast<char *>(arg.c_str()));
    }
    argv.push_back(nullptr);

    std::fflush(nullptr);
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
        _exit(127);
    }
    int wstatus = 0;
    check(waitpid(pid, &wstatus, 0) == pid, "waitpid");
    const int status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 1000 + WTERMSIG(wstatus);
    return Outcome{read_all(out_file), read_all(err_file), status};
}
