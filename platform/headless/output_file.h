#pragma once
// Files the program writes (screenshots, the tone log), written so that a failure leaves nothing
// half-written and nothing is written where the user did not point:
//   "-"                standard output, written directly;
//   a symbolic link    followed to the file it points to (the link stays a link);
//   a regular or new file  written to NAME.tmp-XXXXXX beside it and renamed over it when complete;
//   a device, a pipe or a socket  written directly, never replaced;
//   a directory        an error.
// A size limit (ulimit -f) is an ordinary write error: the program ignores SIGXFSZ.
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
    std::string temporary_;   // empty when writing directly
    std::FILE* file_ = nullptr;
};

// Whether two output paths end at the same file ("-" and "-" do; links are followed).
bool sameOutputFile(const std::string& a, const std::string& b);

// Writes text to a file the same way (the tone log).
bool writeTextFile(const std::string& path, const std::string& text, std::string& error);

} // namespace tastmod
