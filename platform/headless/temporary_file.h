// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Temporary files of writes in progress, and the signals of a command that writes files.
//
// A command that writes files (a headless run, figure, sheet) calls prepareOutputSignals() once,
// before its first file. From then on:
//   SIGINT, SIGTERM and SIGHUP remove every temporary file that is still open and end the program
//     as the signal does (a shell sees status 128 + the signal's number); a signal the program was
//     started with ignored (a background job's SIGINT) stays ignored;
//   SIGPIPE and SIGXFSZ are ignored, so a reader that went away or a file size limit (ulimit -f)
//     is an ordinary failed write that the command reports, instead of a silent death.
//
// A TemporaryFile is .tastmod-XXXXXX in the target's folder: named independently of the target,
// so that a target of the longest legal name still gets one.
#include <string>

namespace tastmod {

void prepareOutputSignals();

class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();   // removes the file unless it was renamed into place

    // Creates a new temporary file in `folder` ("" for the current folder), open for writing.
    // Returns the descriptor (the caller closes it), or -1 with errno set.
    int create(const std::string& folder);
    // Moves the file to `target`; afterwards there is nothing to remove. False with errno set.
    bool renameTo(const std::string& target);
    bool exists() const { return slot_ >= 0; }

private:
    int slot_ = -1;   // where the signal handler finds the name
    std::string name_;
};

} // namespace tastmod
