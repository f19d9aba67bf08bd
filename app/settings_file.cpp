// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_file.h"

#include "platform/headless/output_file.h"
#include "platform/headless/quoting.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tastmod {
namespace {

namespace fs = std::filesystem;

// Reads at most `most` + 1 bytes, so a huge or endless file (a device, a FIFO) costs nothing.
bool readSmallFile(const std::string& path, std::size_t most, std::string& text, int& error)
{
    // O_NONBLOCK lets the open of a FIFO without a writer return at once instead of waiting; the
    // check below then turns the FIFO away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = errno;
        return false;
    }
    struct stat info {};
    // Checked on the open descriptor, not on the path, so the file examined is the very one that
    // is read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return false;
    }
    // The one byte more than allowed shows that a file is too long: with `most` 4096, a longer
    // file yields 4097 bytes, which parseSettings refuses.
    text.assign(most + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = errno;
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(got);
    return true;
}

// Must not fall below the limit in parseSettings, or a file cut off here could pass for a whole
// one.
constexpr std::size_t mostReadBytes = 4096;

} // namespace

std::optional<std::string> settingsPath()
{
    // A relative or empty XDG_CONFIG_HOME is passed over, and HOME is tried next.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return (fs::path(config) / "tastmod" / "settings").string();
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return (fs::path(home) / ".config" / "tastmod" / "settings").string();
    return std::nullopt;
}

Settings readSettingsFile(const std::string& path, TextOutput& err)
{
    std::string text;
    int error = 0;
    if (!readSmallFile(path, mostReadBytes, text, error)) {
        // A missing file or folder is the normal state before the first choice is saved, so
        // nothing is said about it.
        if (error != ENOENT && error != ENOTDIR)
            err << "tastmod: ignoring the settings " << quotedText(path) << ": " << std::strerror(error) << '\n';
        return {};
    }
    std::string problem;
    auto settings = parseSettings(text, problem);
    // `problem` can be set although parsing succeeded; then one value was refused and the others
    // still count. Without settings the whole file is ignored and empty settings are returned.
    if (!problem.empty())
        err << "tastmod: ignoring " << (settings ? "a value of " : "") << "the settings " << quotedText(path)
            << ": " << problem << '\n';
    return settings.value_or(Settings{});
}

bool writeSettingsFile(const std::string& path, const Settings& settings, std::string& error)
{
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    // `ec` decides, not the return value, because create_directories also returns false when the
    // folder is already there.
    if (ec) {
        error = "cannot make the folder of " + quotedText(path) + ": " + ec.message();
        return false;
    }
    return writeTextFile(path, settingsText(settings), error);
}

} // namespace tastmod
