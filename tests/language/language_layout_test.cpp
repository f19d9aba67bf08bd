// SPDX-License-Identifier: GPL-3.0-or-later
// Every language keeps the German layout. For every screen, every other language and every text
// of the tables, the text is drawn once left out, once in German and once in the other language,
// with all other texts German: what German draws is the text's own box, and the room it leaves
// reaches from there to the right and up and down as far as nothing else is drawn. Each text's
// pixels lie in its room, and the whole screen in the other language differs from the German one
// only in those rooms.
#include "language/texts.h"
#include "support/headless_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tastmod::test {
namespace {

struct LayoutScreen {
    std::string_view name;
    std::string_view script;
};

void PrintTo(const LayoutScreen& screen, std::ostream* out) { *out << screen.name; }

// Between them every text of the tables is drawn on at least one of these screens.
constexpr std::array<LayoutScreen, 12> layoutScreens{{
    {"menu", "wait:1"},
    {"colour-menu", "f wait:1"},
    {"general-notes", "F1 wait:1"},
    {"print-notes", "F2 wait:1"},
    {"exit-question", "Enter wait:1"},
    {"ask-entry", "1 wait:1 0110 wait:2"},
    {"ask", "1 wait:1 01101001 wait:3 10010110 wait:5"},
    {"fsk-entry", "2 wait:1 0110 wait:2"},
    {"fsk", "2 wait:1 01101001 wait:3 10010110 wait:5"},
    {"qpsk-entry-a", "3 wait:1 0110 wait:2"},
    {"qpsk-entry-b", "3 wait:1 01101001 wait:3 0110 wait:2"},
    {"qpsk", "3 wait:1 01101001 wait:3 10010110 wait:5"},
}};

struct Box {
    int x1 = Screen::width, y1 = Screen::height, x2 = -1, y2 = -1;
    bool empty() const { return x2 < x1; }
    bool holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    void add(int x, int y)
    {
        x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b)
{
    return out << "(" << b.x1 << ", " << b.y1 << ")-(" << b.x2 << ", " << b.y2 << ")";
}

Screen screenWith(std::string_view script, const TextTable& texts)
{
    const Language language{"layout", &texts};
    HeadlessRun run(script, 12 * 3600.0, language);
    run.run();
    return run.screen;
}

Box differenceBox(const Screen& a, const Screen& b)
{
    Box box;
    for (int y = 0; y < Screen::height; ++y)
        for (int x = 0; x < Screen::width; ++x)
            if (a.at(x, y) != b.at(x, y))
                box.add(x, y);
    return box;
}

// The most frequent colour in the box: where a text is left out, the ground it is drawn on.
int groundIn(const Screen& s, const Box& b)
{
    std::map<int, int> count;
    for (int y = b.y1; y <= b.y2; ++y)
        for (int x = b.x1; x <= b.x2; ++x)
            ++count[s.at(x, y)];
    int best = 0, most = -1;
    for (auto [colour, n] : count)
        if (n > most)
            best = colour, most = n;
    return best;
}

bool clear(const Screen& s, int x1, int y1, int x2, int y2, int ground)
{
    if (x1 < 0 || y1 < 0 || x2 >= Screen::width || y2 >= Screen::height)
        return false;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (s.at(x, y) != ground)
                return false;
    return true;
}

// The room a German text leaves on the screen without it: its box, widened to the right as far as
// the ground is clear in its rows, then up and down by at most three rows of clear ground (room for
// the letters that reach above or below those the German text has) as far as a text reaching to
// `right` needs them clear.
Box roomOf(const Screen& without, const Box& german, int right)
{
    const int ground = groundIn(without, german);
    Box room = german;
    while (clear(without, room.x2 + 1, room.y1, room.x2 + 1, room.y2, ground))
        ++room.x2;
    right = std::clamp(right, room.x1, room.x2);
    for (int k = 0; k < 3 && clear(without, room.x1, room.y1 - 1, right, room.y1 - 1, ground); ++k)
        --room.y1;
    for (int k = 0; k < 3 && clear(without, room.x1, room.y2 + 1, right, room.y2 + 1, ground); ++k)
        ++room.y2;
    return room;
}

// The checks for one language against the German layout.
void expectGermanLayout(const LayoutScreen& screen, const TextTable& otherTexts)
{
    const Screen german = screenWith(screen.script, germanTexts);
    const Screen other = screenWith(screen.script, otherTexts);
    std::vector<Box> rooms;
    for (std::size_t i = 0; i < screenTextCount; ++i) {
        TextTable without = germanTexts;
        without[i] = {};
        const Screen left = screenWith(screen.script, without);
        const Box germanBox = differenceBox(german, left);
        if (germanBox.empty())
            continue;   // not on this screen
        TextTable one = germanTexts;
        one[i] = otherTexts[i];
        const Screen withOther = screenWith(screen.script, one);
        const Box otherBox = differenceBox(withOther, left);
        const Box room = roomOf(left, germanBox, otherBox.x2);
        SCOPED_TRACE(std::string(textKeyNames[i]) + " \"" + cp437ToUtf8(otherTexts[i]) + "\"");
        EXPECT_FALSE(otherBox.empty()) << "the text draws nothing";
        EXPECT_TRUE(otherBox.empty() || (room.holds(otherBox.x1, otherBox.y1) &&
                                           room.holds(otherBox.x2, otherBox.y2)))
            << "the text " << otherBox << " leaves the room " << room << " of the German " << germanBox;
        // Nor does it touch what is drawn around and inside it (the key symbols in its gaps).
        int onOthers = 0;
        const int ground = groundIn(left, germanBox);
        for (int y = otherBox.y1; y <= otherBox.y2; ++y)
            for (int x = otherBox.x1; x <= otherBox.x2; ++x)
                onOthers += withOther.at(x, y) != left.at(x, y) && left.at(x, y) != ground;
        EXPECT_EQ(onOthers, 0) << "pixels of the text on others drawn there";
        rooms.push_back(room);
    }
    int outside = 0;
    std::ostringstream first;
    for (int y = 0; y < Screen::height; ++y)
        for (int x = 0; x < Screen::width; ++x) {
            if (german.at(x, y) == other.at(x, y))
                continue;
            bool inRoom = false;
            for (const Box& r : rooms)
                inRoom = inRoom || r.holds(x, y);
            if (!inRoom && ++outside <= 5)
                first << " (" << x << ", " << y << ")";
        }
    EXPECT_EQ(outside, 0) << "pixels that differ outside every text's room:" << first.str();
}

class LanguageLayout : public testing::TestWithParam<LayoutScreen> {};

TEST_P(LanguageLayout, EachTextStaysInTheRoomOfItsGermanText)
{
    for (const Language& language : languages)
        if (&language != &defaultLanguage) {
            SCOPED_TRACE(language.name);
            expectGermanLayout(GetParam(), *language.texts);
        }
}

INSTANTIATE_TEST_SUITE_P(Screens, LanguageLayout, testing::ValuesIn(layoutScreens),
                         [](const testing::TestParamInfo<LayoutScreen>& info) {
                             std::string name(info.param.name);
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

// Every screen text of the tables is on one of the screens above, so the test sees them all.
TEST(LanguageLayout, EveryScreenTextIsOnAScreenOfTheTest)
{
    std::array<bool, screenTextCount> seen{};
    for (const LayoutScreen& screen : layoutScreens) {
        const Screen german = screenWith(screen.script, germanTexts);
        for (std::size_t i = 0; i < screenTextCount; ++i) {
            if (seen[i])
                continue;
            TextTable without = germanTexts;
            without[i] = {};
            seen[i] = !differenceBox(german, screenWith(screen.script, without)).empty();
        }
    }
    for (std::size_t i = 0; i < screenTextCount; ++i)
        EXPECT_TRUE(seen[i]) << textKeyNames[i] << " is on none of the screens";
}

} // namespace
} // namespace tastmod::test
