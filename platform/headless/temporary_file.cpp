// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary files that a stopping signal removes.
// A signal handler can reach only static storage, and may only call async-signal-safe functions:
// so the names of the temporary files in progress live in a fixed table of slots, each written
// while the stopping signals are blocked, and the handler only reads the table, unlinks and
// re-raises. Not supported: more than `slotCount` temporary files at once (the next one fails
// with EMFILE), and a folder path so long that the name does not fit in PATH_MAX.
#include "platform/headless/temporary_file.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tastmod {
namespace {

constexpr std::array<int, 3> stopSignals = {SIGINT, SIGTERM, SIGHUP};
constexpr int slotCount = 16;

struct Slot {
    volatile std::sig_atomic_t used;
    char name[PATH_MAX];
};

// The process's one table: signals are the process's, not a program state's.
Slot slots[slotCount];

extern "C" void removeTemporaryFilesAndStop(int signal)
{
    int saved = errno;
    for (Slot& slot : slots)
        if (slot.used)
            ::unlink(slot.name);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(signal, &standard, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);   // ends the program as the signal does
    errno = saved;
}

// Blocks the stopping signals for its lifetime, so that the table never shows a half-made entry
// and no file exists that the table does not list.
class StopSignalsHeld {
public:
    StopSignalsHeld()
    {
        sigset_t set;
        sigemptyset(&set);
        for (int s : stopSignals)
            sigaddset(&set, s);
        ::sigprocmask(SIG_BLOCK, &set, &previous_);
    }
    ~StopSignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    StopSignalsHeld(const StopSignalsHeld&) = delete;
    StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

private:
    sigset_t previous_;
};

} // namespace

void prepareOutputSignals()
{
    for (int s : stopSignals) {
        struct sigaction old {};
        if (::sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;   // started ignoring it: a background job keeps ignoring Ctrl+C
        struct sigaction stop {};
        stop.sa_handler = removeTemporaryFilesAndStop;
        sigemptyset(&stop.sa_mask);
        for (int other : stopSignals)
            sigaddset(&stop.sa_mask, other);
        ::sigaction(s, &stop, nullptr);
    }
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

int TemporaryFile::create(const std::string& folder)
{
    std::string pattern = (folder.empty() ? std::string() : folder + (folder.back() == '/' ? "" : "/")) +
                          ".tastmod-XXXXXX";
    if (slot_ >= 0) {
        errno = EEXIST;
        return -1;
    }
    if (pattern.size() >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return -1;
    }
    StopSignalsHeld held;
    int free = 0;
    while (free < slotCount && slots[free].used)
        ++free;
    if (free == slotCount) {
        errno = EMFILE;
        return -1;
    }
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    std::memcpy(slots[free].name, pattern.c_str(), pattern.size() + 1);
    slots[free].used = 1;
    slot_ = free;
    name_ = pattern;
    return fd;
}

bool TemporaryFile::renameTo(const std::string& target)
{
    StopSignalsHeld held;
    if (::rename(name_.c_str(), target.c_str()) != 0)
        return false;
    slots[slot_].used = 0;
    slot_ = -1;
    return true;
}

TemporaryFile::~TemporaryFile()
{
    if (slot_ < 0)
        return;
    int saved = errno;   // a failed write's errno is still to be reported
    StopSignalsHeld held;
    ::unlink(name_.c_str());
    slots[slot_].used = 0;
    errno = saved;
}

} // namespace tastmod
