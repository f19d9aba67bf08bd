// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sheet/sheet_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tastmod {
namespace {

// Page geometry in millimetres: a margin all round, a band for the title above the figure and for
// the caption under it, and one for the page number at the foot.
constexpr double marginMm = 10;
constexpr double headerMm = 7;
constexpr double captionMm = 12;
constexpr double footerMm = 7;
constexpr double headerPoints = 11;
constexpr double captionPoints = 10;
constexpr double footerPoints = 9;
constexpr const char* fontFamily = "DejaVu Sans";

constexpr double pointsPerMm = 72.0 / 25.4;
constexpr double dotsPerMm = sheetImageDpi / 25.4;

struct PageSize {
    double widthMm, heightMm;
};

PageSize sizeOf(const SheetPaper& paper, bool portrait)
{
    return portrait ? PageSize{paper.shortSideMm, paper.longSideMm} : PageSize{paper.longSideMm, paper.shortSideMm};
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The figure enlarged `scale` times into a cairo image, nearest neighbour.
cairo_surface_t* enlargedImage(const IndexedImage& figure, int scale)
{
    int width = figure.width * scale, height = figure.height * scale;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        return surface;
    cairo_surface_flush(surface);
    std::uint32_t colours[16];
    for (std::size_t i = 0; i < 16; ++i)
        colours[i] = (std::uint32_t{figure.palette[i].r} << 16) | (std::uint32_t{figure.palette[i].g} << 8) |
                     figure.palette[i].b;
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < figure.height; ++y) {
        auto* first = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y * scale) * stride);
        const std::uint8_t* source = figure.pixels.data() + static_cast<std::size_t>(y) * figure.width;
        std::uint32_t* out = first;
        for (int x = 0; x < figure.width; ++x, out += scale)
            std::fill(out, out + scale, colours[source[x] & 15]);
        for (int r = 1; r < scale; ++r)
            std::memcpy(data + static_cast<std::ptrdiff_t>(y * scale + r) * stride, first,
                        static_cast<std::size_t>(width) * 4);
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// A line of text centred on `centreMm`, with its baseline at `baselineMm`; shrunk to fit `widthMm`.
void centredText(cairo_t* cr, const std::string& text, double points, double centreMm, double baselineMm,
                 double widthMm)
{
    cairo_set_font_size(cr, points);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    double width = widthMm * pointsPerMm;
    if (extents.x_advance > width) {
        cairo_set_font_size(cr, points * width / extents.x_advance);
        cairo_text_extents(cr, text.c_str(), &extents);
    }
    cairo_move_to(cr, centreMm * pointsPerMm - extents.x_advance / 2, baselineMm * pointsPerMm);
    cairo_show_text(cr, text.c_str());
}

} // namespace

FigurePlace placeFigure(const SheetPaper& paper, bool portrait, int width, int height)
{
    PageSize page = sizeOf(paper, portrait);
    double boxWidth = (page.widthMm - 2 * marginMm) * dotsPerMm;
    double boxHeight = (page.heightMm - 2 * marginMm - headerMm - captionMm - footerMm) * dotsPerMm;
    FigurePlace place;
    place.scale = std::max(1, static_cast<int>(std::min(boxWidth / width, boxHeight / height)));
    // Centred across the page, at the top of its box, on whole device pixels of a 300 dpi printer.
    place.left = static_cast<int>(std::lround((page.widthMm * dotsPerMm - width * place.scale) / 2));
    place.top = static_cast<int>(std::lround((marginMm + headerMm) * dotsPerMm));
    return place;
}

bool makeSheetPdf(const SheetPaper& paper, const std::string& title, const std::vector<SheetPage>& pages,
                  std::string& pdf, std::string& error, const Language& language)
{
    pdf.clear();
    PageSize first = sizeOf(paper, !pages.empty() && pages.front().portrait);
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(appendBytes, &pdf, first.widthMm * pointsPerMm,
                                                                   first.heightMm * pointsPerMm);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "tastmod sheet");
    // The same sheet gives the same file: no clock in it.
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "2000-01-01T00:00:00Z");
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, fontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    const std::string pageWord = cp437ToUtf8((*language.texts)[textIndex(TextKey::sheetPage)]);
    const std::string ofWord = cp437ToUtf8((*language.texts)[textIndex(TextKey::sheetPageOf)]);

    int number = 0;
    for (const SheetPage& page : pages) {
        ++number;
        PageSize size = sizeOf(paper, page.portrait);
        cairo_pdf_surface_set_size(surface, size.widthMm * pointsPerMm, size.heightMm * pointsPerMm);
        FigurePlace place = placeFigure(paper, page.portrait, page.figure.width, page.figure.height);
        double textWidthMm = size.widthMm - 2 * marginMm;
        double centreMm = size.widthMm / 2;

        cairo_set_source_rgb(cr, 0, 0, 0);
        centredText(cr, page.header, headerPoints, centreMm, marginMm + headerMm - 2.5, textWidthMm);

        cairo_surface_t* image = enlargedImage(page.figure, place.scale);
        cairo_save(cr);
        cairo_scale(cr, 72.0 / sheetImageDpi, 72.0 / sheetImageDpi);
        cairo_set_source_surface(cr, image, place.left, place.top);
        // Pixels stay squares: no smoothing when the PDF is shown or printed at another size.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(image);

        double figureBottomMm = (place.top + page.figure.height * place.scale) / dotsPerMm;
        double baselineMm = figureBottomMm + 5;
        for (const std::string& line : page.caption) {
            centredText(cr, line, captionPoints, centreMm, baselineMm, textWidthMm);
            baselineMm += 4.5;
        }
        centredText(cr, pageWord + " " + std::to_string(number) + " " + ofWord + " " + std::to_string(pages.size()), footerPoints,
                    centreMm, size.heightMm - marginMm - 1, textWidthMm);
        cairo_show_page(cr);
    }
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("cannot make the PDF: ") + cairo_status_to_string(status);
        return false;
    }
    return true;
}

} // namespace tastmod
