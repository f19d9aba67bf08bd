// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PDF of a worksheet, made with cairo in memory: one figure a page, enlarged by a whole factor
// and embedded at exactly 300 dpi, so every pixel of the screen is a square of device pixels on a
// 300 dpi printer and is never smoothed. Above the figure the sheet's title, under it the caption,
// at the foot the page number.
#include "language/texts.h"
#include "platform/headless/png_image.h"

#include <memory>
#include <string>
#include <vector>

namespace tastmod {

struct SheetPaper {
    std::string_view name;
    double shortSideMm, longSideMm;
};

inline constexpr SheetPaper sheetPapers[] = {
    {"a4", 210.0, 297.0},
    {"letter", 215.9, 279.4},
};

inline constexpr int sheetImageDpi = 300;

struct SheetPage {
    IndexedImage figure;            // at scale 1; the writer enlarges it
    bool portrait = false;          // a whole screen lies in landscape, a panel stands
    std::string header;             // UTF-8
    std::vector<std::string> caption;   // lines, UTF-8
};

// Where a figure goes on its page: the whole factor it is enlarged by and its top left corner,
// in 1/300 inch from the page's top left corner.
struct FigurePlace {
    int scale = 1;
    int left = 0, top = 0;
};
FigurePlace placeFigure(const SheetPaper& paper, bool portrait, int width, int height);

// The PDF's bytes, the page numbers in the sheet's language; false and one line in `error` if
// cairo fails.
bool makeSheetPdf(const SheetPaper& paper, const std::string& title, const std::vector<SheetPage>& pages,
                  std::string& pdf, std::string& error, const Language& language = defaultLanguage);

} // namespace tastmod
