// SPDX-License-Identifier: GPL-3.0-or-later
// tastmod figure --panel and the resolution every figure states: a panel is its rectangle of the
// full picture, cut at the frame lines; the pHYs chunk makes the screen print 16 cm wide or at
// the asked-for dpi.
#include "app/png_file.h"
#include "app/process_fixture.h"

namespace tastmod::test {
namespace {

struct FigurePanelTest : CommandLineTest {
    // Puts the command word in front and the output path behind, so args holds only the page and
    // its options and must not name -o itself: a second one is refused. The file is read before
    // the return, so a name such as part.png can serve again in the next call. EXPECT is used
    // since ASSERT works only in functions that return void.
    Png figure(std::vector<std::string> args, const std::string& name)
    {
        args.insert(args.begin(), "figure");
        args.insert(args.end(), {"-o", (dir / name).string()});
        Result r = run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return readPng(dir / name);
    }
};

TEST_F(FigurePanelTest, EachPanelIsItsRectangleOfTheFullPictureCutAtTheFrameLines)
{
    // In pixels of the unscaled screen; the test multiplies by scale before it compares.
    struct Panel {
        const char* name;
        int x, y, width, height;
    };
    // Neighbours share their frame line: circuit spans the columns 0 to 457 and phasors starts at
    // 457; the upper panels end on row 205 (16 + 190 - 1), where the lower ones start.
    const Panel panels[] = {
        {"circuit", 0, 16, 458, 190},
        {"phasors", 457, 16, 183, 190},
        {"oscillograms", 0, 205, 458, 259},
        {"notes", 457, 205, 183, 259},
    };
    // Must agree with the --scale in the arguments below.
    const int scale = 2;
    for (const char* page : {"ask", "fsk", "qpsk"}) {
        // Fixed signals, so that the separate runs draw the same curves.
        const std::vector<std::string> same = {page, "--signals", "01101001,10010110", "--scale", "2"};
        Png full = figure(same, "full.png");
        ASSERT_EQ(full.width, 1280);
        for (const Panel& p : panels) {
            std::vector<std::string> args = same;
            args.insert(args.end(), {"--panel", p.name});
            Png part = figure(args, "part.png");
            // Fatal, since the loops below use the part's size to index the full picture.
            ASSERT_EQ(part.width, p.width * scale) << page << " " << p.name;
            ASSERT_EQ(part.height, p.height * scale) << page << " " << p.name;
            int wrong = 0, frame = 0;
            for (int y = 0; y < part.height; ++y)
                for (int x = 0; x < part.width; ++x) {
                    // The corner (0, 0) of notes, for example, is the full picture's pixel (914,
                    // 410), from 457 * 2 and 205 * 2.
                    wrong += part.at(x, y) != full.at(p.x * scale + x, p.y * scale + y);
                    // The outermost pixels are the frame lines, all in the foreground colour (8).
                    bool edge = x == 0 || y == 0 || x == part.width - 1 || y == part.height - 1;
                    frame += edge && part.at(x, y) != 8;
                }
            EXPECT_EQ(wrong, 0) << page << " " << p.name;
            EXPECT_EQ(frame, 0) << page << " " << p.name << ": not cut at the frame lines";
        }
    }
}

TEST_F(FigurePanelTest, TheResolutionChunkPrintsTheScreen16CmWideOrAtTheAskedDpi)
{
    struct Case {
        std::vector<std::string> args;
        png_uint_32 perMetre;
    };
    // Without --dpi the value is 640 * scale / 0.16, even for a panel: notes at scale 3 is 549
    // pixels wide, yet states 1920 / 0.16. With --dpi the scale has no part in it: 600 / 0.0254 is
    // 23622.05, kept as 23622.
    const Case cases[] = {
        {{"menu"}, 4000},                                     // 640 pixels in 0.16 m
        {{"ask", "--scale", "4"}, 16000},                     // 2560 pixels in 0.16 m
        {{"qpsk", "--scale", "3", "--panel", "notes"}, 12000},  // a panel prints at the screen's size
        {{"fsk", "--dpi", "300"}, 11811},                     // 300 / 0.0254
        {{"ask", "--scale", "8", "--dpi", "600"}, 23622},
    };
    for (const Case& c : cases) {
        Png f = figure(c.args, "f.png");
        EXPECT_EQ(f.unit, PNG_RESOLUTION_METER) << c.args[0];
        EXPECT_EQ(f.xPerMetre, c.perMetre) << c.args[0];
        EXPECT_EQ(f.yPerMetre, c.perMetre) << c.args[0];
    }
}

TEST_F(FigurePanelTest, BadPanelsExercisesAndDpiAreOneLineAndStatus2)
{
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const std::string out = (dir / "f.png").string();
    const Case cases[] = {
        {{"ask", "--panel", "table", "-o", out}, "no panel 'table'"},
        {{"ask", "--panel", "", "-o", out}, "no panel ''"},
        {{"menu", "--panel", "circuit", "-o", out}, "for the pages ask"},
        {{"ask", "--exercise", "phasors", "-o", out}, "no exercise 'phasors'"},
        {{"notes", "--exercise", "bits", "-o", out}, "for the pages ask"},
        {{"ask", "--dpi", "0", "-o", out}, "--dpi takes a whole number"},
        {{"ask", "--dpi", "300dpi", "-o", out}, "--dpi takes a whole number"},
        {{"ask", "--dpi", "10001", "-o", out}, "--dpi takes a whole number"},
        {{"ask", "--panel", "notes", "--panel", "circuit", "-o", out}, "given twice"},
        {{"all", "--panel", "notes", "-o", (dir / "all/").string()}, "the menu and the notes have no panels"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"figure"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Result r = run(args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // A refusal comes before any output is made, be it the file or the folder of the case with
        // all.
        EXPECT_FALSE(fs::exists(out)) << r.err;
        EXPECT_FALSE(fs::exists(dir / "all")) << r.err;
    }
}

} // namespace
} // namespace tastmod::test
