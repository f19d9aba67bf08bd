// SPDX-License-Identifier: GPL-3.0-or-later
// Writing output files; see output_file.h for what each kind of path gets.
// Not supported: writing into a file that is replaced while we write (the rename then wins), and
// appending through a link of /proc to another process's descriptor (such a file is written
// from its start; the descriptor's own flags are that process's).
#include "platform/headless/output_file.h"

#include "platform/headless/quoting.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/magic.h>
#include <optional>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

namespace tastmod {
namespace {

constexpr int maxLinkHops = 40;   // as the kernel allows

// Where an output path leads.
struct Destination {
    enum class Kind {
        Descriptor,   // one of this program's open descriptors
        ProcLink,     // a link of /proc that is no descriptor of ours: opened through the kernel
        File,         // a path, links followed: an existing object or a new file
    };
    Kind kind = Kind::File;
    int descriptor = -1;
    std::string path;
};

// Links of /proc (/proc/self/fd/1 and the like) are no text to follow: their text may name a
// pipe ("pipe:[123]") or a file that is gone ("/tmp/x (deleted)").
bool onProcFilesystem(const std::string& link)
{
    int fd = ::open(link.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct statfs fs {};
    bool proc = ::fstatfs(fd, &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
    ::close(fd);
    return proc;
}

// The descriptor a link in our own descriptor folder stands for (/proc/PID/fd/N, reached as
// /dev/fd/N, /dev/stdout or /proc/self/fd/N); nullopt for any other link.
std::optional<int> ownDescriptor(const std::string& link)
{
    auto slash = link.rfind('/');
    std::string folder = slash == std::string::npos ? "." : link.substr(0, slash == 0 ? 1 : slash);
    std::string name = slash == std::string::npos ? link : link.substr(slash + 1);
    if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    char* real = ::realpath(folder.c_str(), nullptr);
    if (!real)
        return std::nullopt;
    std::string resolved = real;
    std::free(real);
    const std::string process = "/proc/" + std::to_string(::getpid());
    if (resolved != process + "/fd" && resolved != process + "/task/" + std::to_string(::gettid()) + "/fd")
        return std::nullopt;
    return std::atoi(name.c_str());
}

// Follows the chain of symbolic links at the end of `path`. False, with errno set, on a loop or
// an unreadable link.
bool resolve(const std::string& path, Destination& to)
{
    if (path == "-") {
        to = {Destination::Kind::Descriptor, STDOUT_FILENO, path};
        return true;
    }
    std::string current = path;
    for (int hop = 0; hop <= maxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            to = {Destination::Kind::File, -1, current};
            return true;
        }
        if (onProcFilesystem(current)) {
            if (auto fd = ownDescriptor(current))
                to = {Destination::Kind::Descriptor, *fd, current};
            else
                to = {Destination::Kind::ProcLink, -1, current};
            return true;
        }
        std::vector<char> buffer(PATH_MAX + 1);
        ssize_t n = ::readlink(current.c_str(), buffer.data(), buffer.size() - 1);
        if (n < 0)
            return false;
        std::string link(buffer.data(), static_cast<std::size_t>(n));
        if (link.empty() || link[0] != '/') {
            auto slash = current.rfind('/');
            link = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + link;
        }
        current = link;
    }
    errno = ELOOP;
    return false;
}

// A copy of one of our descriptors to write through; -1 with `why` set when it cannot take a write.
int duplicateForWriting(int descriptor, std::string& why)
{
    int flags = ::fcntl(descriptor, F_GETFL);
    if (flags < 0) {
        why = descriptor == STDOUT_FILENO ? "standard output is closed" : std::strerror(errno);
        return -1;
    }
    if ((flags & O_PATH) || (flags & O_ACCMODE) == O_RDONLY) {
        why = "it is open for reading only";
        return -1;
    }
    struct stat st {};
    if (::fstat(descriptor, &st) == 0 && S_ISDIR(st.st_mode)) {
        why = "it is a directory";
        return -1;
    }
    int fd = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        why = std::strerror(errno);
    return fd;
}

} // namespace

OutputFile::~OutputFile()
{
    if (file_)
        std::fclose(file_);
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

    Destination to;
    if (!resolve(path, to))
        return failErrno();
    int fd = -1;
    if (to.kind == Destination::Kind::Descriptor) {
        std::string why;
        fd = duplicateForWriting(to.descriptor, why);
        if (fd < 0)
            return fail(why);
    } else if (to.kind == Destination::Kind::ProcLink) {
        fd = ::open(to.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) {
            int saved = errno;
            ::close(fd);
            errno = saved;
            fd = -1;
        }
        if (fd < 0)
            return failErrno();
    } else {
        target_ = to.path;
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
            // A new file would be renamed over one the user may not write, and would part it
            // from its other hard links, which would go on showing the old contents.
            if (exists && ::access(target_.c_str(), W_OK) != 0)
                return failErrno();
            if (exists && st.st_nlink > 1)
                return fail("it has " + std::to_string(st.st_nlink) +
                            " hard links, and a new file would leave the others as they are");
            auto slash = target_.rfind('/');
            fd = temporary_.create(slash == std::string::npos ? std::string() : target_.substr(0, slash + 1));
            if (fd < 0)
                return failErrno();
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
    if (temporary_.exists() && !temporary_.renameTo(target_)) {
        writeFailed(error);
        return false;
    }
    return true;
}

namespace {

// What an output path reaches: an existing object by device and inode, or the place where a new
// file would be made. nullopt when it cannot be told (the write will then say why).
struct Place {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::filesystem::path newFile;
};

std::optional<Place> placeOf(const std::string& path)
{
    Destination to;
    if (!resolve(path, to))
        return std::nullopt;
    struct stat st {};
    bool found = to.kind == Destination::Kind::Descriptor ? ::fstat(to.descriptor, &st) == 0
                                                          : ::stat(to.path.c_str(), &st) == 0;
    if (found)
        return Place{true, st.st_dev, st.st_ino, {}};
    if (to.kind != Destination::Kind::File || errno != ENOENT)
        return std::nullopt;
    std::error_code ec;
    auto absolute = std::filesystem::absolute(to.path, ec);
    auto canonical = std::filesystem::weakly_canonical(absolute, ec);
    return Place{false, 0, 0, ec ? absolute.lexically_normal() : canonical};
}

} // namespace

bool sameOutputFile(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    auto pa = placeOf(a), pb = placeOf(b);
    if (!pa || !pb || pa->exists != pb->exists)
        return false;
    return pa->exists ? pa->device == pb->device && pa->inode == pb->inode : pa->newFile == pb->newFile;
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
