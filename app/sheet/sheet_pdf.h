// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PDF of a worksheet, made with cairo and written page by page into an open file, so that
// memory stays the same however many pages a sheet has. Each figure is embedded once, as the
// picture it is (the 640 x 480 screen or a panel's crop; enlarged K times for viewers that smooth
// every image), and placed so that one of its pixels is a whole number of device pixels of a
// 300 dpi printer, at least 4, with interpolation off: every screen pixel prints as a sharp block.
// Above the figure the sheet's title and the page's number, on an exercise a line for the name,
// under it the caption.
#include "app/sheet/sheet_fonts.h"
#include "platform/headless/png_image.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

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
inline constexpr int mostImageScale = 8;

struct SheetPage {
    IndexedImage figure;               // at scale 1
    std::string title;                 // UTF-8, at the top left
    std::string number;                // "Aufgabe 1 — Seite 1 von 3", at the top right
    std::string nameLine;              // "Name: ____  Klasse: ____  Datum: ____" under the header, or none
    std::vector<std::string> caption;  // lines, UTF-8
};

// Where a figure goes on its page: the page's orientation, the whole factor a screen pixel is
// enlarged by in 1/300 inch, and the figure's top left corner in 1/300 inch from the page's.
struct FigurePlace {
    bool portrait = false;
    int scale = 1;
    int left = 0, top = 0;
};
// A figure taller than wide stands in portrait, any other lies in landscape.
FigurePlace placeFigure(const SheetPaper& paper, int width, int height, bool nameLine, int captionLines);

// The size of the paper's printable area (inside the margins), in 1/300 inch.
struct PrintableArea {
    int width = 0, height = 0;
};
PrintableArea printableArea(const SheetPaper& paper, bool portrait);

class SheetPdf {
public:
    // `imageScale` (1 to mostImageScale): how many times each figure is enlarged before it is
    // embedded; the printed size stays the same.
    SheetPdf(const SheetPaper& paper, int imageScale);
    SheetPdf(const SheetPdf&) = delete;
    SheetPdf& operator=(const SheetPdf&) = delete;
    ~SheetPdf();

    // Starts the PDF, written into `file` as it goes; `title` goes into its metadata.
    bool start(std::FILE* file, const std::string& title, std::string& error);
    // Draws and completes one page. False and one line in `error` when cairo fails; then
    // outOfMemory() says whether it ran out of memory.
    bool addPage(const SheetPage& page, std::string& error);
    // Ends the PDF (its fonts and cross references); nothing can be added afterwards.
    bool finish(std::string& error);
    bool outOfMemory() const { return outOfMemory_; }
    bool writeFailed() const { return writeFailed_; }
    int writeErrno() const { return sink_.error; }   // of the write that failed

    // Where cairo's bytes go.
    struct Sink {
        std::FILE* file = nullptr;
        int error = 0;
    };

private:
    bool failed(int status, std::string& error);
    double textLine(const std::string& text, double points, int align, double xMm, double baselineMm, double widthMm);

    const SheetPaper& paper_;
    int imageScale_;
    Sink sink_;
    bool outOfMemory_ = false;
    bool writeFailed_ = false;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    SheetFonts fonts_;
};

} // namespace tastmod
