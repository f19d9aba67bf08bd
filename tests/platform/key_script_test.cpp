// SPDX-License-Identifier: GPL-3.0-or-later
// Key scripts: tokens to timed events, the limits on program time and size, malformed input.
#include "platform/headless/script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tastmod::test {
namespace {

// Feeds script texts to parseScript and checks the events, their times and the script's end, or
// the refusal and its message. A result without a value means refusal, with the reason left in
// error. Waits yield no event of their own: they move the time of what follows and, at the end,
// the end of the script. The two helpers build texts too long to write out.
std::string nines(int n)
{
    return std::string(static_cast<std::size_t>(n), '9');
}

// A blank follows the last token too, so another token can be appended directly.
std::string repeated(const std::string& token, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += token + " ";
    return s;
}

TEST(KeyScript, EventsCarryTheTimeOfTheWaitsBeforeThemAndTheScriptEndsAfterTheLast)
{
    std::string error;
    // a comes at 0, Up and the shot share 1.0, ä comes at 1 + 0.25 + 0.25 = 1.5, and the last wait
    // moves only the end, to 3.5.
    auto script = parseScript("a wait:1 Up shot:x.png wait:0.25 wait:0.25 ä wait:2", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->size(), 4u);
    const auto a = (*script)[0], up = (*script)[1], shot = (*script)[2], umlaut = (*script)[3];
    EXPECT_EQ(a.key, (KeyPress{'a', 0}));
    EXPECT_EQ(a.time, 0.0);
    EXPECT_EQ(up.key, (KeyPress{0, scan::Up}));
    EXPECT_EQ(up.time, 1.0);
    EXPECT_EQ(shot.kind, ScriptEvent::Kind::Shot);
    EXPECT_EQ(shot.file, "x.png");
    EXPECT_EQ(shot.time, 1.0);
    EXPECT_EQ(umlaut.key, (KeyPress{0x84, 0})) << "code page 437";
    EXPECT_EQ(umlaut.time, 1.5);
    EXPECT_EQ(script->end(), 3.5);
}

TEST(KeyScript, AScriptOfTenthsEndsAtTheirDecimalSum)
{
    std::string error;
    auto script = parseScript(repeated("a wait:0.1", 1000), error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->end(), 100.0) << "not 99.9999999999986, the sum of a thousand binary tenths";
    // Event 999 has 999 waits before it. The comparison is exact, so its time must be the double
    // nearest to 99.9, with no summing error.
    EXPECT_EQ((*script)[999].time, 99.9);
}

TEST(KeyScript, WaitsAreFiniteAndAtMostOneDayAloneAndTogether)
{
    struct Case {
        std::string text;
        bool accepted;
    };
    // The limit is 86400 s: 864000 tenths or 288000 waits of 0.3 reach it exactly. Digits past the
    // ninth decimal round up, not to nearest: 86399.9999999991 counts as 86400, and one more
    // nanosecond is too much. The 864000 tenths take 9 bytes each, so Script::maxBytes must allow
    // at least 7776000 bytes.
    const std::vector<Case> cases = {
        {"wait:86400", true},
        {"wait:43200 a wait:43200", true},
        {"wait:0 wait:0.000", true},
        {"wait:86400.001", false},
        {"wait:" + nines(400), false},   // +inf after conversion
        {"wait:" + nines(400) + ".5", false},
        {"wait:10000000000", false},
        {"wait:1e10", false},
        {"wait:inf", false},
        {"wait:nan", false},
        {"wait:-1", false},
        {"wait:43200 a wait:43200 wait:0.001", false},
        {"wait:86400 wait:86400", false},
        // Waits add up in decimal: tenths that make exactly one day are one day, not a hair over.
        {repeated("wait:0.1", 864000), true},
        {repeated("wait:0.1", 864000) + "wait:0.000000001", false},
        {repeated("wait:0.3", 288000), true},
        {"wait:86399.9 wait:0.1", true},
        {"wait:0086400.000000000000", true},
        {"wait:86399.999999999 wait:0.000000001", true},
        {"wait:86399.9999999991 wait:0.000000001", false},   // finer than a nanosecond rounds up
        {"wait:.5 wait:2.", true},
        {"wait:.", false},
        {"wait:1.2.3", false},
    };
    for (const auto& c : cases) {
        std::string error;
        auto script = parseScript(c.text, error);
        // Some texts run to megabytes, so a failure prints only their first 40 characters.
        EXPECT_EQ(script.has_value(), c.accepted) << c.text.substr(0, 40) << ": " << error;
        if (script) {
            EXPECT_TRUE(std::isfinite(script->end()));
            EXPECT_LE(script->end(), Script::maxSeconds);
        } else {
            EXPECT_NE(error.find("wait:"), std::string::npos) << "the message names the token: " << error;
            // A token of 400 digits must not be quoted whole in the message.
            EXPECT_LT(error.size(), 200u) << error;
        }
    }
}

TEST(KeyScript, MalformedUtf8IsRefusedOverlongFormsAndSurrogatesIncluded)
{
    struct Case {
        std::string text;
        bool accepted;
    };
    // Overlong forms spell a character in more bytes than it needs: C1 BF is U+007F, which fits in
    // one. The lone C3 lacks its second byte, and 80 is a continuation without a start. The last
    // text has an explicit length so that its NUL is part of it.
    const std::vector<Case> cases = {
        {"\xC3\xA4", true},            // ä
        {"\xE2\x86\x90", true},        // ← (byte 27)
        {"\xC0\xAF", false},           // "/" in two bytes
        {"\xE0\x80\xAF", false},       // "/" in three bytes
        {"\xF0\x80\x80\xAF", false},   // "/" in four bytes
        {"\xC1\xBF", false},
        {"\xED\xA0\x80", false},       // a surrogate
        {"\xF4\x90\x80\x80", false},   // past U+10FFFF
        {"\xC3", false},
        {"\x80", false},
        {"\xE2\x82\xAC", false},       // € has no code page 437 byte
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        std::string error;
        // PrintToString escapes the bytes, so that malformed text stays readable in a failure.
        EXPECT_EQ(parseScript(c.text, error).has_value(), c.accepted) << ::testing::PrintToString(c.text);
    }
}

TEST(KeyScript, HoldsAFewBytesPerScriptByte)
{
    // Two bytes a key; each event used to hold its own string and time, over fifty bytes.
    struct Case {
        std::string text;
        double bytesPerScriptByte;
    };
    const std::size_t n = 1 << 20;
    std::string ups, waits, shots;
    for (std::size_t i = 0; ups.size() < n; ++i)
        ups += "Up ";
    for (std::size_t i = 0; waits.size() < n; ++i)
        waits += "0 wait:0.01 ";
    for (std::size_t i = 0; shots.size() < n; ++i)
        shots += "shot:a.png ";
    // The factors allow 2 bytes for a plain key, 3 for an Up (3 script bytes), 24 for a key with
    // its wait (12 bytes) and 27.5 for a shot (11 bytes).
    const std::vector<Case> cases = {
        {std::string(n, '0'), 2.0}, {ups, 1.0}, {waits, 2.0}, {shots, 2.5},
    };
    for (const auto& c : cases) {
        std::string error;
        auto script = parseScript(c.text, error);
        ASSERT_TRUE(script) << error;
        // The 4096 bytes are a fixed allowance on top, whatever the length of the script.
        EXPECT_LE(static_cast<double>(script->heldBytes()),
                  c.bytesPerScriptByte * static_cast<double>(c.text.size()) + 4096)
            << c.text.substr(0, 20);
    }
}

TEST(KeyScript, AScriptOverTheSizeLimitIsRefusedWithItsSize)
{
    std::string error;
    // Blanks hold no token that could be wrong, so only the size can cause the refusal.
    EXPECT_FALSE(parseScript(std::string(Script::maxBytes + 1, ' '), error));
    EXPECT_NE(error.find(std::to_string(Script::maxBytes + 1) + " bytes"), std::string::npos) << error;
}

} // namespace
} // namespace tastmod::test
