// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the whole program on the headless backend, driven by the input as its key
// script, through the same entry point as the command line (tastmod --headless --keys INPUT).
// No files are written: shot: tokens are turned into text that types characters, and no
// screenshot or tone log is asked for. Scripts longer than two minutes of program time are
// skipped to keep each run short; the key storms in the test suite cover the long runs.
// Properties: the run ends with status 0 and says nothing, or with status 2 and one clean line.
#include "app/run.h"
#include "platform/headless/script.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double longestRunSeconds = 120;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string script(reinterpret_cast<const char*>(data), size);
    for (std::size_t at = script.find("shot:"); at != std::string::npos; at = script.find("shot:", at))
        script[at] = 'x';
    std::string error;
    auto parsed = tastmod::parseScript(script, error);
    if (parsed && parsed->end() > longestRunSeconds)
        return -1;   // not added to the corpus

    tastmod::TextOutput out, err;
    int status = tastmod::runTastmod({"--headless", "--keys", script}, out, err);
    check(out.text().empty());
    if (parsed) {
        check(status == 0 && err.text().empty());
    } else {
        const std::string message = err.text();
        check(status == 2 && !message.empty() && message.back() == '\n');
        for (std::size_t i = 0; i + 1 < message.size(); ++i)
            check(static_cast<unsigned char>(message[i]) >= 0x20 && message[i] != 0x7f);
    }
    return 0;
}
