#include "platform/headless/script.h"

#include "platform/cp437.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace tastmod {
namespace {

struct NamedKey {
    std::string_view name;
    KeyPress key;
};

constexpr std::array<NamedKey, 27> namedKeys = {{
    {"Enter", {13, 0}}, {"Esc", {27, 0}}, {"Space", {32, 0}}, {"Tab", {9, 0}}, {"Backspace", {8, 0}},
    {"Up", {0, scan::Up}}, {"Down", {0, scan::Down}}, {"Left", {0, scan::Left}}, {"Right", {0, scan::Right}},
    {"Home", {0, scan::Home}}, {"End", {0, scan::End}}, {"PgUp", {0, scan::PgUp}}, {"PgDn", {0, scan::PgDn}},
    {"Ins", {0, scan::Ins}}, {"Del", {0, scan::Del}},
    {"F1", {0, scan::F1}}, {"F2", {0, scan::F2}}, {"F3", {0, scan::F3}}, {"F4", {0, scan::F4}},
    {"F5", {0, scan::F5}}, {"F6", {0, scan::F6}}, {"F7", {0, scan::F7}}, {"F8", {0, scan::F8}},
    {"F9", {0, scan::F9}}, {"F10", {0, scan::F10}}, {"F11", {0, scan::F11}}, {"F12", {0, scan::F12}},
}};

// A non-negative decimal: digits with at most one point ("1", "0.5", ".25", "2.").
std::optional<double> parseSeconds(std::string_view s)
{
    if (s.empty())
        return std::nullopt;
    bool point = false, digit = false;
    for (char c : s) {
        if (c == '.') {
            if (point)
                return std::nullopt;
            point = true;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            digit = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digit)
        return std::nullopt;
    return std::strtod(std::string(s).c_str(), nullptr);
}

} // namespace

std::optional<KeyPress> namedKey(std::string_view name)
{
    for (const auto& k : namedKeys)
        if (k.name == name)
            return k.key;
    return std::nullopt;
}

std::optional<Script> parseScript(std::string_view text, std::string& error)
{
    Script script;
    double time = 0;
    std::size_t i = 0;
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        std::size_t start = i;
        while (i < text.size() && !isBlank(text[i]))
            ++i;
        std::string_view token = text.substr(start, i - start);
        if (token.empty())
            continue;

        if (token.substr(0, 5) == "wait:") {
            auto seconds = parseSeconds(token.substr(5));
            if (!seconds) {
                error = "malformed script token '" + std::string(token) + "': expected wait:SECONDS, e.g. wait:0.5";
                return std::nullopt;
            }
            time += *seconds;
            continue;
        }
        if (token.substr(0, 5) == "shot:") {
            if (token.size() == 5) {
                error = "malformed script token 'shot:': expected shot:FILE";
                return std::nullopt;
            }
            script.events.push_back({ScriptEvent::Kind::Shot, time, {}, std::string(token.substr(5))});
            continue;
        }
        if (auto key = namedKey(token)) {
            script.events.push_back({ScriptEvent::Kind::Key, time, *key, {}});
            continue;
        }
        auto bytes = utf8ToCp437(token);
        if (!bytes) {
            error = "malformed script token '" + std::string(token) + "': a character that no key types";
            return std::nullopt;
        }
        for (char c : *bytes) {
            if (c == '\0') {
                error = "malformed script token: a NUL character";
                return std::nullopt;
            }
            script.events.push_back({ScriptEvent::Kind::Key, time, {static_cast<std::uint8_t>(c), 0}, {}});
        }
    }
    script.end = time;
    return script;
}

} // namespace tastmod
