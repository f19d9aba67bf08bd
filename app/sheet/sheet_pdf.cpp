// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sheet/sheet_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace tastmod {
namespace {

// Page geometry in millimetres: a margin all round; at the top a band for the title and the
// page's number, on an exercise one for the name line; the figure; under it the caption's lines.
constexpr double marginMm = 10;
constexpr double headerMm = 6;
constexpr double nameLineMm = 7;
constexpr double captionLineMm = 4.2;
constexpr double captionGapMm = 1.5;
constexpr double headerPoints = 11;
constexpr double nameLinePoints = 10;
constexpr double captionPoints = 10;

constexpr double pointsPerMm = 72.0 / 25.4;
constexpr double dotsPerMm = sheetImageDpi / 25.4;
// Viewers and printers smooth an image they enlarge less than this many times.
constexpr int sharpFactor = 4;

struct PageSize {
    double widthMm, heightMm;
};

PageSize sizeOf(const SheetPaper& paper, bool portrait)
{
    return portrait ? PageSize{paper.shortSideMm, paper.longSideMm} : PageSize{paper.longSideMm, paper.shortSideMm};
}

double figureTopMm(bool nameLine) { return marginMm + headerMm + (nameLine ? nameLineMm : 0); }

cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length)
{
    auto* sink = static_cast<SheetPdf::Sink*>(closure);
    // A write that failed while the buffer was flushed may still report every byte taken; the
    // stream's error flag, looked at at once, keeps its errno.
    errno = 0;
    if (std::fwrite(data, 1, length, sink->file) == length && !std::ferror(sink->file))
        return CAIRO_STATUS_SUCCESS;
    if (!sink->error)
        sink->error = errno ? errno : EIO;
    return CAIRO_STATUS_WRITE_ERROR;
}

// The figure enlarged `scale` times into a cairo image, nearest neighbour.
cairo_surface_t* figureSurface(const IndexedImage& figure, int scale)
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
        if (scale == 1) {
            // The usual case, a loop the compiler makes quick.
            for (int x = 0; x < figure.width; ++x)
                first[x] = colours[source[x] & 15];
        } else {
            std::uint32_t* out = first;
            for (int x = 0; x < figure.width; ++x, out += scale)
                std::fill(out, out + scale, colours[source[x] & 15]);
        }
        for (int r = 1; r < scale; ++r)
            std::memcpy(data + static_cast<std::ptrdiff_t>(y * scale + r) * stride, first,
                        static_cast<std::size_t>(width) * 4);
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// cairo does not survive every allocation that fails while it writes a page or ends the PDF
// (it crashes inside cairo_show_page). So before either, the memory it may need is asked for
// and given back: a page needs its image a few times over (a copy, the compressed stream) and
// the buffers of zlib and of the fonts.
constexpr std::size_t headroomBytes = 8u << 20;

bool memoryFor(std::size_t bytes)
{
    void* volatile block = std::malloc(bytes);
    if (!block)
        return false;
    std::free(block);
    return true;
}

enum Align { Left, Centre, Right };

} // namespace

PrintableArea printableArea(const SheetPaper& paper, bool portrait)
{
    PageSize page = sizeOf(paper, portrait);
    return {static_cast<int>((page.widthMm - 2 * marginMm) * dotsPerMm),
            static_cast<int>((page.heightMm - 2 * marginMm) * dotsPerMm)};
}

FigurePlace placeFigure(const SheetPaper& paper, int width, int height, bool nameLine, int captionLines)
{
    FigurePlace place;
    place.portrait = height > width;
    PageSize page = sizeOf(paper, place.portrait);
    double boxWidth = (page.widthMm - 2 * marginMm) * dotsPerMm;
    double boxHeight =
        (page.heightMm - marginMm - figureTopMm(nameLine) - captionLines * captionLineMm - captionGapMm) * dotsPerMm;
    place.scale = std::max(sharpFactor, static_cast<int>(std::min(boxWidth / width, boxHeight / height)));
    // Centred across the page, at the top of its box, on whole device pixels of a 300 dpi printer.
    place.left = static_cast<int>(std::lround((page.widthMm * dotsPerMm - width * place.scale) / 2));
    place.top = static_cast<int>(std::lround(figureTopMm(nameLine) * dotsPerMm));
    return place;
}

// A line of text at `xMm` (its left end, centre or right end), with its baseline at `baselineMm`;
// shrunk to fit `widthMm`. Each character is drawn in the sheet's font or, when that lacks it,
// in the installed font that has it. Returns the width it took, in millimetres.
double SheetPdf::textLine(const std::string& text, double points, int align, double xMm, double baselineMm,
                          double widthMm)
{
    std::vector<SheetFonts::Run> runs = fonts_.runs(text);
    auto advance = [&](double size) {
        double sum = 0;
        cairo_set_font_size(cr_, size);
        for (const SheetFonts::Run& run : runs) {
            cairo_select_font_face(cr_, run.family.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_text_extents_t extents;
            cairo_text_extents(cr_, run.text.c_str(), &extents);
            sum += extents.x_advance;
        }
        return sum;
    };
    double width = advance(points), most = widthMm * pointsPerMm;
    if (width > most && width > 0) {
        points *= most / width;
        width = advance(points);
    }
    double x = xMm * pointsPerMm;
    if (align == Centre)
        x -= width / 2;
    else if (align == Right)
        x -= width;
    cairo_move_to(cr_, x, baselineMm * pointsPerMm);
    for (const SheetFonts::Run& run : runs) {
        cairo_select_font_face(cr_, run.family.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_show_text(cr_, run.text.c_str());
    }
    return width / pointsPerMm;
}

SheetPdf::SheetPdf(const SheetPaper& paper, int imageScale) : paper_(paper), imageScale_(imageScale) {}

SheetPdf::~SheetPdf()
{
    // Destroying the surface finishes the PDF, which cairo does not survive when memory is
    // short; the program ends right after a lack of memory, so the surface is left to it.
    if (outOfMemory_)
        return;
    if (cr_)
        cairo_destroy(cr_);
    if (surface_)
        cairo_surface_destroy(surface_);
}

bool SheetPdf::failed(int status, std::string& error)
{
    auto s = static_cast<cairo_status_t>(status);
    outOfMemory_ = s == CAIRO_STATUS_NO_MEMORY;
    writeFailed_ = s == CAIRO_STATUS_WRITE_ERROR;
    if (s == CAIRO_STATUS_WRITE_ERROR)
        error = std::string("cannot write the PDF: ") + std::strerror(sink_.error ? sink_.error : EIO);
    else
        error = std::string("cannot make the PDF: ") + cairo_status_to_string(s);
    return false;
}

bool SheetPdf::start(std::FILE* file, const std::string& title, std::string& error)
{
    sink_.file = file;
    PageSize first = sizeOf(paper_, false);
    surface_ = cairo_pdf_surface_create_for_stream(writeToFile, &sink_, first.widthMm * pointsPerMm,
                                                   first.heightMm * pointsPerMm);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        return failed(cairo_surface_status(surface_), error);
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "tastmod sheet");
    // The same sheet gives the same file: no clock in it.
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATE_DATE, "2000-01-01T00:00:00Z");
    cr_ = cairo_create(surface_);
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
        return failed(cairo_status(cr_), error);
    return true;
}

bool SheetPdf::addPage(const SheetPage& page, std::string& error)
{
    FigurePlace place = placeFigure(paper_, page.figure.width, page.figure.height, !page.nameLine.empty(),
                                    static_cast<int>(page.caption.size()));
    PageSize size = sizeOf(paper_, place.portrait);
    cairo_pdf_surface_set_size(surface_, size.widthMm * pointsPerMm, size.heightMm * pointsPerMm);
    double textWidthMm = size.widthMm - 2 * marginMm;
    double headerBaselineMm = marginMm + headerMm - 2;

    cairo_set_source_rgb(cr_, 0, 0, 0);
    double numberMm =
        textLine(page.number, headerPoints, Right, size.widthMm - marginMm, headerBaselineMm, textWidthMm / 2);
    textLine(page.title, headerPoints, Left, marginMm, headerBaselineMm, textWidthMm - numberMm - 8);
    if (!page.nameLine.empty())
        textLine(page.nameLine, nameLinePoints, Left, marginMm, headerBaselineMm + nameLineMm, textWidthMm);

    cairo_surface_t* image = figureSurface(page.figure, imageScale_);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_status_t status = cairo_surface_status(image);
        cairo_surface_destroy(image);
        return failed(status, error);
    }
    cairo_save(cr_);
    cairo_scale(cr_, 72.0 / sheetImageDpi, 72.0 / sheetImageDpi);
    cairo_translate(cr_, place.left, place.top);
    cairo_scale(cr_, static_cast<double>(place.scale) / imageScale_, static_cast<double>(place.scale) / imageScale_);
    cairo_set_source_surface(cr_, image, 0, 0);
    // Pixels stay squares: no smoothing when the PDF is shown or printed (/Interpolate false).
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
    cairo_paint(cr_);
    cairo_restore(cr_);
    cairo_surface_destroy(image);

    double baselineMm = (place.top + page.figure.height * place.scale) / dotsPerMm + captionLineMm;
    for (const std::string& line : page.caption) {
        textLine(line, captionPoints, Centre, size.widthMm / 2, baselineMm, textWidthMm);
        baselineMm += captionLineMm;
    }
    // cairo goes on after a failure without drawing, and may not survive a page it could not
    // make: stop before the page is written.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
        return failed(cairo_status(cr_), error);
    std::size_t imageBytes = static_cast<std::size_t>(page.figure.width) * page.figure.height * imageScale_ *
                             imageScale_ * 4;
    if (!memoryFor(3 * imageBytes + headroomBytes))
        return failed(CAIRO_STATUS_NO_MEMORY, error);
    errno = 0;
    cairo_show_page(cr_);
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
        return failed(cairo_status(cr_), error);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        return failed(cairo_surface_status(surface_), error);
    return true;
}

bool SheetPdf::finish(std::string& error)
{
    cairo_status_t status = cairo_status(cr_);
    if (status == CAIRO_STATUS_SUCCESS && !memoryFor(headroomBytes))
        status = CAIRO_STATUS_NO_MEMORY;
    cairo_destroy(cr_);
    cr_ = nullptr;
    errno = 0;
    cairo_surface_finish(surface_);
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_status(surface_);
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    if (status != CAIRO_STATUS_SUCCESS)
        return failed(status, error);
    return true;
}

} // namespace tastmod
