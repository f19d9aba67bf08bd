// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a key script from a file: every read error counts (a file that fails half-way is not a
// shorter script), the size is limited before it is held, and an editor's byte-order mark is skipped.
#include "platform/headless/quoting.h"
#include "platform/headless/script.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace tastmod {
namespace {

struct Descriptor {
    int fd = -1;
    bool owned = true;   // standard input is only borrowed
    ~Descriptor()
    {
        if (fd >= 0 && owned)
            ::close(fd);
    }
};

} // namespace

bool readScriptFile(const std::string& path, std::string& text, std::string& error)
{
    auto fail = [&](const std::string& why) {
        error = "cannot read key script " + quotedText(path) + ": " + why;
        text.clear();
        return false;
    };
    Descriptor file;
    if (path == "-")
        file = {STDIN_FILENO, false};
    else
        file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0)
        return fail(std::strerror(errno));
    if (S_ISDIR(st.st_mode))
        return fail("it is a directory");
    if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > Script::maxBytes)
        return fail("longer than 64 MiB (" + std::to_string(st.st_size) + " bytes)");

    try {
        text.clear();
        if (S_ISREG(st.st_mode))
            text.reserve(static_cast<std::size_t>(st.st_size));
        char chunk[65536];
        for (;;) {
            ssize_t n = ::read(file.fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return fail(std::strerror(errno));
            if (n == 0)
                break;
            if (text.size() + static_cast<std::size_t>(n) > Script::maxBytes)
                return fail("longer than 64 MiB");
            text.append(chunk, static_cast<std::size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        return fail("too large to hold in memory");
    }
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    return true;
}

} // namespace tastmod
