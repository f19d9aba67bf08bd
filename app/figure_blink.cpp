// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/figure_blink.h"

#include <algorithm>

namespace tastmod {

// Not symmetric: a lone mark pixel inside the screen, drawn in a and erased in b, counts 4 this
// way round and 0 with the arguments swapped.
long blinkContrast(const Screen& a, const Screen& b)
{
    const auto& pa = a.pixels();
    const auto& pb = b.pixels();
    long contrast = 0;
    for (int y = 0; y < Screen::height; ++y) {
        std::size_t row = static_cast<std::size_t>(y * Screen::width);
        // An equal row holds no differing pixel, so skipping it loses nothing; its pixels still
        // count as neighbours of the rows beside it.
        if (std::equal(pa.begin() + row, pa.begin() + row + Screen::width, pb.begin() + row))
            continue;
        for (int x = 0; x < Screen::width; ++x) {
            std::size_t i = static_cast<std::size_t>(y * Screen::width + x);
            if (pa[i] == pb[i])
                continue;
            const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : neighbours) {
                // Pixels on the screen's edge have fewer neighbours; the test also keeps the index
                // j inside the row and the array.
                if (n[0] < 0 || n[1] < 0 || n[0] >= Screen::width || n[1] >= Screen::height)
                    continue;
                std::size_t j = static_cast<std::size_t>(n[1] * Screen::width + n[0]);
                if (pa[j] == pb[j] && pa[j] != pa[i])
                    ++contrast;
            }
        }
    }
    return contrast;
}

// A tie, such as two equal screens, gives false, so the figure already held stays.
bool showsMoreOfTheBlink(const Screen& candidate, const Screen& shown)
{
    return blinkContrast(candidate, shown) > blinkContrast(shown, candidate);
}

} // namespace tastmod
