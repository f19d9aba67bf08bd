// SPDX-License-Identifier: GPL-3.0-or-later
// tastmod sheet end to end, read back with poppler (pdfinfo, pdfimages, pdftocairo, pdftotext):
// pages and their size, the embedded figures and their resolution, the figures' pixels on a page
// rendered at 300 dpi, the captions, the answer keys, and the usage errors.
#include "app/process_fixture.h"
#include "app/sheet/sheet_pdf.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <memory>
#include <regex>
#include <set>

namespace tastmod::test {
namespace {

// An RGB picture, from any PNG (poppler writes RGB, figures are indexed).
struct Rgb8 {
    // Both stay 0 when the picture could not be read.
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    // Three bytes a pixel, rows without padding: in a picture 640 wide, (2, 1) starts at byte (640
    // + 2) * 3 = 1926. The caller keeps x and y inside the picture, as nothing is checked here.
    std::array<std::uint8_t, 3> at(int x, int y) const
    {
        auto i = static_cast<std::size_t>(y * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

// Gives an empty picture when the file does not open or libpng reports an error, so callers check
// the size or the colours they got before they rely on the pixels.
Rgb8 readRgb(const fs::path& path)
{
    Rgb8 p;
    // The deleter closes the file on every way out, the error path below included.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return p;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, so it must be set before the first
    // call that reads. A fresh picture is returned then, as p may be half filled.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return Rgb8{};
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    png_set_expand(png);   // palette and low bit depths to 8-bit RGB
    // Expanding can turn a transparency entry into an alpha channel, which would make four bytes a
    // pixel and overrun the rows sized below.
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    png_set_strip_16(png);
    // Brings the row layout up to date with the conversions asked for above, so it comes after
    // them and before the first row is read.
    png_read_update_info(png, info);
    p.width = static_cast<int>(png_get_image_width(png, info));
    p.height = static_cast<int>(png_get_image_height(png, info));
    p.rgb.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 3);
    for (int y = 0; y < p.height; ++y)
        png_read_row(png, p.rgb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) * 3, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return p;
}

// The helpers take plain file names and place them in the test's own folder, so a PDF made by
// sheet() is found by images() and pageSize() under the same name.
struct SheetTest : CommandLineTest {
    // Runs a poppler tool (or any shell command) and returns its standard output.
    std::string shell(const std::string& command)
    {
        std::string out;
        // Standard error is joined in, so the message of a missing or failing tool turns up in the
        // text that the checks print. The exit status is not looked at.
        if (FILE* p = ::popen((command + " 2>&1").c_str(), "r")) {
            char buffer[4096];
            std::size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0)
                out.append(buffer, n);
            ::pclose(p);
        }
        return out;
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    // Puts "sheet" in front and the output last, then demands status 0 and a silent standard
    // error. An ASSERT in a helper leaves only the helper: the calling test goes on and fails at
    // its next check.
    void sheet(std::vector<std::string> args, const std::string& name)
    {
        args.insert(args.begin(), "sheet");
        args.insert(args.end(), {"-o", path(name)});
        Result r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_TRUE(r.err.empty()) << r.err;
    }
    // Makes the single picture that a sheet's embedded or rendered figure is compared with.
    void figure(std::vector<std::string> args, const std::string& name)
    {
        args.insert(args.begin(), "figure");
        args.insert(args.end(), {"-o", path(name)});
        Result r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    // pdfimages -list: width, height, x-ppi, y-ppi and interpolation ("no" 0, "yes" 1) of every image.
    std::vector<std::array<int, 5>> images(const std::string& pdf)
    {
        std::vector<std::array<int, 5>> rows;
        std::istringstream lines(shell("pdfimages -list " + quote(path(pdf))));
        std::string line;
        // Groups: 1 width, 2 height, 3 interpolation, 4 and 5 the resolution across and down. Only
        // rows of type "image" match, so the heading and any masks are passed over.
        std::regex row(R"(^\s*\d+\s+\d+\s+image\s+(\d+)\s+(\d+)\s+\w+\s+\d+\s+\d+\s+\w+\s+(\w+)\s+\d+\s+\d+\s+(\d+)\s+(\d+))");
        std::smatch m;
        while (std::getline(lines, line))
            if (std::regex_search(line, m, row))
                rows.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[4]), std::stoi(m[5]), m[3] == "yes"});
        return rows;
    }
    // pdfinfo's page size in points, "841.89 x 595.276".
    std::pair<double, double> pageSize(const std::string& pdf)
    {
        std::smatch m;
        // Kept in a variable because the match holds iterators into the text, which would dangle
        // after a temporary.
        std::string info = shell("pdfinfo " + quote(path(pdf)));
        // Without a page size in the output the result is 0 x 0, which a caller sees as a failed
        // comparison and not as an exception.
        if (!std::regex_search(info, m, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)")))
            return {0, 0};
        return {std::stod(m[1]), std::stod(m[2])};
    }
};

TEST_F(SheetTest, ExercisesThenKeysOnA4EachFigureEmbeddedOnceAtItsOwnSize)
{
    sheet({"fsk,qpsk", "--count", "2", "--start-time", "10:00:00"}, "s.pdf");
    std::string info = shell("pdfinfo " + quote(path("s.pdf")));
    EXPECT_NE(info.find("Pages:           8"), std::string::npos) << "2 pages x 2 exercises + their keys\n" << info;
    EXPECT_NE(info.find("841.89 x 595.276 pts (A4)"), std::string::npos) << "A4 in landscape\n" << info;
    // One row for each image on a page, so 8 rows over 8 pages also show that no figure was split
    // into strips.
    auto rows = images("s.pdf");
    ASSERT_EQ(rows.size(), 8u) << "one image a figure";
    for (const auto& r : rows)
        EXPECT_EQ(r, (std::array<int, 5>{640, 480, 75, 75, 0}))
            << "the screen as it is, 4 device pixels of a 300 dpi printer a pixel (216.7 mm wide), not interpolated";

    // For viewers that smooth every image: enlarged before it is embedded, printed as large.
    sheet({"ask", "--image-scale", "4", "--exercise", "none"}, "k.pdf");
    rows = images("k.pdf");
    ASSERT_EQ(rows.size(), 1u);
    // Four times the pixels at four times the resolution: 2560 / 300 and 640 / 75 are both 8.53
    // inches, so the printed size has not changed.
    EXPECT_EQ(rows[0], (std::array<int, 5>{2560, 1920, 300, 300, 0}));
}

// Takes the first image's stream out of the PDF, unpacks it to the raw pixels, packs those again
// with zlib at its default level and demands that the two streams differ.
TEST_F(SheetTest, AFiguresStreamIsCompressedByTheProgramsOwnDeflateNotByZlib)
{
    // cairo compresses through the deflate functions that tastmod-sheet gives itself. Were they
    // not found first, the figure's stream would be zlib's at its default level, byte for byte.
    sheet({"ask", "--exercise", "none", "--start-time", "10:00:00"}, "z.pdf");
    const std::string pdf = slurp(dir / "z.pdf");
    std::size_t at = pdf.find("/Subtype /Image");
    ASSERT_NE(at, std::string::npos);
    // The search goes on from the image's dictionary, so the next "stream" is the keyword that
    // opens this image's data.
    at = pdf.find("stream", at);
    ASSERT_NE(at, std::string::npos);
    at += 6;
    // The keyword ends in CR LF or in LF alone, and the data begin right after it. One byte too
    // far or too short and they would not unpack.
    at += pdf.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    const auto* stream = reinterpret_cast<const Bytef*>(pdf.data() + at);
    // One byte more than the 640 * 480 * 3 = 921600 expected, so a figure that is too large cannot
    // pass as one of the right size.
    std::vector<Bytef> figure(640 * 480 * 3 + 1);
    uLongf figureSize = static_cast<uLongf>(figure.size());
    // Goes in as all that is left of the file and comes back as the number of bytes used, which is
    // the stream's true length.
    uLong streamSize = static_cast<uLong>(pdf.size() - at);
    ASSERT_EQ(uncompress2(figure.data(), &figureSize, stream, &streamSize), Z_OK);
    ASSERT_EQ(figureSize, 640u * 480u * 3u) << "the screen in RGB";
    std::vector<Bytef> zlibs(compressBound(figureSize));
    uLongf zlibSize = static_cast<uLongf>(zlibs.size());
    ASSERT_EQ(compress2(zlibs.data(), &zlibSize, figure.data(), figureSize, Z_DEFAULT_COMPRESSION), Z_OK);
    // The lengths are compared first: only when they are equal does std::equal run, so it stays
    // within the stream.
    EXPECT_FALSE(streamSize == zlibSize && std::equal(zlibs.begin(), zlibs.begin() + zlibSize, stream));
}

TEST_F(SheetTest, APanelFillsThePrintableAreaStandingOrLyingAsItIsShaped)
{
    struct Case {
        const char* panel;
        const char* paper;
        bool portrait;
        int width, height;
    };
    // Width and height are the panel's own pixels. Notes, 183 x 259, are taller than wide and want
    // a standing page; the other two want a lying one.
    const Case cases[] = {
        {"notes", "letter", true, 183, 259},
        {"notes", "a4", true, 183, 259},
        {"oscillograms", "a4", false, 458, 259},
        {"circuit", "a4", false, 458, 190},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + " on " + c.paper);
        sheet({"ask", "--panel", c.panel, "--exercise", "none", "--paper", c.paper}, "p.pdf");
        auto [pageWidth, pageHeight] = pageSize("p.pdf");
        // The orientation is read from the page size itself, whichever paper was asked for.
        EXPECT_EQ(pageWidth < pageHeight, c.portrait) << pageWidth << " x " << pageHeight;
        auto rows = images("p.pdf");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][0], c.width);
        EXPECT_EQ(rows[0][1], c.height);
        EXPECT_EQ(rows[0][2], rows[0][3]) << "square pixels";
        // A lower resolution means larger printed pixels: 300 / 75 = 4 printer dots for one pixel,
        // and more below that.
        EXPECT_LE(rows[0][2], 75) << "at least 4 device pixels a pixel";
        // Printed size against the area inside the 10 mm margins, in points.
        double printedWidth = 72.0 * c.width / rows[0][2], printedHeight = 72.0 * c.height / rows[0][3];
        // The two margins take 2 * 72 * 10 / 25.4 = 56.7 points, so 538.6 of the 595.3 points of
        // A4's short side are left.
        double areaWidth = pageWidth - 2 * 72 * 10 / 25.4, areaHeight = pageHeight - 2 * 72 * 10 / 25.4;
        EXPECT_LE(printedWidth, areaWidth);
        EXPECT_LE(printedHeight, areaHeight);
        // The larger of the two ratios counts. Square pixels allow one scale for both directions,
        // so a wide panel such as 458 x 190 may fill the width and leave height free.
        EXPECT_GE(std::max(printedWidth / areaWidth, printedHeight / areaHeight), 0.9)
            << printedWidth << " x " << printedHeight << " in " << areaWidth << " x " << areaHeight;
    }
}

TEST_F(SheetTest, ThePageRenderedAt300DpiHoldsTheFiguresPixelsAtTheirPlaces)
{
    // Given and not drawn by chance, so that the sheet and the single figure show the same curves.
    const std::string signals = "01101001,10010110";
    sheet({"ask", "--signals", signals, "--exercise", "curves", "--scheme", "print"}, "s.pdf");
    figure({"ask", "--signals", signals, "--exercise", "curves", "--scheme", "print"}, "exercise.png");
    // Rendered by poppler through cairo, which draws an image's pixels as they are at 1:1; its
    // own rasteriser (pdftoppm) resamples them by up to a pixel.
    shell("pdftocairo -r 300 -f 1 -l 1 -png " + quote(path("s.pdf")) + " " + quote(path("page")));
    // pdftocairo adds the page number to the name. The sheet has two pages, the exercise and its
    // key, and only the first is rendered.
    Rgb8 page = readRgb(dir / "page-1.png"), screen = readRgb(dir / "exercise.png");
    // Also stops here when the figure could not be read, as its width is 0 then.
    ASSERT_EQ(screen.width, 640);
    // A4 lying at 300 dpi is 841.89 / 72 * 300 = 3508 pixels wide; an unread page has 0.
    ASSERT_GT(page.width, 3000) << shell("ls -l " + quote(dir.string()));
    // The figure's top frame line is the first row that is mostly dark; its left end is the corner.
    int top = -1, left = -1;
    for (int y = 0; y < page.height && top < 0; ++y) {
        int dark = 0;
        for (int x = 0; x < page.width; ++x)
            dark += page.at(x, y)[0] < 128;
        // 2560 is the figure's 640 pixels at 4 dots each, so a line of the caption cannot be taken
        // for the frame.
        if (dark >= 2560)
            top = y;
    }
    ASSERT_GE(top, 0);
    for (int x = 0; x < page.width && left < 0; ++x)
        if (page.at(x, top)[0] < 128)
            left = x;
    // With the next check this keeps every read of the loop below inside the page.
    ASSERT_LE(left + 2560, page.width);
    ASSERT_LE(top + 1920, page.height);
    // Screen pixel (10, 5) must fill the page's pixels left + 40 to left + 43 by top + 20 to top +
    // 23. A shift by one dot would show up at each change of colour.
    int wrong = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 4; ++dx)
                    wrong += page.at(left + 4 * x + dx, top + 4 * y + dy) != screen.at(x, y);
    EXPECT_EQ(wrong, 0) << "every screen pixel is a 4 x 4 square of its colour";
}

TEST_F(SheetTest, RenderedAt300And600DpiAFigureShowsOnlyItsPalette)
{
    const std::string signals = "01101001,10010110";
    sheet({"qpsk", "--signals", signals, "--exercise", "none", "--scheme", "full"}, "s.pdf");
    figure({"qpsk", "--signals", signals, "--prepared", "--scheme", "full"}, "f.png");
    Rgb8 screen = readRgb(dir / "f.png");
    // The figure command's own picture supplies the colours allowed on the page.
    std::set<std::array<std::uint8_t, 3>> palette;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            palette.insert(screen.at(x, y));
    // Fails when the picture could not be read, which gives no colours, and makes sure that there
    // are enough of them for smoothing to leave mixed ones.
    ASSERT_GE(palette.size(), 8u);
    // The place comes from the function the sheet code offers, in pixels of a 300 dpi page, so it
    // needs no search for the frame.
    FigurePlace place = placeFigure(sheetPapers[0], 640, 480, false, 1);
    for (int dpi : {300, 600}) {
        // poppler's own rasteriser, which smooths an image it enlarges less than four times.
        shell("pdftoppm -r " + std::to_string(dpi) + " -png " + quote(path("s.pdf")) + " " + quote(path("r")));
        Rgb8 page = readRgb(dir / "r-1.png");
        // 1 at 300 dpi and 2 at 600: scales the place, which is in 300 dpi pixels, to the rendered
        // page.
        int k = dpi / 300;
        // The loops below read up to the figure's right edge, so a page that is missing or too
        // narrow has to stop the test here.
        ASSERT_GE(page.width, (place.left + 640 * place.scale) * k) << dpi;
        std::set<std::array<std::uint8_t, 3>> foreign;
        // Inside the figure, a device pixel's width off its edges.
        for (int y = (place.top + 1) * k; y < (place.top + 480 * place.scale - 1) * k; ++y)
            for (int x = (place.left + 1) * k; x < (place.left + 640 * place.scale - 1) * k; ++x)
                if (!palette.count(page.at(x, y)))
                    foreign.insert(page.at(x, y));
        EXPECT_TRUE(foreign.empty()) << dpi << " dpi: " << foreign.size() << " colours not in the figure's palette";
    }
}

TEST_F(SheetTest, TheCaptionsNameTheSignalsAndTheKeysAreFiguresOfThem)
{
    sheet({"fsk", "--signals", "01101001,10010110", "--signals", "11110000,00001111", "--title", "Klasse 10b"},
          "s.pdf");
    std::string text = shell("pdftotext " + quote(path("s.pdf")) + " -");
    // The two dashes and the umlauts are compared as UTF-8 bytes, so the PDF's fonts must map
    // their glyphs back to the right characters.
    for (const char* line : {"Aufgabe 1 — FSK, V.23: PCM-Signal A = 01101001, PCM-Signal B = 10010110",
                             "Aufgabe 2 — FSK, V.23: PCM-Signal A = 11110000, PCM-Signal B = 00001111",
                             "Lösung 1 — FSK, V.23: PCM-Signal A = 01101001, PCM-Signal B = 10010110",
                             "Lösung 2 — FSK, V.23", "Klasse 10b — Lösungen", "Aufgabe 2 — Seite 2 von 2",
                             "Lösungen — Seite 2 von 2",
                             "Zeichnen Sie"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_LT(text.find("Aufgabe 2"), text.find("Lösung 1")) << "the keys come after the exercises";

    // The embedded figures: the exercises are figure --exercise curves, the keys figure of the
    // same signals, pixel for pixel.
    shell("pdfimages -png " + quote(path("s.pdf")) + " " + quote(path("img")));
    figure({"fsk", "--signals", "11110000,00001111", "--exercise", "curves"}, "exercise.png");
    figure({"fsk", "--signals", "11110000,00001111", "--prepared"}, "key.png");
    // The sizes are compared as well, since two pictures of different shape can hold the same
    // number of bytes.
    auto same = [](const Rgb8& embedded, const Rgb8& screen) {
        return embedded.width == screen.width && embedded.height == screen.height && embedded.rgb == screen.rgb;
    };
    Rgb8 exercise = readRgb(dir / "exercise.png"), key = readRgb(dir / "key.png");
    // pdfimages counts from 0 in page order: 000 and 001 are the exercises, 002 and 003 their
    // keys.
    EXPECT_TRUE(same(readRgb(dir / "img-001.png"), exercise)) << "exercise 2";
    EXPECT_TRUE(same(readRgb(dir / "img-003.png"), key)) << "the key of exercise 2";
    // Exercise and key must differ, or the two matches above could not tell a swapped pair.
    EXPECT_FALSE(same(readRgb(dir / "img-003.png"), exercise));

    // On the bits, the exercise does not give its signals away.
    sheet({"fsk", "--signals", "01101001,10010110", "--exercise", "bits"}, "b.pdf");
    text = shell("pdftotext " + quote(path("b.pdf")) + " -");
    EXPECT_NE(text.find("Aufgabe 1 — FSK, V.23: PCM-Signale A und B gesucht"), std::string::npos) << text;
    // The first and the last place found are the same when the signal stands there once.
    EXPECT_EQ(text.find("01101001"), text.rfind("01101001")) << "only the key names them\n" << text;
}

// The start time is what the drawn signals depend on: equal times give equal files, and a time
// five minutes later gives another one.
TEST_F(SheetTest, TheSameStartTimeGivesTheSameSheetAndDifferentExercises)
{
    sheet({"ask", "--count", "3", "--start-time", "10:00:00"}, "a.pdf");
    sheet({"ask", "--count", "3", "--start-time", "10:00:00"}, "b.pdf");
    // EXPECT_TRUE on the comparison keeps two whole PDFs out of the output when they differ.
    EXPECT_TRUE(slurp(dir / "a.pdf") == slurp(dir / "b.pdf"));
    std::string text = shell("pdftotext " + quote(path("a.pdf")) + " -");
    // The title runs up to the first colon; group 1 then takes both signals of the caption as one
    // text.
    std::regex caption(R"(Aufgabe \d — [^:]*: (PCM-Signal A = [01]{8}, PCM-Signal B = [01]{8}))");
    std::set<std::string> signals;
    for (std::sregex_iterator it(text.begin(), text.end(), caption), end; it != end; ++it)
        signals.insert((*it)[1]);
    // A set drops repeats, so three entries mean three captions found and no pair of signals drawn
    // twice.
    EXPECT_EQ(signals.size(), 3u) << text;
    sheet({"ask", "--count", "3", "--start-time", "10:05:00"}, "c.pdf");
    EXPECT_FALSE(slurp(dir / "a.pdf") == slurp(dir / "c.pdf"));
}

TEST_F(SheetTest, TheOutputIsWholeOrNothing)
{
    // "-o -" sends the PDF to standard output, which run() hands back in out.
    Result r = run({"sheet", "qpsk", "--exercise", "none", "-o", "-"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("%PDF-", 0), 0u) << "standard output holds the PDF";
    EXPECT_NE(r.out.find("%%EOF"), std::string::npos);

    r = run({"sheet", "qpsk", "-o", path("no/such/folder/s.pdf")});
    // Status 1 is for a run that failed on its target, 2 for a wrong command line.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;

    // A size limit far below the PDF: the old file stays, nothing else is left.
    std::ofstream(dir / "old.pdf") << "old";
    // sh counts in blocks of 512 bytes, so the limit is 20 * 512 = 10240 bytes. The write fails
    // midway, and the old content must still be there.
    r = run({"sheet", "qpsk", "-o", path("old.pdf")}, "ulimit -f 20; ");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(slurp(dir / "old.pdf"), "old");
    EXPECT_TRUE(temporaryFiles().empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3) << "old.pdf, stdout, stderr";
}

// The same output path serves all cases. As the file is checked after each run, a sheet written by
// mistake is blamed on the case that made it.
TEST_F(SheetTest, UsageErrorsAreOneLineStatus2AndNoFile)
{
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const std::string out = path("s.pdf");
    // "ask," leaves an empty page name after its comma. "3x", " 3" and "+3" are counts that a
    // lenient number parser such as strtol would take. The circuit panel is refused because no
    // "--exercise none" goes with it.
    const Case cases[] = {
        {{"menu", "-o", out}, "no page 'menu'"},
        {{"ask,", "-o", out}, "no page ''"},
        {{"ask,fsk,psk", "-o", out}, "no page 'psk'"},
        {{"-o", out}, "which PAGES"},
        {{"ask"}, "-o FILE.pdf"},
        {{"ask", "--panel", "phasor", "-o", out}, "no panel 'phasor'"},
        {{"ask", "--panel", "circuit", "-o", out}, "an exercise needs the whole page"},
        {{"ask", "--exercise", "all", "-o", out}, "no exercise 'all'"},
        {{"ask", "--count", "0", "-o", out}, "1 to 100"},
        {{"ask", "--count", "101", "-o", out}, "1 to 100"},
        {{"ask", "--count", "3x", "-o", out}, "1 to 100"},
        {{"ask", "--count", " 3", "-o", out}, "1 to 100"},
        {{"ask", "--count", "+3", "-o", out}, "1 to 100"},
        {{"ask", "--count", "2", "--signals", "01101001,10010110", "-o", out}, "give one or the other"},
        {{"ask", "--signals", "0110100,10010110", "-o", out}, "two groups of eight"},
        {{"ask", "--signals", "01101001,10010110", "--signals", "x", "-o", out}, "two groups of eight"},
        {{"ask", "--paper", "a5", "-o", out}, "no paper 'a5'"},
        {{"ask", "--scheme", "all", "-o", out}, "no scheme 'all'"},
        {{"ask", "--start-time", "12:60:00", "-o", out}, "HH:MM:SS"},
        {{"ask", "--title", "two\nlines", "-o", out}, "one line of text"},
        {{"ask", "--title", "\xff\xfe", "-o", out}, "one line of text"},
        {{"ask", "--count", "2", "--count", "3", "-o", out}, "given twice"},
        {{"ask", "--scale", "2", "-o", out}, "unexpected argument '--scale'"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"sheet"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Result r = run(args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // One line end in all: the message is neither wrapped nor followed by a usage text.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(fs::exists(out)) << r.err;
    }
}

TEST_F(SheetTest, BadSheetsAreRefusedBeforeAnyWorkWithOneLineAndNoFile)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    const std::string out = path("s.pdf"), keys = path("k.pdf");
    // Ends up as 1001 page names, the first and the 1000 added ones; with a count of 100 that is
    // the 100100 in the message.
    std::string thousand = "ask";
    for (int i = 0; i < 1000; ++i)
        thousand += ",ask";
    // A page named twice counts twice: 4 names * 76 = 304. "Klasse\xc2\x85" is closed before "10b"
    // because 1, 0 and b are hex digits and would be read into the escape. The title of 201 bytes
    // is one over the limit.
    const Case cases[] = {
        {{"ask,fsk,qpsk,ask", "--count", "76", "-o", out}, 2, "at most 300 exercises in one sheet, not 304"},
        {{thousand, "--count", "100", "-o", out}, 2, "at most 300 exercises in one sheet, not 100100"},
        // Titles: a non-character, an overlong form, a surrogate, past U+10FFFF, a C1 control, a tag.
        {{"ask", "--title", "\xef\xbf\xbe", "-o", out}, 2, "not '\\ufffe': it holds the non-character U+FFFE"},
        {{"ask", "--title", "a\xc0\x80", "-o", out}, 2, "not 'a\\xc0\\x80': byte 2 starts no UTF-8 character"},
        {{"ask", "--title", "\xed\xa0\x80", "-o", out}, 2, "not '\\xed\\xa0\\x80'"},
        {{"ask", "--title", "\xf4\x90\x80\x80", "-o", out}, 2, "not '\\xf4\\x90\\x80\\x80'"},
        {{"ask", "--title", "Klasse\xc2\x85" "10b", "-o", out}, 2, "the control character U+0085"},
        {{"ask", "--title", "Klasse \xf3\xa0\x80\x81", "-o", out}, 2, "the tag character U+E0001"},
        {{"ask", "--title", std::string(201, 'x'), "-o", out}, 2, "longer than 200 bytes"},
        {{"ask", "--image-scale", "0", "-o", out}, 2, "--image-scale takes a whole number from 1 to 8"},
        {{"ask", "--image-scale", "9", "-o", out}, 2, "--image-scale takes a whole number from 1 to 8"},
        {{"ask", "--answers", out, "-o", out}, 2, "--answers and -o name the same file"},
        {{"ask", "--answers", dir.string(), "-o", out}, 2, "is a folder"},
        {{"ask", "--answers", keys, "--exercise", "none", "-o", out}, 2, "--exercise none has no answer keys"},
        {{"ask", "--answers", keys, "--answers", keys, "-o", out}, 2, "given twice"},
        // A target that cannot be written is said before the sheet is made.
        {{"ask,fsk,qpsk", "--count", "100", "-o", path("no/such/folder/s.pdf")}, 1, "cannot write"},
        {{"ask", "--answers", path("no/such/k.pdf"), "-o", out}, 1, "cannot write"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"sheet"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Result r = run(args);
        // Shows the program's message with each failed check below, so they need not repeat it.
        SCOPED_TRACE(r.err);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.says), std::string::npos);
        EXPECT_EQ(r.err.rfind("tastmod: ", 0), 0u);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
        EXPECT_FALSE(fs::exists(out));
        // Neither target may appear, also when only one of the two was at fault.
        EXPECT_FALSE(fs::exists(keys));
        // A refused run must not leave a half-written temporary file behind either.
        EXPECT_TRUE(temporaryFiles().empty());
    }
}

TEST_F(SheetTest, ThePdfGoesToNoTerminal)
{
    // script(1) gives the program a terminal as its standard output.
    for (const char* command : {"sheet ask", "figure ask"}) {
        // Quoted twice: the inner quotes are for the shell that script starts, the outer ones
        // carry the whole command to it. Standard error is redirected inside, so it lands in a
        // file and not on the terminal, whose output goes to "tty".
        std::string cmd = "script -qec " +
                          quote(quote(TASTMOD_BINARY) + " " + command + " -o - 2>" + quote(path("stderr"))) +
                          " /dev/null >" + quote(path("tty"));
        int raw = std::system(cmd.c_str());
        // std::system returns a wait status, so the exit code may be taken from it only after a
        // normal end. The -e option makes script pass on the program's own status.
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), 2) << command;
        std::string err = slurp(dir / "stderr");
        EXPECT_NE(err.find("standard output is a terminal"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(slurp(dir / "tty").find("PDF-"), std::string::npos);
        // The signatures of both formats are looked for, as the loop runs sheet and figure alike.
        EXPECT_EQ(slurp(dir / "tty").find("PNG"), std::string::npos);
    }
}

TEST_F(SheetTest, AnswersGoIntoTheirOwnFileNumberedOnTheirOwn)
{
    // Two pages with two exercises each make four exercises in s.pdf and their four keys in k.pdf.
    sheet({"ask,qpsk", "--count", "2", "--start-time", "09:00:00", "--answers", path("k.pdf")}, "s.pdf");
    std::string sheetText = shell("pdftotext " + quote(path("s.pdf")) + " -");
    std::string keyText = shell("pdftotext " + quote(path("k.pdf")) + " -");
    EXPECT_NE(shell("pdfinfo " + quote(path("s.pdf"))).find("Pages:           4"), std::string::npos);
    EXPECT_NE(shell("pdfinfo " + quote(path("k.pdf"))).find("Pages:           4"), std::string::npos);
    // The word for a key must be missing from the sheet and the word for an exercise from the
    // keys, so neither file holds a page of the other.
    EXPECT_EQ(sheetText.find("Lösung"), std::string::npos) << sheetText;
    EXPECT_EQ(keyText.find("Aufgabe"), std::string::npos) << keyText;
    for (int n = 1; n <= 4; ++n) {
        std::string of = " — Seite " + std::to_string(n) + " von 4";
        EXPECT_NE(sheetText.find("Aufgabe " + std::to_string(n) + of), std::string::npos) << sheetText;
        EXPECT_NE(keyText.find("Lösungen" + of), std::string::npos) << keyText;
        EXPECT_NE(keyText.find("Lösung " + std::to_string(n) + " — "), std::string::npos) << keyText;
    }
    // The same sheet without --answers holds the same keys after its exercises.
    sheet({"ask,qpsk", "--count", "2", "--start-time", "09:00:00"}, "both.pdf");
    std::string both = shell("pdftotext " + quote(path("both.pdf")) + " -");
    std::regex key(R"(Lösung \d — [^\n]*)");
    std::vector<std::string> alone, after;
    for (std::sregex_iterator it(keyText.begin(), keyText.end(), key), end; it != end; ++it)
        alone.push_back(it->str());
    for (std::sregex_iterator it(both.begin(), both.end(), key), end; it != end; ++it)
        after.push_back(it->str());
    // Compared as lists, so the order and the number of the keys must agree as well as their text.
    EXPECT_EQ(alone, after);
    EXPECT_NE(both.find("Lösungen — Seite 4 von 4"), std::string::npos) << "keys numbered on their own";
    EXPECT_EQ(both.find("von 8"), std::string::npos) << both;

    // Both whole or neither: a size limit between the two files' sizes (the sheet fits, its keys
    // do not) leaves both as they were.
    auto sheetSize = fs::file_size(dir / "s.pdf"), keySize = fs::file_size(dir / "k.pdf");
    // The limit below is at most 512 bytes above the sheet's size, so a gap of more than 1024
    // makes sure that the keys do not fit.
    ASSERT_LT(sheetSize + 1024, keySize);
    std::ofstream(dir / "old.pdf") << "old";
    std::ofstream(dir / "old-keys.pdf") << "old";
    // The limit is rounded up to whole blocks: a sheet of 100000 bytes gives 100000 / 512 + 1 =
    // 196 blocks, or 100352 bytes. The names are relative to the folder entered first, and the
    // message repeats them as given.
    Result r = run({"sheet", "ask,qpsk", "--count", "2", "--start-time", "09:00:00", "--answers", "old-keys.pdf", "-o",
                    "old.pdf"},
                   "cd " + quote(dir.string()) + "; ulimit -f " + std::to_string(sheetSize / 512 + 1) + "; ");   // blocks of 512 bytes in sh
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err.rfind("tastmod: cannot write 'old-keys.pdf': ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // The sheet itself did fit, so this shows that it is not put in place before the keys are
    // written too.
    EXPECT_EQ(slurp(dir / "old.pdf"), "old");
    EXPECT_EQ(slurp(dir / "old-keys.pdf"), "old");
    EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(SheetTest, CaptionsAreNumberedExerciseByExerciseAndSayWhatTheStudentNeeds)
{
    sheet({"ask,fsk,qpsk", "--start-time", "08:00:00", "--title", "Klasse 10b"}, "s.pdf");
    std::string text = shell("pdftotext -layout " + quote(path("s.pdf")) + " -");
    // Each page on its own: pdftotext ends a page with a form feed.
    std::vector<std::string> pages;
    // Each piece ends before its form feed and the next begins after it; an empty rest behind the
    // last one is not taken as a page.
    for (std::size_t from = 0, ff; (ff = text.find('\f', from)) != std::string::npos; from = ff + 1)
        pages.push_back(text.substr(from, ff - from));
    // Three exercises and then their three keys. The indexes below rely on this number.
    ASSERT_EQ(pages.size(), 6u) << text;
    // The rule of every curve the student draws: on the ASK page row C's too, on the FSK page both
    // channels'.
    const char* rules[] = {"DCF77: Träger je Sekunde auf 25 % abgesenkt, 0,1 s bei 0, 0,2 s bei 1",
                           "Rückkanal 75 Bit/s: 0 = 390 Hz, 1 = 450 Hz", "QPSK: 00 = 45°, 10 = 135°, 11 = 225°, 01 = 315°"};
    // The rule of the first curves on each page. For QPSK it is the beginning of the same line
    // that the list above holds in full.
    const char* firstRules[] = {"OOK: Träger an bei 1, aus bei 0; 2-ASK: 0° bei 0, 180° bei 1",
                                "FSK, V.23 mit 1200 Bit/s: 0 = 1300 Hz, 1 = 2100 Hz", "QPSK: 00 = 45°"};
    const char* titles[] = {"ASK, OOK, 2-ASK und DCF77", "FSK, V.23", "QPSK, ADR, DAB, NICAM und WLAN"};
    for (int n = 1; n <= 3; ++n) {
        const std::string& exercise = pages[n - 1];
        // Keys follow the three exercises: for n = 1 the exercise is pages[0] and its key
        // pages[3].
        const std::string& key = pages[n + 2];
        std::string number = std::to_string(n);
        EXPECT_NE(exercise.find("Aufgabe " + number + " — " + titles[n - 1] + ": PCM-Signal A = "), std::string::npos)
            << exercise;
        EXPECT_NE(exercise.find("Aufgabe " + number + " — Seite " + number + " von 3"), std::string::npos) << exercise;
        EXPECT_NE(exercise.find("Name: ___"), std::string::npos) << exercise;
        EXPECT_NE(exercise.find("Klasse: ___"), std::string::npos) << exercise;
        EXPECT_NE(exercise.find("Datum: ___"), std::string::npos) << exercise;
        EXPECT_NE(exercise.find(rules[n - 1]), std::string::npos) << exercise;
        EXPECT_NE(exercise.find(firstRules[n - 1]), std::string::npos) << exercise;
        EXPECT_NE(key.find("Lösung " + number + " — " + titles[n - 1] + ": PCM-Signal A = "), std::string::npos) << key;
        EXPECT_NE(key.find("Lösungen — Seite " + number + " von 3"), std::string::npos) << key;
        // A key is not handed in, so it has no line for the student's name.
        EXPECT_EQ(key.find("Name:"), std::string::npos) << key;
        for (const std::string* page : {&exercise, &key}) {
            EXPECT_EQ(page->find("Farben"), std::string::npos) << *page;
            EXPECT_EQ(page->find("Hintergrund"), std::string::npos) << *page;
            // One number on a page: the exercise's, never another's.
            std::regex numbered(R"((Aufgabe|Lösung) (\d+) — [A-Z])");
            // A capital after the dash matches both the caption ("Aufgabe 1 — ASK") and the page
            // line ("Aufgabe 1 — Seite"). "Lösungen — Seite" has no number after the word and is
            // left out.
            for (std::sregex_iterator it(page->begin(), page->end(), numbered), end; it != end; ++it)
                EXPECT_EQ((*it)[2], number) << *page;
        }
    }
}

TEST_F(SheetTest, ATitleInAnotherScriptIsDrawnWithAFontThatHasIt)
{
    // U+65E5 is the first of the three letters in the title; without a font for it the sheet would
    // be refused and not drawn.
    if (shell("fc-list :charset=65e5 family").empty())
        GTEST_SKIP() << "no installed font has CJK letters (tools/setup.sh test installs one)";
    sheet({"ask", "--exercise", "none", "--title", "Klasse 10b: 日本語"}, "s.pdf");
    std::string fonts = shell("pdffonts " + quote(path("s.pdf")));
    std::istringstream lines(fonts);
    std::string line;
    int embedded = 0;
    // The three columns say that a font is embedded, reduced to the glyphs in use and mapped to
    // Unicode. The last is what lets pdftotext find the title again.
    while (std::getline(lines, line))
        embedded += line.find(" yes yes yes ") != std::string::npos;
    EXPECT_EQ(embedded, 2) << "the sheet's font and the one with the CJK letters\n" << fonts;
    EXPECT_NE(shell("pdftotext " + quote(path("s.pdf")) + " -").find("Klasse 10b: 日本語"), std::string::npos);

    // A character that no installed font has is refused before the work.
    if (!shell("fc-list :charset=1e800 family").empty())
        GTEST_SKIP() << "a font here has U+1E800";
    // An unshowable title counts as a usage error, so it ends with status 2 and the output file is
    // not created.
    Result r = run({"sheet", "ask", "--title", "x\U0001E800", "-o", path("x.pdf")});
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("no installed font shows U+1E800 of the title 'x\U0001E800'"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(fs::exists(path("x.pdf")));
}

TEST_F(SheetTest, ShortMemoryIsOneLineAndNeverACrash)
{
    // AddressSanitizer reserves far more address space than these limits allow, so the program
    // would not even start.
    if (addressSanitizer)
        GTEST_SKIP() << "address space limits do not apply under AddressSanitizer";
    // From too little to start cairo's libraries to enough for the sheet, cairo's own
    // allocations failing at every point between.
    int made = 0, refused = 0;
    // 21 runs, from 16000 to 36000 KB in steps of 1000, so that the limit strikes at different
    // points of the work.
    for (int kb = 16000; kb <= 36000; kb += 1000) {
        // Written anew for each run, as a run that succeeded has replaced it with a PDF.
        std::ofstream(dir / "m.pdf") << "old";
        Result r = run({"sheet", "ask", "--count", "2", "-o", path("m.pdf")}, "ulimit -v " + std::to_string(kb) + "; ");
        SCOPED_TRACE(std::to_string(kb) + " KB: " + r.err);
        // The shell reports a program ended by a signal as 128 plus the signal's number, so a
        // crash shows up as neither 0 nor 1.
        ASSERT_TRUE(r.status == 0 || r.status == 1) << "a signal ended the sheet";
        if (r.status == 1) {
            ++refused;
            EXPECT_EQ(r.err.rfind("tastmod: not enough memory for ", 0), 0u);
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
            EXPECT_EQ(slurp(dir / "m.pdf"), "old");
        } else {
            ++made;
            EXPECT_EQ(slurp(dir / "m.pdf").rfind("%PDF-", 0), 0u);
        }
        EXPECT_TRUE(temporaryFiles().empty());
    }
    // Both outcomes have to occur, or the range of limits no longer spans the point where memory
    // suffices and the loop tests only one side.
    EXPECT_GT(refused, 0);
    EXPECT_GT(made, 0);
}

} // namespace
} // namespace tastmod::test
