// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the commands write their texts: standard output or standard error through the C
// library's streams, or a string (for the fuzz target). C++ streams are left out on purpose:
// setting them up costs every start of the program a fifth of what /bin/true costs.
#include <cstdio>
#include <string>
#include <string_view>

namespace tastmod {

class TextOutput {
public:
    // Writes to `file` (stdout or stderr).
    explicit TextOutput(std::FILE* file) : file_(file) {}
    // Keeps what is written, for text().
    TextOutput() = default;

    TextOutput& operator<<(std::string_view text);
    TextOutput& operator<<(const char* text) { return *this << std::string_view(text); }
    TextOutput& operator<<(const std::string& text) { return *this << std::string_view(text); }
    TextOutput& operator<<(char c) { return *this << std::string_view(&c, 1); }
    TextOutput& operator<<(int number) { return *this << std::string_view(std::to_string(number)); }

    // Hands what the C library holds to the system; false once any write has failed.
    bool flush();
    explicit operator bool() const { return !failed_; }

    const std::string& text() const { return text_; }

private:
    std::FILE* file_ = nullptr;
    std::string text_;
    bool failed_ = false;
};

// The exit status after writing `what` ("the help text") to `out`, standard output: 0, or 1 with
// one line on `err` when it could not be written.
int written(TextOutput& out, const char* what, TextOutput& err);

} // namespace tastmod
