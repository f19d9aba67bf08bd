// SPDX-License-Identifier: GPL-3.0-or-later
// The window's surface shows only the rows that changed: after any change, and after rows drawn
// over are marked, it must hold exactly what drawing the whole picture anew gives, in every
// layout (bars beside or above the picture, a whole factor, a window smaller than the screen).
// On SDL's "dummy" video driver, whose windows have a surface in memory.
#ifdef TASTMOD_HAVE_SDL
#include "platform/sdl/sdl_picture_surface.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace tastmod::test {
namespace {

std::vector<std::uint8_t> surfaceBytes(const SDL_Surface* surface)
{
    std::vector<std::uint8_t> bytes;
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y)
        bytes.insert(bytes.end(), pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                     pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch + surface->w * 4);
    return bytes;
}

struct DummyVideo : ::testing::Test {
    void SetUp() override
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(DummyVideo, ChangedAndMarkedRowsAreWhatTheWholePictureDrawnAnewGives)
{
    struct Layout {
        int width, height;
        Scaling scaling;
    };
    const Layout layouts[] = {
        {1000, 700, Scaling::Sharp}, {700, 900, Scaling::Sharp},  {1920, 1080, Scaling::Sharp},
        {1280, 960, Scaling::Sharp}, {1400, 1000, Scaling::Whole}, {500, 400, Scaling::Whole},
    };
    for (const Layout& layout : layouts) {
        const std::string what = std::to_string(layout.width) + " x " + std::to_string(layout.height) +
                                 (layout.scaling == Scaling::Sharp ? " sharp" : " whole");
        SDL_Window* window = SDL_CreateWindow("test", 0, 0, layout.width, layout.height, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        SurfacePicture shown(window);
        ASSERT_TRUE(shown.usable()) << what;
        Screen screen;
        screen.fill(0, 0, 639, 15, 1);
        ArgbPicture picture;
        shown.present(picture, picture.update(screen), layout.scaling);   // the first showing: all of it

        // A point, a row of a curve, a box: a few rows change.
        screen.set(320, 240, 14);
        screen.fill(10, 100, 600, 103, 12);
        screen.set(5, 479, 15);
        screen.set(639, 0, 10);
        shown.present(picture, picture.update(screen), layout.scaling);
        const auto changed = surfaceBytes(shown.surface());
        shown.redraw(picture, layout.scaling);
        const auto whole = surfaceBytes(shown.surface());
        EXPECT_EQ(changed, whole) << what << ": after a change";

        // Something drawn over rows of the picture, then marked: the picture comes back there.
        SDL_Rect notice{0, shown.where().y + 20, layout.width, 30};
        SDL_FillRect(shown.surface(), &notice, SDL_MapRGB(shown.surface()->format, 200, 10, 10));
        shown.markOutputRows(notice.y, notice.y + notice.h);
        shown.present(picture, picture.update(screen), layout.scaling);
        EXPECT_EQ(surfaceBytes(shown.surface()), whole) << what << ": after rows drawn over were marked";
        SDL_DestroyWindow(window);
    }
}

} // namespace
} // namespace tastmod::test
#endif
