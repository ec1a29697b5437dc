// The painter's shortcuts (opaque flat colour without blending, whole-pixel rectangles filled as
// rectangles, flat triangles filled row by row, in a window written straight into its pixels, and
// see-through rectangles blended there) must leave every pixel as the window library draws the same
// triangles blended.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/sdl/DrawList.h"
#include "platform/render/sdl/SdlDrawResources.h"
#include "platform/render/sdl/SdlPainter.h"

using namespace platform;

namespace {
constexpr int W = 160, H = 120;

// The clip is part of the renderer's state and outlasts a picture, and DrawPlainly may end with
// one set. Lifting it here lets each picture start unclipped.
void ClearToBackground(SDL_Renderer* renderer) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 10, 20, 30, 255);
    SDL_RenderClear(renderer);
}

// A software renderer drawing into a surface in memory. The surface has to be declared first,
// because the renderer's initializer reads it. If either can't be made the renderer stays null,
// which the test checks before drawing.
struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~Target() {
        // The renderer goes first, since it draws into the surface.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    void Clear() { ClearToBackground(renderer); }
    std::vector<uint32_t> Pixels() {
        // SDL queues drawing commands, so without the flush the surface could still lack the
        // latest ones.
        SDL_RenderFlush(renderer);
        // Rows are stepped by the surface's pitch, which may be larger than the width times four
        // bytes.
        const auto* row = static_cast<const uint8_t*>(surface->pixels);
        std::vector<uint32_t> out;
        for (int y = 0; y < H; ++y, row += surface->pitch)
            for (int x = 0; x < W; ++x) out.push_back(reinterpret_cast<const uint32_t*>(row)[x]);
        return out;
    }
};

// Every batch blended, all its triangles in one call: the plain way to draw the list.
void DrawPlainly(SDL_Renderer* renderer, const DrawList& list) {
    std::vector<SDL_Vertex> verts;
    // All vertices are converted once and handed to every call, because the indices of a batch
    // point into the list's whole vertex array.
    for (const DrawVertex& v : list.vertices())
        verts.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}});
    // Geometry without a texture takes the renderer's own blend mode, so it is set here for all
    // batches.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const DrawBatch& b : list.batches()) {
        if (b.clip) {
            // The cast drops fractions, which costs nothing here: the clips in the cases below are
            // whole pixels.
            SDL_Rect r{static_cast<int>(b.clip->xMin()), static_cast<int>(b.clip->yMin()),
                       static_cast<int>(b.clip->width), static_cast<int>(b.clip->height)};
            SDL_RenderSetClipRect(renderer, &r);
        } else {
            // Without this a batch after a clipped one would inherit its clip.
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        SDL_RenderGeometry(renderer, nullptr, verts.data(), static_cast<int>(verts.size()),
                           &list.indices()[static_cast<size_t>(b.firstIndex)], b.indexCount);
    }
}

// A hidden window drawn in software, as the game's window without a display: the painter writes its
// rows into the window's own pixels. Video stays up afterwards, as it does for the game's windows:
// quitting it unloads libraries whose blocks would then read as leaks.
struct WindowTarget {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    WindowTarget() {
        // The driver is chosen when video starts, so both this and the hint come before
        // SDL_InitSubSystem. The 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Each step runs only if the one before it worked, so a null renderer stands for a failure
        // at any point, and the destructor copes with a half-made target.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) window = SDL_CreateWindow("painter", 0, 0, W, H, SDL_WINDOW_HIDDEN);
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    ~WindowTarget() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
    void Clear() { ClearToBackground(renderer); }
    std::vector<uint32_t> Pixels() {
        std::vector<uint32_t> out(static_cast<size_t>(W) * H);
        // Reading back converts to RGBA32 whatever format the window has. The buffer has no
        // padding between rows, hence a pitch of W * 4.
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), W * 4);
        return out;
    }
};

// One picture: the name labels failures, and fill adds the shapes to an empty list. As fill is a
// plain function pointer, the lambdas below can't capture anything.
struct Case {
    const char* name;
    void (*fill)(DrawList&);
};

// Each case has to change more than a tenth of the pixels, or ExpectSamePictures fails it as not
// drawn.
const Case kCases[] = {
    {"whole-pixel rectangles, opaque and see-through, overlapping",
     [](DrawList& l) {
         l.AddRect({0, 0, W, H}, {40, 60, 200, 255});
         l.AddRect({10, 12, 50, 30}, {250, 200, 0, 255});
         l.AddRect({30, 20, 60, 40}, {0, 255, 0, 128});
         l.AddRect({40, 30, 20, 20}, {255, 0, 0, 255});
     }},
    {"rectangles off the pixel grid and of several colours",
     [](DrawList& l) {
         // The left and top edges fall between pixels, while the right and bottom ones land on
         // whole numbers: 5.5 + 40.5 is 46 and 7.25 + 20.75 is 28.
         l.AddRect({5.5f, 7.25f, 40.5f, 20.75f}, {200, 10, 10, 255});
         const Vector2 corners[4] = {{60, 10}, {120, 10}, {120, 50}, {60, 50}};
         l.AddQuad(0, corners, {10, 200, 10, 255});
         // Four different corner colours are blended across the surface, so no single flat colour
         // fits.
         const DrawVertex shaded[4] = {{{20, 60}, {255, 0, 0, 255}, {}}, {{90, 60}, {0, 255, 0, 255}, {}},
                                       {{90, 110}, {0, 0, 255, 255}, {}}, {{20, 110}, {255, 255, 255, 255}, {}}};
         const int idx[6] = {0, 1, 2, 0, 2, 3};
         l.AddTriangles(0, l.AddVertices(shaded, 4), idx, 6);
     }},
    {"hexes, lines and glows among rectangles, some clipped",
     [](DrawList& l) {
         const Vector2 hex[6] = {{80, 20}, {110, 37}, {110, 72}, {80, 90}, {50, 72}, {50, 37}};
         l.AddConvex(hex, 6, {30, 140, 90, 255});
         l.AddLine({0, 0}, {W, H}, 3, {255, 255, 0, 255}, {255, 0, 255, 255});
         // Cuts the next three shapes to x 20 to 120 and y 20 to 80; the full-size rectangle
         // becomes 100 by 60.
         l.PushClip({20, 20, 100, 60});
         l.AddRect({0, 0, W, H}, {90, 90, 90, 255});
         l.AddGlow({70, 50}, 25, {255, 255, 255, 200});
         l.AddRect({60, 40, 30, 30}, {0, 0, 0, 255});
         l.PopClip();
         l.AddRect({100, 80, 40, 30}, {120, 0, 200, 255});
     }},
    {"thin slanted triangles, fans off the screen's edges and corners off the pixel grid",
     [](DrawList& l) {
         l.AddRect({0, 0, W, H}, {40, 40, 40, 255});
         // The corners lie beyond all four edges of the 160 by 120 picture, at x = -30.3 and 190.7
         // and at y = -20.2 and 140.9.
         const Vector2 fan[5] = {{-30.3f, 10.6f}, {70.5f, -20.2f}, {190.7f, 40.1f}, {120.2f, 140.9f}, {10.4f, 100.5f}};
         l.AddConvex(fan, 5, {200, 120, 30, 255});
         for (int k = 0; k < 8; ++k)
             l.AddLine({5.3f + 19.1f * static_cast<float>(k), 3.7f}, {150.2f - 7.7f * static_cast<float>(k), 117.4f},
                       1.3f, {30, static_cast<uint8_t>(30 * k), 220, 255}, {30, static_cast<uint8_t>(30 * k), 220, 255});
         // Nearly 157 pixels wide but only 2.2 high, so many rows and columns are barely touched.
         const DrawVertex sliver[3] = {{{2.2f, 60.1f}, {250, 250, 250, 255}, {}}, {{158.9f, 61.4f}, {250, 250, 250, 255}, {}},
                                       {{80.5f, 59.2f}, {250, 250, 250, 255}, {}}};
         const int idx[3] = {0, 2, 1};
         l.AddTriangles(0, l.AddVertices(sliver, 3), idx, 3);
         l.PushClip({30, 25, 70, 50});
         // Reaches past the clip at the top, right and bottom, so slanted edges are cut by it.
         const Vector2 hex[6] = {{80, 10}, {120.5f, 33.3f}, {120.5f, 80.7f}, {80, 104}, {39.5f, 80.7f}, {39.5f, 33.3f}};
         l.AddConvex(hex, 6, {90, 200, 120, 255});
         l.PopClip();
     }},
    {"hundreds of scattered triangles, large and thin, steep and flat, some reaching off the screen",
     [](DrawList& l) {
         l.AddRect({0, 0, W, H}, {25, 25, 60, 255});
         // A fixed seed gives the same triangles on every run, so a failure can be repeated.
         std::uint32_t seed = 12345;
         auto next = [&seed](float lo, float hi) {
             // The unsigned product wraps by definition. The upper 24 bits divided by 2^24 give a
             // fraction from 0 up to but not including 1, which a float holds exactly.
             seed = seed * 1664525u + 1013904223u;
             return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
         };
         for (int k = 0; k < 400; ++k) {
             // Each a few pixels to a screen and a half across, about a random point.
             const float reach = k % 3 == 0 ? 120 : k % 3 == 1 ? 25 : 6;
             // Braced lists are evaluated left to right, so the numbers are drawn in a fixed
             // order; as plain function arguments they could come in another.
             const Vector2 at{next(-20, W + 20), next(-20, H + 20)};
             // For every fifth triangle the third point's height offset shrinks to a fiftieth, at
             // most 2.4 pixels for a reach of 120.
             const Vector2 pts[3] = {at, at + Vector2{next(-reach, reach), next(-reach, reach)},
                                     at + Vector2{next(-reach, reach), next(-reach, reach) * (k % 5 == 0 ? 0.02f : 1)}};
             const auto shade = static_cast<std::uint8_t>(k * 37 % 256);
             l.AddConvex(pts, 3, {shade, static_cast<std::uint8_t>(255 - shade), static_cast<std::uint8_t>(k % 7 * 36), 255});
         }
     }},
    {"see-through rectangles of every strength over shaded ground, overlapping and clipped",
     [](DrawList& l) {
         const DrawVertex ground[4] = {{{0, 0}, {255, 0, 40, 255}, {}}, {{W, 0}, {0, 255, 90, 255}, {}},
                                       {{W, H}, {20, 10, 255, 255}, {}}, {{0, H}, {250, 250, 250, 255}, {}}};
         const int idx[6] = {0, 1, 2, 0, 2, 3};
         l.AddTriangles(0, l.AddVertices(ground, 4), idx, 6);
         for (int k = 0; k < 64; ++k) {
             // Runs from 1 to 253 in steps of 4, so no rectangle is fully clear or fully opaque.
             const auto alpha = static_cast<std::uint8_t>(k * 4 + 1);
             // An eight by eight grid with steps of 19 and 14, smaller than the 30 by 22
             // rectangles, so neighbours overlap. The last column ends at 163, past the right
             // edge.
             const Rect at{static_cast<float>(k % 8 * 19), static_cast<float>(k / 8 * 14), 30, 22};
             // For k = 4 the rectangle spans x 76 to 106 and y 0 to 22, and the clip leaves 81 to
             // 93 by 3 to 22. The condition must match the one at PopClip, or the clips would no
             // longer pair up.
             if (k % 9 == 4) l.PushClip({at.x + 5, at.y + 3, 12, 40});
             l.AddRect(at, {static_cast<std::uint8_t>(k * 53 % 256), static_cast<std::uint8_t>(255 - k * 3),
                            static_cast<std::uint8_t>(k * 17 % 256), alpha});
             if (k % 9 == 4) l.PopClip();
         }
     }},
};

// Paints every case with the painter and plainly on two targets of one kind and counts the pixels
// that differ, and those the painter changed at all.
template <class Target>
void ExpectSamePictures(Target& painted, Target& plain, SdlDrawResources& resources) {
    // One painter serves all cases, so anything it keeps from one picture to the next is put to
    // the test as well.
    SdlPainter painter;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        c.fill(list);
        painted.Clear();
        painter.Paint(painted.renderer, list, resources);
        plain.Clear();
        DrawPlainly(plain.renderer, list);
        const std::vector<uint32_t> got = painted.Pixels(), want = plain.Pixels();
        int differing = 0;
        // Whole 32-bit pixels are compared without tolerance, so a difference of one step in one
        // channel counts.
        for (size_t i = 0; i < got.size(); ++i) differing += got[i] != want[i];
        EXPECT_EQ(differing, 0);
        // Something was drawn at all.
        plain.Clear();
        // Two empty pictures would also agree. The painted one must therefore differ from the bare
        // background in more than 1920 of its 19200 pixels.
        const std::vector<uint32_t> blank = plain.Pixels();
        int drawn = 0;
        for (size_t i = 0; i < got.size(); ++i) drawn += got[i] != blank[i];
        EXPECT_GT(drawn, W * H / 10);
    }
}
}  // namespace

TEST(SdlPainter, ShortcutsLeaveThePictureAsBlendedTrianglesDrawIt) {
    Target painted, plain;
    if (!painted.renderer || !plain.renderer) GTEST_SKIP() << "no software renderer: " << SDL_GetError();
    // Tied to the painted target's renderer, the only one given to the painter. Declared after the
    // targets, it is destroyed before them.
    SdlDrawResources resources(painted.renderer, nullptr);
    ExpectSamePictures(painted, plain, resources);
}

TEST(SdlPainter, RowsWrittenIntoAWindowLeaveThePictureAsTheWindowLibraryDrawsIt) {
    WindowTarget painted;
    if (!painted.renderer) GTEST_SKIP() << "no offscreen window: " << SDL_GetError();
    WindowTarget plain;
    // The first window has shown that the platform can make one, so failing here is an error and
    // no reason to skip.
    ASSERT_NE(plain.renderer, nullptr) << SDL_GetError();
    SdlDrawResources resources(painted.renderer, nullptr);
    ExpectSamePictures(painted, plain, resources);
}
