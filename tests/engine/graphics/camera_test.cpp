/*
 * Checks the mapping between world and screen with numbers that can be worked out by hand. A
 * PictureWorld is filled from JSON, the main camera is fetched from it, and its answers are
 * compared with expected rectangles, points or captured pixels. The last test does the same for
 * the world boxes of a mesh and a collider. Screen y counts upwards from the bottom.
 */
#include "engine/graphics/collider.hpp"
#include "engine/graphics/mesh.hpp"
#include "tests/engine/graphics/picture_world.hpp"

namespace Vessa
{
namespace
{

using namespace Testing;

TEST(Camera, ProjectsBothWays)
{
    PictureWorld world;
    world.LoadObjects(R"([{"Position": [3, 1, -10], "Components": {"Camera": {"OrthographicSize": 2}}}])");
    const Camera& camera = *Camera::Main(world);

    EXPECT_EQ(camera.ViewRect(), (Rect{-1, -1, 8, 4}));
    // Size 2 is half the height, so 4 units fill 100 pixels, 25 to a unit. The point lies 2 right
    // of and 1 above the camera: 100 + 50 and 50 + 25. The depth is 0 - (-10).
    EXPECT_EQ(camera.WorldToScreenPoint({5, 2, 0}), Vector3(150, 75, 10));
    EXPECT_EQ(camera.WorldToViewportPoint({5, 2, 0}), Vector3(0.75f, 0.75f, 10));
    EXPECT_EQ(camera.ScreenToWorldPoint({150, 75, 10}), Vector3(5, 2, 0));
}

TEST(Camera, ATallWindowShowsTheWorldInAWideBandBetweenBars)
{
    PictureWorld world;
    world.SetScreenSize(160, 320);
    world.Show(R"({"Components": {"SpriteRenderer": {"Sprite": "white", "Color": "#f00"}}})");
    Camera& camera = *Camera::Main(world);
    camera.BackgroundColor = Color(0, 0, 1);
    camera.SetOrthographicSize(2);

    // At 16 to 9, a width of 160 gives a band 90 high, and (320 - 90) / 2 leaves 115 below it. The
    // 4 units of height then share 90 pixels, hence 22.5 to a unit.
    EXPECT_EQ(Camera::ScreenArea(world), (Rect{0, 115, 160, 90}));
    EXPECT_FLOAT_EQ(camera.Aspect(), 16.0f / 9);
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 22.5f);
    EXPECT_EQ(camera.WorldToScreenPoint({1, 0, 0}), Vector3(102.5f, 160, 0));
    EXPECT_EQ(camera.WorldToViewportPoint({0, 2, 0}), Vector3(0.5f, 1, 0));
    EXPECT_EQ(camera.ScreenToWorldPoint({80, 205, 0}), Vector3(0, 2, 0));

    // Nothing of the world, not even its background, reaches into the bars.
    const Bitmap picture = world.Capture();
    EXPECT_EQ(picture.At({80, 160}), Red);
    EXPECT_EQ(picture.At({150, 200}), Blue);
    // The band covers rows 115 to 204, so 114 and 206 test the bars close to both of its edges.
    for (const float y : {2.0f, 114.0f, 206.0f, 318.0f})
        EXPECT_EQ(picture.At({80, y}), Black) << y;

    // A wide window is shown whole, as ever.
    world.SetScreenSize(320, 160);
    EXPECT_EQ(Camera::ScreenArea(world), (Rect{0, 0, 320, 160}));
}

TEST(Camera, TheLatestActiveOneIsDrawn)
{
    PictureWorld world;
    world.LoadObjects(R"([{"Name": "A", "Components": {"Camera": {"BackgroundColor": "#f00"}}},
                          {"Name": "B", "Components": {"Camera": {"BackgroundColor": "#0f0"}}}])");
    // B was loaded last and wins. Destroying it hands the screen back to A, and with A inactive
    // there is no main camera, which leaves black.
    EXPECT_EQ(world.Capture().At({}), Green);
    world.Named("B").DestroyImmediate();
    EXPECT_EQ(world.Capture().At({}), Red);
    world.Named("A").SetActive(false);
    EXPECT_FALSE(Camera::Main(world));
    EXPECT_EQ(world.Capture().At({}), Black);
}

TEST(Mesh, BoxesFollowTheObjectAndAFiltersOwnMeshIsACopy)
{
    PictureWorld world;
    world.AddFile("resources/wedge.json", R"({"Vertices": [[0, 0, 0], [2, 0, 0], [0, 1, 4]], "Triangles": [0, 1, 2]})");
    world.LoadObjects(R"([{"Position": [10, 0], "Rotation": 90, "Scale": [2, 1, 1], "Components":
        {"MeshFilter": {"Mesh": "wedge"}, "MeshRenderer": {}, "Collider": {"Center": [1, 0, 0]}}}])");
    const auto distance = [](const Bounds& a, const Bounds& b)
    { return (a.Center - b.Center).Length() + (a.Size - b.Size).Length(); };
    // The mesh box has centre (1, 0.5, 2) and size (2, 1, 4). Scaling x by 2 comes first, then the
    // quarter turn takes (x, y) to (-y, x), then the position adds 10: centre (9.5, 2, 2), size
    // (1, 4, 4).
    EXPECT_LT(distance(world.The<MeshRenderer>().WorldBounds(), {{9.5f, 2, 2}, {1, 4, 4}}), 1e-4f);
    EXPECT_LT(distance(world.The<Collider>().WorldBounds(), {{10, 2, 0}, {1, 2, 1}}), 1e-4f);

    MeshFilter& filter = world.The<MeshFilter>();
    const std::shared_ptr<Mesh> shared = filter.SharedMesh;
    // The second call must return the same copy as the first, or the edit would be lost. The
    // pointer taken beforehand still sees the old triangles.
    filter.OwnMesh()->Triangles = {2, 1, 0};
    EXPECT_EQ(filter.OwnMesh()->Triangles, (std::vector{2, 1, 0}));
    EXPECT_EQ(shared->Triangles, (std::vector{0, 1, 2}));
}

} // namespace
} // namespace Vessa
