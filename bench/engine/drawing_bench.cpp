// A frame of a sky, three parallax layers, 250 tiles, 60 sprites and 10 texts, in software. From the scene to the
// pixels it should cost at most 1.5 times what its bare blits do in SDL's software renderer.
#include "engine/graphics/graphics.hpp"
#include "engine/graphics/software_painter.hpp"
#include "tests/support/test_world.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/ranges.h>

#include <map>

namespace Vessa
{
namespace
{

// An aggregate filled by position at the bottom of the file, so the order of the fields matters.
// The defaults describe the plain scene that is also replayed through SDL.
struct Load
{
    int ScreenHeight = 592;
    /// Parts of figures, which are turned and so cannot be copied pixel for pixel.
    int TurnedSprites = 0;
    /// Those of the other rooms.
    int UnseenSprites = 0;
};

std::string SpriteAt(std::string_view sprite, Vector2 position, int rotation)
{
    // Doubled braces are fmt's escape for the literal braces of the JSON; the single ones take the
    // arguments.
    return fmt::format(
        R"({{"Position": [{}, {}], "Rotation": {}, "Components": {{"SpriteRenderer": {{"Sprite": "Sprites/{}"}}}}}})",
        position.x, position.y, rotation, sprite);
}

// Builds the scene as a JSON array of objects, in the form that LoadObjects reads.
std::string Meadow(const Load& load)
{
    std::vector<std::string> objects{R"({"Components": {"Camera": {"OrthographicSize": 6}}})",
                                     R"({"Components": {"Sky": {"Sprite": "Sprites/Backdrops/Meadow/sky"}}})"};
    for (const auto& [layer, baseline] : {std::pair{"far", 0.6}, {"mid", 0.5}, {"near", 0.4}})
    {
        objects.push_back(fmt::format(
            R"({{"Components": {{"ParallaxLayer": {{"Sprite": "Sprites/Backdrops/Meadow/{}", "Baseline": {}}}}}}})",
            layer, baseline));
    }
    // The parentheses make a vector of 250 ones, where braces would make one of the two numbers
    // 250 and 1. fmt/ranges prints it as a JSON array, which 25 columns divide into 10 rows.
    objects.push_back(fmt::format(R"({{"Position": [-12.5, -6], "Components": {{"Tilemap":
        {{"Tiles": [{{"Sprite": "Sprites/Tiles/Meadow/ground_1"}}], "Columns": 25, "Cells": {}}}}}}})",
                                  std::vector(250, 1)));

    // The fixed seed gives equal loads the same places, so that the painter and SDL are compared
    // on one scene.
    Random random(1);
    const auto inView = [&] { return Vector2{random.Range(-10, 10), random.Range(-5, 5)}; };
    // Every fourth sprite is a bush: 15 bushes and 45 of the other.
    for (int i = 0; i < 60; ++i)
        objects.push_back(SpriteAt(i % 4 == 0 ? "Scenery/Meadow/bush" : "Props/container_pet", inView(), 0));
    for (int i = 0; i < load.TurnedSprites; ++i)
        objects.push_back(SpriteAt("Hero/head", inView(), 7));
    // Moved 100 to the right, these lie at x from 90 to 110, while the visible ones stay between
    // -10 and 10.
    for (int i = 0; i < load.UnseenSprites; ++i)
        objects.push_back(SpriteAt("Scenery/Meadow/bush", inView() + Vector2{100, 0}, 0));
    for (int i = 0; i < 10; ++i)
    {
        objects.push_back(fmt::format(R"({{"Position": [0, {}], "Components": {{"TextMesh":
            {{"Text": "Collected {} bottles", "FontSize": 0.5}}}}}})",
                                      i - 5, i));
    }
    return fmt::format("[{}]", fmt::join(objects, ","));
}

class Stage : public Testing::TestWorld
{
public:
    // The screen takes its size from Frame, so what is composed fits the bitmap it is painted
    // into. A frame is run and composed here, before any timing, to keep first-time work out of
    // the measured loop.
    explicit Stage(const Load& load) : TestWorld({.ShippedContent = true}), Frame(1280, load.ScreenHeight)
    {
        SetScreenSize(Frame.Width(), Frame.Height());
        LoadObjects(Meadow(load));
        RunFrames();
        Compose();
    }

    DrawList Compose() { return Get<Graphics>().Compose(RasterNeed::Exact); }

    Bitmap Frame;
};

// Times composing and painting together. The world is not updated between iterations, so each one
// draws the same scene.
void DrawFrame(benchmark::State& state, const Load& load)
{
    Stage stage(load);
    for ([[maybe_unused]] auto iteration : state)
        PaintInSoftware(stage.Compose(), stage.Frame);
}

SDL_Texture* Upload(SDL_Renderer* renderer, const Bitmap& image)
{
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             image.Width(), image.Height());
    // SDL wants the length of a row in bytes, hence the width times the size of a pixel.
    SDL_UpdateTexture(texture, nullptr, image.Pixels().data(), image.Width() * static_cast<int>(sizeof(Bitmap::Pixel)));
    // Alpha is the top byte, so the smallest pixel value also has the smallest alpha. Of
    // 0xff000000 and 0x80ffffff the second is the minimum, and its 0x80 shows that the image needs
    // blending. The image must have at least one pixel, as ranges::min requires.
    const bool opaque = std::ranges::min(image.Pixels()) >> 24 == 0xff;
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

// Composes the scene once and records its quads as plain blits, then times nothing but their
// replay.
void BlitsThroughSdl(benchmark::State& state)
{
    Stage stage({});
    const int height = stage.Frame.Height();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, stage.Frame.Width(), height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);

    // The entry for null keeps quads without an image from being uploaded; their null texture
    // later selects a filled rectangle. Other images are uploaded once, however many quads share
    // them.
    std::map<const Bitmap*, SDL_Texture*> textures{{nullptr, nullptr}};
    std::vector<std::pair<SDL_Texture*, SDL_Rect>> blits;
    for (const DrawList list = stage.Compose(); const Quad& quad : list.Quads())
    {
        if (!textures.contains(quad.Image.get()))
            textures[quad.Image.get()] = Upload(renderer, *quad.Image);
        const PixelRect place = PixelRect::Nearest(quad.ToScreen.Enclose(quad.Source.ToRect()));
        // SDL counts y downwards from the top edge, while Top counts upwards: at a height of 592,
        // a Top of 592 becomes 0 and a Top of 100 becomes 492.
        blits.push_back({textures[quad.Image.get()], {place.Left, height - place.Top, place.Width(), place.Height()}});
    }

    for ([[maybe_unused]] auto iteration : state)
    {
        for (const auto& [texture, place] : blits)
        {
            if (texture)
                SDL_RenderCopy(renderer, texture, nullptr, &place);
            else
                SDL_RenderFillRect(renderer, &place);
        }
        // SDL may queue draw calls, and without the flush their work could fall outside the
        // iteration that made them.
        SDL_RenderFlush(renderer);
    }
    // This also frees the textures made for the renderer. The surface goes last, because the
    // renderer draws into it.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

BENCHMARK(BlitsThroughSdl)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrame, Plain, Load{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrame, Crowded, Load{720, 150, 3000})->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Vessa
