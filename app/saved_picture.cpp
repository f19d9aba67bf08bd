// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/saved_picture.h"

#include "app/figure_panels.h"
#include "platform/headless/png_image.h"
#include "platform/headless/quoting.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Saves a screen as a PNG under a name not yet in use and finds the folder for it. picturesFolder
// asks an external helper program and falls back to HOME, and saveScreenPicture encodes the
// picture once, then tries numbered names until writeNewFile can claim one. Failures travel
// through errno from writeNewFile to saveScreenPicture, which turns them into the caller's error
// text. pathShownShort only shortens a path for display.
extern char** environ;

namespace tastmod {
namespace {

namespace fs = std::filesystem;

// Takes absolute paths only, so an empty or relative answer is refused before stat is asked. A
// symbolic link to a folder counts as one, because stat follows links.
bool isFolder(const std::string& path)
{
    struct stat info {};
    return !path.empty() && path[0] == '/' && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// What `xdg-user-dir PICTURES` prints, without its line end; empty when it is not there or fails.
std::string xdgPicturesFolder()
{
    int pipeEnds[2];
    // O_CLOEXEC keeps both pipe ends out of the child; the copy that adddup2 puts on its standard
    // output does not carry the flag and stays open.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    char name[] = "xdg-user-dir", what[] = "PICTURES";
    char* argv[] = {name, what, nullptr};
    pid_t child = -1;
    const int spawned = ::posix_spawnp(&child, name, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    std::string text;
    if (spawned == 0) {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            // Reading stops at end of file, on an error, or once more than 16384 bytes have come,
            // so a helper that prints without end cannot fill the memory.
            if (n <= 0 || text.size() > 4 * sizeof buffer)
                break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(pipeEnds[0]);
    int status = 0;
    // The read end is closed before this wait, so a child still writing fails on the broken pipe
    // instead of blocking for ever. Whatever was read counts only after a normal exit with status
    // 0.
    if (spawned != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// Writes `bytes` to a new file `target`, or leaves everything as it was: written whole to a
// temporary file first, then linked under its name, which fails when the name is taken.
// 1 done, 0 the name is taken, -1 failed (errno set).
int writeNewFile(const std::string& folder, const std::string& target, const std::string& bytes)
{
    // The temporary file lies in the target's own folder because link() cannot cross file systems.
    std::string temporary = (fs::path(folder) / ".tastmod-XXXXXX").string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    // mkostemp creates the file readable by its owner alone; the mode is widened to 0644 before
    // the file gets its final name.
    const bool written = done == bytes.size() && ::fchmod(fd, 0644) == 0;
    // errno is kept here because the close and unlink below may change it, and the caller reads it
    // after a -1.
    int saved = errno;
    if (::close(fd) != 0 && written)
        saved = errno;
    int result = -1;
    if (written && ::link(temporary.c_str(), target.c_str()) == 0)
        result = 1;
    else if (written)
        saved = errno;
    // Only a name already taken turns into 0, which sends saveScreenPicture on to the next number;
    // other failures stay -1 and end its loop.
    if (result < 0 && written && saved == EEXIST)
        result = 0;
    ::unlink(temporary.c_str());
    errno = saved;
    return result;
}

} // namespace

std::optional<std::string> picturesFolder()
{
    const std::string pictures = xdgPicturesFolder();
    if (isFolder(pictures))
        return pictures;
    const char* home = std::getenv("HOME");
    if (home && isFolder(home))
        return std::string(home);
    return std::nullopt;
}

std::string savedPictureName(const std::tm& local, int number)
{
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return "tastmod-" + std::string(stamp) + (number > 1 ? "-" + std::to_string(number) : "") + ".png";
}

std::optional<std::string> saveScreenPicture(const Screen& screen, const std::string& folder, std::tm local,
                                             std::string& error)
{
    IndexedImage image = screenImage(screen, savedPictureScale);
    // The resolution follows from the enlarged width: 640 x 4 = 2560 pixels over 0.16 m gives
    // 16000 pixels a metre.
    image.pixelsPerMetre =
        static_cast<int>(std::lround(Screen::width * savedPictureScale / printedScreenWidthMetres));
    const std::string bytes = encodePng(image);
    if (bytes.empty()) {
        error = "cannot make the picture: PNG encoding failed";
        return std::nullopt;
    }
    // The name is claimed by writing, not by looking first, so two programs saving in the same
    // second cannot both get it.
    for (int number = 1; number <= 1000; ++number) {
        const std::string path = (fs::path(folder) / savedPictureName(local, number)).string();
        const int result = writeNewFile(folder, path, bytes);
        if (result > 0)
            return path;
        if (result < 0) {
            error = "cannot write into " + quotedText(folder) + ": " + std::strerror(errno);
            return std::nullopt;
        }
    }
    error = "a thousand pictures of this second in " + quotedText(folder) + " already";
    return std::nullopt;
}

std::string pathShownShort(const std::string& path)
{
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/')
        return path;
    std::string prefix = home;
    // Trailing slashes go first, so with HOME=/home/a/ the path /home/a/x.png becomes ~/x.png. The
    // test for a slash after the prefix keeps /home/ab/x.png as it is.
    while (prefix.size() > 1 && prefix.back() == '/')
        prefix.pop_back();
    if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 && path[prefix.size()] == '/')
        return "~" + path.substr(prefix.size());
    return path;
}

} // namespace tastmod
