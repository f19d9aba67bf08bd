// Writing output files; see output_file.h for what each kind of path gets.
// Not supported: keeping a regular file's hard links (the rename gives the name a new file) and
// writing into a file that is replaced while we write (the rename then wins).
#include "platform/headless/output_file.h"

#include "platform/headless/quoting.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tastmod {
namespace {

constexpr int maxLinkHops = 40;   // as the kernel allows

// The path a chain of symbolic links at the end of `path` leads to; `path` itself when it is no
// link (or does not exist). Empty, with errno set, on a loop or an unreadable link.
std::string followLinks(const std::string& path)
{
    std::string current = path;
    for (int hop = 0; hop <= maxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::vector<char> buffer(PATH_MAX + 1);
        ssize_t n = ::readlink(current.c_str(), buffer.data(), buffer.size() - 1);
        if (n < 0)
            return {};
        std::string link(buffer.data(), static_cast<std::size_t>(n));
        if (link.empty() || link[0] != '/') {
            auto slash = current.rfind('/');
            link = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + link;
        }
        current = link;
    }
    errno = ELOOP;
    return {};
}

} // namespace

OutputFile::~OutputFile()
{
    if (file_)
        std::fclose(file_);
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

void OutputFile::writeFailed(std::string& error) const
{
    error = "cannot write " + quotedText(shownPath_) + ": " + std::strerror(errno);
}

bool OutputFile::open(const std::string& path, std::string& error)
{
    shownPath_ = path;
    auto fail = [&](const std::string& why) {
        error = "cannot write " + quotedText(path) + ": " + why;
        return false;
    };
    auto failErrno = [&]() { return fail(std::strerror(errno)); };

    int fd = -1;
    if (path == "-") {
        fd = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
        if (fd < 0)
            return fail("standard output is closed");
    } else {
        target_ = followLinks(path);
        if (target_.empty())
            return failErrno();
        struct stat st {};
        bool exists = ::stat(target_.c_str(), &st) == 0;
        if (!exists && errno != ENOENT)
            return failErrno();
        if (exists && S_ISDIR(st.st_mode))
            return fail("it is a directory");
        if (exists && !S_ISREG(st.st_mode)) {
            // A device, pipe or socket: write through it; renaming over it would replace it.
            fd = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
            if (fd < 0)
                return failErrno();
        } else {
            std::vector<char> name(target_.begin(), target_.end());
            const char suffix[] = ".tmp-XXXXXX";
            name.insert(name.end(), suffix, suffix + sizeof suffix);
            fd = ::mkostemp(name.data(), O_CLOEXEC);
            if (fd < 0)
                return failErrno();
            temporary_ = name.data();
            mode_t mask = ::umask(0);
            ::umask(mask);
            ::fchmod(fd, exists ? (st.st_mode & 07777) : (0666 & ~mask));
        }
    }
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        int saved = errno;
        ::close(fd);
        errno = saved;
        return failErrno();
    }
    return true;
}

bool OutputFile::commit(std::string& error)
{
    errno = 0;
    bool flushed = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    int flushErrno = errno;
    errno = 0;
    bool closed = std::fclose(file_) == 0;
    int closeErrno = errno;
    file_ = nullptr;
    if (!flushed || !closed) {
        errno = !flushed && flushErrno ? flushErrno : closeErrno ? closeErrno : EIO;
        writeFailed(error);
        return false;
    }
    if (temporary_.empty())
        return true;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        writeFailed(error);
        return false;
    }
    temporary_.clear();
    return true;
}

bool sameOutputFile(const std::string& a, const std::string& b)
{
    if (a == "-" || b == "-")
        return a == b;
    std::string ta = followLinks(a), tb = followLinks(b);
    if (ta.empty() || tb.empty())
        return false;
    struct stat sa {}, sb {};
    if (::stat(ta.c_str(), &sa) == 0 && ::stat(tb.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    auto place = [](const std::string& p) {
        std::error_code ec;
        auto absolute = std::filesystem::absolute(p, ec);
        auto canonical = std::filesystem::weakly_canonical(absolute, ec);
        return ec ? absolute.lexically_normal() : canonical;
    };
    return place(ta) == place(tb);
}

bool writeTextFile(const std::string& path, const std::string& text, std::string& error)
{
    OutputFile out;
    if (!out.open(path, error))
        return false;
    if (std::fwrite(text.data(), 1, text.size(), out.stream()) != text.size()) {
        out.writeFailed(error);
        return false;
    }
    return out.commit(error);
}

} // namespace tastmod
