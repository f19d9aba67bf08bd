// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text_output.h"

namespace tastmod {

// Sends text to the C stream, or to a string when there is none, and remembers a failed write for
// good, so a caller can chain writes and ask once at the end.
TextOutput& TextOutput::operator<<(std::string_view text)
{
    if (!file_)
        text_.append(text);
    else if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size())
        failed_ = true;
    return *this;
}

bool TextOutput::flush()
{
    if (file_ && std::fflush(file_) != 0)
        failed_ = true;
    return !failed_;
}

int written(TextOutput& out, const char* what, TextOutput& err)
{
    // Buffered text may fail only when flushed, so this comes before the test.
    out.flush();
    if (out)
        return 0;
    err << "tastmod: cannot write " << what << " to standard output\n";
    return 1;
}

} // namespace tastmod
