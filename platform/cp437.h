// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Code page 437. Program texts are written in the source as UTF-8 literals with the suffix _cp,
// which turns them into code page 437 bytes at compile time:  kitTextAt(..., "Wählen Sie"_cp).
// Control codes (\x07, \x0d, \x1b, ...) pass through as the byte they name; "←" and "→" are 27 and 26.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tastmod {

// Unicode code point of each code page 437 byte, as the screen font shows it.
inline constexpr std::array<char32_t, 256> cp437ToUnicode = [] {
    std::array<char32_t, 256> t{};
    for (int i = 0; i < 128; ++i)
        t[static_cast<std::size_t>(i)] = static_cast<char32_t>(i);
    constexpr char32_t high[128] = {
        0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
        0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
        0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
        0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
        0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
        0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
        0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
        0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
        0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
        0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
        0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
        0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
        0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
        0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
        0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
        0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
    for (int i = 0; i < 128; ++i)
        t[static_cast<std::size_t>(128 + i)] = high[i];
    t[127] = 0x2302;
    // Bytes 0..31 stay themselves here; their glyph names are in cp437LowGlyphs.
    return t;
}();

inline constexpr std::array<char32_t, 32> cp437LowGlyphs = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// The code page 437 byte for a code point, if it has one. Code points below 128 map to themselves;
// the arrows, box pieces, letters and symbols map to their byte.
constexpr std::optional<std::uint8_t> unicodeToCp437(char32_t cp)
{
    if (cp < 128)
        return static_cast<std::uint8_t>(cp);
    for (int i = 1; i < 32; ++i)
        if (cp437LowGlyphs[static_cast<std::size_t>(i)] == cp)
            return static_cast<std::uint8_t>(i);
    for (int i = 127; i < 256; ++i)
        if (cp437ToUnicode[static_cast<std::size_t>(i)] == cp)
            return static_cast<std::uint8_t>(i);
    return std::nullopt;
}

// Decodes one UTF-8 sequence at s[i]; advances i. Returns nullopt on malformed input: a stray or
// missing continuation byte, an overlong form, a surrogate, a code point past U+10FFFF.
constexpr std::optional<char32_t> decodeUtf8(std::string_view s, std::size_t& i)
{
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) { cp = b0; }
    else if ((b0 & 0xE0) == 0xC0) { cp = b0 & 0x1F; extra = 1; }
    else if ((b0 & 0xF0) == 0xE0) { cp = b0 & 0x0F; extra = 2; }
    else if ((b0 & 0xF8) == 0xF0) { cp = b0 & 0x07; extra = 3; }
    else return std::nullopt;
    if (i + static_cast<std::size_t>(extra) >= s.size())
        return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Each code point has one encoding, the shortest: "\xC0\xAF" is not a "/". Surrogates and
    // code points past U+10FFFF are no characters.
    constexpr char32_t shortest[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < shortest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return std::nullopt;
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Runtime conversion (for scripts and tests). Returns nullopt when a character has no byte.
std::optional<std::string> utf8ToCp437(std::string_view utf8);
// Code page 437 bytes as UTF-8, for messages and test output.
std::string cp437ToUtf8(std::string_view bytes);

// A string literal converted at compile time. Template parameter objects live for the whole run,
// so the view that operator""_cp returns stays valid.
template <std::size_t N>
struct Cp437Literal {
    char bytes[N]{};
    std::size_t size = 0;

    consteval Cp437Literal(const char (&utf8)[N])
    {
        std::string_view s(utf8, N - 1);
        std::size_t i = 0;
        while (i < s.size()) {
            auto cp = decodeUtf8(s, i);
            if (!cp)
                throw "malformed UTF-8 in a program text";
            auto b = unicodeToCp437(*cp);
            if (!b)
                throw "character without a code page 437 byte";
            bytes[size++] = static_cast<char>(*b);
        }
    }
    constexpr std::string_view view() const { return {bytes, size}; }
};

namespace literals {
template <Cp437Literal L>
constexpr std::string_view operator""_cp()
{
    return L.view();
}
} // namespace literals

} // namespace tastmod
