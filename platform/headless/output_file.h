// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files the program writes (screenshots, figures, the tone log), written so that a failure leaves
// nothing half-written and nothing is written where the user did not point. What a path gets is
// decided by what it leads to, never by the text of a link:
//   "-", /dev/stdout, /dev/fd/N, /proc/self/fd/N   one of the program's descriptors: written
//                      through that descriptor, as it is open (a pipe, a socket, a terminal, a
//                      deleted file; a file opened for appending is appended to);
//   a symbolic link    followed to the file it points to (the link stays a link);
//   a regular or new file  written to .tastmod-XXXXXX in its folder and renamed over it when
//                      complete; refused when the user may not write it, and when it has other
//                      hard links (a new file would leave them holding the old picture);
//   a device, a pipe or a socket  written directly, never replaced (a FIFO waits for a reader);
//   a directory        an error.
// Signals during a write: see temporary_file.h (prepareOutputSignals).
#include "platform/headless/temporary_file.h"

#include <cstdio>
#include <string>

namespace tastmod {

class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();   // removes a temporary file that was not committed

    // Returns false and sets `error` to one line when `path` cannot be written.
    bool open(const std::string& path, std::string& error);
    std::FILE* stream() const { return file_; }
    // Completes the file: flushes, closes and, for a regular file, renames it into place.
    bool commit(std::string& error);
    // Sets `error` for a failure while writing (from errno).
    void writeFailed(std::string& error) const;

private:
    std::string shownPath_;   // as given, for messages
    std::string target_;      // the file the path ends at, links followed
    TemporaryFile temporary_; // none when writing directly
    std::FILE* file_ = nullptr;
};

// Whether two output paths reach the same object: the same file or device (by device and inode,
// "-" and the descriptor paths included), or the same place for a file not yet made.
bool sameOutputFile(const std::string& a, const std::string& b);

// Writes text to a file the same way (the tone log, an encoded picture).
bool writeTextFile(const std::string& path, const std::string& text, std::string& error);

} // namespace tastmod
