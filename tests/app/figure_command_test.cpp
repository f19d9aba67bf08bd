// SPDX-License-Identifier: GPL-3.0-or-later
// tastmod figure end to end: the pictures are the headless runner's screens to the pixel.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tastmod::test {
namespace {

namespace fs = std::filesystem;

struct Picture {
    int width = 0, height = 0, colourType = -1, bitDepth = 0, paletteSize = 0;
    std::vector<std::uint8_t> palette;  // r, g, b
    std::vector<std::uint8_t> pixels;
    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

bool decode(std::FILE* f, Picture& p)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    p.width = static_cast<int>(png_get_image_width(png, info));
    p.height = static_cast<int>(png_get_image_height(png, info));
    p.colourType = png_get_color_type(png, info);
    png_colorp pal = nullptr;
    if (png_get_PLTE(png, info, &pal, &p.paletteSize))
        for (int i = 0; i < p.paletteSize; ++i)
            p.palette.insert(p.palette.end(), {pal[i].red, pal[i].green, pal[i].blue});
    p.bitDepth = png_get_bit_depth(png, info);
    if (p.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_packing(png);   // 4-bit indices are read back one a byte
        p.pixels.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
        std::vector<png_bytep> rows;
        for (int y = 0; y < p.height; ++y)
            rows.push_back(p.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width));
        png_read_image(png, rows.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

Picture readPicture(const fs::path& path)
{
    Picture p;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        if (!decode(f, p))
            p = Picture{};
        std::fclose(f);
    }
    return p;
}

struct FigureTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("tastmod-figure-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string err;

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    int run(const std::vector<std::string>& args)
    {
        std::string cmd = std::string("'") + TASTMOD_BINARY + "'";
        for (const auto& a : args)
            cmd += " '" + a + "'";
        cmd += " 2>'" + (dir / "stderr").string() + "' >/dev/null </dev/null";
        int raw = std::system(cmd.c_str());
        std::ifstream in(dir / "stderr");
        std::stringstream text;
        text << in.rdbuf();
        err = text.str();
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::string file(const std::string& name) const { return (dir / name).string(); }
};

TEST_F(FigureTest, IsTheHeadlessScreenshotOfTheSameKeysToThePixel)
{
    struct Case {
        std::vector<std::string> figure;
        std::string keys;
    };
    const Case cases[] = {
        {{"ask", "--signals", "01101001,10010110", "--scheme", "print", "--prepared"},
         "f wait:1 s wait:1 1 wait:1 01101001 wait:3 10010110 wait:5 F12 wait:1"},
        {{"menu", "--scheme", "full"}, "f wait:1 Enter wait:1 wait:1"},
        {{"print-notes", "--scheme", "print-inverse"}, "f wait:1 w wait:1 F2 wait:1"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"figure"};
        args.insert(args.end(), c.figure.begin(), c.figure.end());
        args.insert(args.end(), {"-o", file("figure.png")});
        ASSERT_EQ(run(args), 0) << err;
        ASSERT_EQ(run({"--headless", "--keys", c.keys, "--screenshot", file("shot.png")}), 0) << err;
        Picture figure = readPicture(file("figure.png")), shot = readPicture(file("shot.png"));
        EXPECT_EQ(figure.width, 640);
        EXPECT_EQ(figure.height, 480);
        EXPECT_EQ(figure.colourType, PNG_COLOR_TYPE_PALETTE);
        EXPECT_EQ(figure.bitDepth, 4) << "sixteen colours fit in 4 bits";
        EXPECT_EQ(figure.paletteSize, 16);
        ASSERT_EQ(figure.pixels.size(), 640u * 480u);
        EXPECT_EQ(figure.palette, shot.palette) << c.keys;
        EXPECT_TRUE(figure.pixels == shot.pixels) << c.keys;
    }
}

TEST_F(FigureTest, EnlargesEveryPixelToABlockAndStaysIndexed)
{
    ASSERT_EQ(run({"figure", "ask", "--signals", "11110000,00001111", "--prepared", "-o", file("x1.png")}), 0) << err;
    ASSERT_EQ(run({"figure", "ask", "--signals", "11110000,00001111", "--prepared", "--scale", "4", "-o",
                   file("x4.png")}),
              0)
        << err;
    Picture one = readPicture(file("x1.png")), four = readPicture(file("x4.png"));
    ASSERT_EQ(four.width, 2560);
    ASSERT_EQ(four.height, 1920);
    EXPECT_EQ(four.colourType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(four.bitDepth, 4);
    EXPECT_EQ(four.palette, one.palette);
    int wrong = 0;
    for (int y = 0; y < four.height; ++y)
        for (int x = 0; x < four.width; ++x)
            wrong += four.at(x, y) != one.at(x / 4, y / 4);
    EXPECT_EQ(wrong, 0);
}

TEST_F(FigureTest, RandomSignalsAreRenewedFromTheStartTime)
{
    auto figure = [&](const std::string& start, const std::string& name) {
        EXPECT_EQ(run({"figure", "ask", "--prepared", "--start-time", start, "-o", file(name)}), 0) << err;
        return readPicture(file(name)).pixels;
    };
    auto typed = [&](const std::string& signals) {
        EXPECT_EQ(run({"figure", "ask", "--prepared", "--signals", signals, "-o", file("typed.png")}), 0) << err;
        return readPicture(file("typed.png")).pixels;
    };
    auto a = figure("08:15:00", "a.png");
    EXPECT_TRUE(a == figure("08:15:00", "b.png")) << "the same start time, the same signals";
    EXPECT_FALSE(a == figure("08:15:01", "c.png")) << "another start time, other signals";
    EXPECT_FALSE(a == typed("00000000,00000000")) << "the sixteen 0 bits were renewed";
}

TEST_F(FigureTest, AllPagesInAllSchemesGoIntoAFolderInOneRun)
{
    ASSERT_EQ(run({"figure", "all", "--signals", "01101001,10010110", "-o", file("sheets/")}), 0) << err;
    int pictures = 0;
    for (const char* page : {"menu", "ask", "fsk", "qpsk", "notes", "print-notes"})
        for (const char* scheme : {"white", "full", "black", "print", "print-inverse"}) {
            Picture p = readPicture(dir / "sheets" / (std::string(page) + "-" + scheme + ".png"));
            EXPECT_EQ(p.width, 640) << page << "-" << scheme;
            pictures += p.width == 640;
        }
    EXPECT_EQ(pictures, 30);
    ASSERT_EQ(run({"figure", "ask", "--signals", "01101001,10010110", "--scheme", "print", "-o", file("one.png")}), 0);
    EXPECT_TRUE(readPicture(file("one.png")).pixels == readPicture(dir / "sheets" / "ask-print.png").pixels);
    Picture white = readPicture(dir / "sheets" / "menu-white.png"), black = readPicture(dir / "sheets" / "menu-black.png");
    EXPECT_NE(white.palette, black.palette) << "the schemes differ";
}

TEST_F(FigureTest, OneFigureIntoAFolderNamedWithASlashMakesTheFolder)
{
    ASSERT_EQ(run({"figure", "qpsk", "--signals", "01101001,10010110", "-o", file("new/sub/")}), 0) << err;
    EXPECT_EQ(readPicture(dir / "new" / "sub" / "qpsk-white.png").width, 640);
    std::ofstream(dir / "plain") << "a file";
    EXPECT_EQ(run({"figure", "menu", "-o", file("plain/")}), 1);
    EXPECT_NE(err.find("cannot make the folder"), std::string::npos) << err;
}

TEST_F(FigureTest, UsageErrorsAreOneLineAndStatus2WriteErrorsStatus1)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    const std::string out = file("f.png");
    const Case cases[] = {
        {{"ask", "--signals", "1011001,01101100", "-o", out}, 2, "two groups of eight"},
        {{"ask", "--signals", "10110012,01101100", "-o", out}, 2, "two groups of eight"},
        {{"ask", "--signals", "10110010", "-o", out}, 2, "two groups of eight"},
        {{"ask", "--signals", "10110010,01101100,1", "-o", out}, 2, "two groups of eight"},
        {{"ask", "--signals", "10110010;01101100", "-o", out}, 2, "two groups of eight"},
        {{"ask", "--signals=", "-o", out}, 2, "two groups of eight"},
        {{"ask", "--signals"}, 2, "needs a value"},
        {{"page9", "-o", out}, 2, "no page 'page9'"},
        {{"-o", out}, 2, "which PAGE"},
        {{"ask"}, 2, "-o FILE.png"},
        {{"ask", "--scheme", "sepia", "-o", out}, 2, "no scheme 'sepia'"},
        {{"ask", "--scale", "0", "-o", out}, 2, "1 to 8"},
        {{"ask", "--scale", "9", "-o", out}, 2, "1 to 8"},
        {{"ask", "--scale", "2x", "-o", out}, 2, "1 to 8"},
        {{"ask", "--scale", " 4", "-o", out}, 2, "1 to 8"},
        {{"ask", "--scale", "+4", "-o", out}, 2, "1 to 8"},
        {{"ask", "--scale", "04x", "-o", out}, 2, "1 to 8"},
        {{"ask", "--start-time", "25:00:00", "-o", out}, 2, "HH:MM:SS"},
        {{"menu", "--prepared", "-o", out}, 2, "for the pages ask"},
        {{"ask", "menu", "-o", out}, 2, "unexpected argument 'menu'"},
        {{"ask", "--fast", "-o", out}, 2, "unexpected argument '--fast'"},
        {{"ask", "--scheme", "all", "-o", out}, 2, "need a folder"},
        {{"ask", "-o", file("no/such/folder/f.png")}, 1, "cannot write"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"figure"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(run(args), c.status) << args[1] << " " << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_FALSE(fs::exists(out)) << "nothing written for " << err;
    }
}

} // namespace
} // namespace tastmod::test
