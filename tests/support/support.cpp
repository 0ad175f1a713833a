#include "support.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace support {

std::string read_all(std::FILE *file) {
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

std::FILE *temporary_file() {
#ifdef _WIN32
    // The C runtime's tmpfile, like GetTempFileName, draws names that tests running side by side
    // in separate processes can share. The process id in the name keeps them apart, _O_EXCL
    // makes sure, and _O_TEMPORARY removes the file when it is closed.
    static int serial = 0;
    const char *folder = std::getenv("TEMP");
    const std::string stem = std::string(folder != nullptr ? folder : ".") + "\\stack1-test-" +
                             std::to_string(_getpid()) + "-";
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        const std::string name = stem + std::to_string(++serial) + ".tmp";
        fd = _open(name.c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_TEMPORARY,
                   _S_IREAD | _S_IWRITE);
    }
    std::FILE *file = fd >= 0 ? _fdopen(fd, "w+b") : nullptr;
#else
    std::FILE *file = std::tmpfile();
#endif
    check(file != nullptr, "temporary file");
    return file;
}

Redirect::Redirect(int fd, int file) : fd_(fd), saved_(dup(fd)) {
    check(saved_ >= 0 && dup2(file, fd) >= 0, "redirect");
}

Redirect::~Redirect() {
    dup2(saved_, fd_);
    close(saved_);
}

}  // namespace support

namespace {

using support::check;

// Runs body with each of fds sent to one temporary file, and returns what landed there.
std::string written_to(std::initializer_list<int> fds, const std::function<void()> &body) {
    std::FILE *sink = support::temporary_file();
    check(std::fflush(nullptr) == 0, "flush before capture");
    {
        std::deque<support::Redirect> redirects;
        for (const int fd : fds) {
            // cppcheck-suppress useStlAlgorithm ; a Redirect is built in place, never moved
            redirects.emplace_back(fd, fileno(sink));
        }
        body();
        check(std::fflush(nullptr) == 0, "flush captured output");
    }
    return support::read_all(sink);
}

}  // namespace

std::string stdout_of(const std::function<void()> &body) {
    return written_to({fileno(stdout)}, body);
}

std::string stdout_and_stderr_of(const std::function<void()> &body) {
    return written_to({fileno(stdout), fileno(stderr)}, body);
}

std::string as_text(std::string lines) {
#ifdef _WIN32
    for (std::size_t at = lines.find('\n'); at != std::string::npos;
         at = lines.find('\n', at + 2)) {
        lines.insert(at, 1, '\r');
    }
#endif
    return lines;
}
