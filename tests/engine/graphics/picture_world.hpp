// A small world to draw in: 200 by 100 pixels and a few sprites of flat colours. A camera at the origin, on black,
// shows ten pixels to a unit.
#pragma once

#include "engine/graphics/screen_capture.hpp"
#include "tests/support/test_world.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Vessa
{

inline void PrintTo(Color32 color, std::ostream* out)
{
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

} // namespace Vessa

namespace Testing
{

inline constexpr Vessa::Color32 Black{0, 0, 0};
inline constexpr Vessa::Color32 White{255, 255, 255};
inline constexpr Vessa::Color32 Red{255, 0, 0};
inline constexpr Vessa::Color32 Green{0, 255, 0};
inline constexpr Vessa::Color32 Blue{0, 0, 255};

/// Matches a colour that differs by no more than that in any channel.
inline auto IsAbout(Vessa::Color32 wanted, int tolerance = 2)
{
    return ::testing::Truly(
        [=](Vessa::Color32 color)
        {
            return std::max({std::abs(color.r - wanted.r), std::abs(color.g - wanted.g),
                             std::abs(color.b - wanted.b)}) <= tolerance;
        });
}

class PictureWorld : public TestWorld
{
public:
    explicit PictureWorld(const TestWorldOptions& options = {}) : TestWorld(options)
    {
        SetScreenSize(200, 100);
        AddSvg("white", 100, 100, "", R"(<rect width="100" height="100" fill="#ffffff"/>)");
        // Four units a side: red at the top left, green at the top right, blue below.
        AddSvg("flag", 400, 400, "", R"(<rect width="400" height="400" fill="#0000ff"/>
            <rect width="200" height="200" fill="#ff0000"/><rect x="200" width="200" height="200" fill="#00ff00"/>)");
    }

    void AddSvg(std::string_view name, int width, int height, std::string_view attributes, std::string_view shapes)
    {
        AddFile(fmt::format("resources/{}.svg", name),
                fmt::format(R"(<svg width="{}" height="{}" {}>{}</svg>)", width, height, attributes, shapes));
    }

    /// Loads the camera and these objects, separated by commas, and runs a frame.
    void Show(std::string_view objects)
    {
        LoadObjects(fmt::format(R"([{{"Name": "Camera", "Components": {{"Camera": {{}}}}}}, {}])", objects));
        RunFrames();
    }

    Vessa::SceneObject& Named(std::string_view path) { return *Vessa::Ref(Scenes().Find(path)); }
    Vessa::Bitmap Capture() { return Vessa::ScreenCapture::Take(*this); }
};

/// The box around the pixels that are not black.
inline Vessa::PixelRect LitArea(const Vessa::Bitmap& picture)
{
    Vessa::PixelRect lit{picture.Width(), picture.Height(), 0, 0};
    for (int y = 0; y < picture.Height(); ++y)
    {
        for (int x = 0; x < picture.Width(); ++x)
        {
            if (picture.Row(y)[x] != Vessa::Bitmap::Premultiply(Black))
                lit = {std::min(lit.Left, x), std::min(lit.Bottom, y), std::max(lit.Right, x + 1), y + 1};
        }
    }
    return lit;
}

} // namespace Testing
