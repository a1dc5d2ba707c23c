/*
 * Tests scene loading, the freezing of time, movement along paths and the framing of the camera,
 * each in a small world of its own. The path tests place an object and watch where it is after
 * each frame. The camera tests share a fixture in which a puppet stands in for the followed
 * subject: a test writes the puppet's pose, lets frames pass and measures the visible rectangle.
 * Snap is called where the settled framing matters rather than the way to it.
 */
#include "engine/graphics/camera.hpp"
#include "kits/tools/camera_rig.hpp"
#include "kits/tools/path_movement.hpp"
#include "kits/tools/scene_loader.hpp"
#include "kits/tools/time_manager.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace Kits
{
namespace
{

using Testing::TestWorld;

TEST(SceneLoader, LoadsTheFirstSceneAskedForAndReportsOneThatIsMissing)
{
    TestWorld world;
    world.AddFile("scenes/One.json", R"({"Objects": []})");
    world.AddFile("scenes/Two.json", R"({"Objects": []})");

    SceneLoader::LoadScene(world, "Nowhere");
    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Nowhere")));
    SceneLoader::LoadScene(world, "One");
    // The second request comes while the first is still pending and must not replace it. The
    // failed request for a missing scene, on the other hand, must not block the one after it.
    SceneLoader::LoadScene(world, "Two");
    world.RunFrames(3);
    EXPECT_EQ(world.Scenes().Active().Name(), "One");
}

TEST(TimeManager, TimeRunsAgainWhenTheLastHolderIsGoneAndInTheNextScene)
{
    TestWorld world;
    SceneObject& menu = world.Scenes().CreateObject("Menu");
    SceneObject& panel = world.Scenes().CreateObject("Panel");
    TimeManager& time = TimeManager::Of(world);
    // A scale other than 1 shows that the end of a freeze restores what was there before.
    world.GetClock().SetTimeScale(0.5f);

    time.Freeze(menu);
    time.Freeze(panel);
    time.Release(menu);
    EXPECT_EQ(world.GetClock().TimeScale(), 0);
    // The panel never releases its hold; its destruction has to count as a release by the next
    // frame.
    panel.DestroyImmediate();
    world.RunFrames();
    EXPECT_EQ(world.GetClock().TimeScale(), 0.5f);

    time.Freeze(menu);
    world.LoadObjects("[]");
    // A new scene starts at normal speed, so neither the freeze nor the earlier 0.5 is carried
    // over.
    EXPECT_EQ(world.GetClock().TimeScale(), 1);
}

TEST(PathMovement, TakesItsPointsInTheOrderOfItsCycle)
{
    struct Case
    {
        PathCycle Cycle;
        PathDirection Start;
        std::vector<int> Visits;
    };
    const std::vector<Vector2> points{{0, 0}, {1, 0}, {1, 1}};
    // In the descending loop the object still goes to point 1 first, then counts down and wraps
    // from 0 to 2. The path that runs once yields two visits, so its case lasts the full 600
    // frames.
    for (const Case& each : {Case{PathCycle::BackAndForth, PathDirection::Ascending, {1, 2, 1, 0, 1}},
                             {PathCycle::Loop, PathDirection::Descending, {1, 0, 2, 1, 0}},
                             {PathCycle::OnlyOnce, PathDirection::Ascending, {1, 2}}})
    {
        TestWorld world;
        const auto path = world.Spawn<PathMovement>();
        path->Points = points;
        path->Cycle = each.Cycle;
        path->LoopStartDirection = each.Start;

        std::vector<int> visits;
        for (int frame = 0; frame < 600 && visits.size() < 5; ++frame)
        {
            world.RunFrames();
            // The object starts at the origin, so points and positions can be compared directly.
            // Between points the search gives the list's size, which the next line rejects; it
            // also counts a stay of several frames once.
            const auto at = std::ranges::find(points, path->GetTransform().Position().XY()) - points.begin();
            if (at < std::ssize(points) && (visits.empty() || visits.back() != at))
                visits.push_back(static_cast<int>(at));
        }
        EXPECT_EQ(visits, each.Visits);
    }
}

TEST(PathMovement, ComesAlongWhenItsObjectIsMovedWhileItIsOff)
{
    TestWorld world;
    const auto path = world.Spawn<PathMovement>();
    path->Points = {{0, 0}, {0, 1}};
    path->Cycle = PathCycle::OnlyOnce;
    world.RunFor(0.3);

    path->SetEnabled(false);
    path->GetTransform().SetPosition(path->GetTransform().Position() + Vector3(0, 3));
    path->SetEnabled(true);
    world.RunFor(3);
    // The path ends at 1, and the shift of 3 made while it was off moves that end to 4. A path
    // fixed to its old place would pull the object back to 1.
    EXPECT_NEAR(path->GetTransform().Position().y, 4, 1e-5);
}

// Has no physics: tests change position and velocity separately, and the velocity just tells the
// rig what to expect.
struct Puppet : Component, CameraSubject
{
    CameraFocus Pose;
    CameraFocus Focus() const override { return Pose; }
};

struct Rig : testing::Test
{
    Rig()
    {
        // The size is half the view's height, so the view is 6.3 units high in tests that leave it
        // alone.
        rig.SetOrthographicSize(3.15f);
        rig.Follow(Ref(puppet));
        world.RunFrames();
    }

    TestWorld world;
    Puppet& puppet = *world.Spawn<Puppet>();
    Camera& camera = *world.Spawn<Camera>();
    CameraRig& rig = *camera.GetObject().AddComponent<CameraRig>();
};

TEST_F(Rig, HoldsItsHeightThroughAJumpAndShowsWhatAFallIsHeadingFor)
{
    const Rect resting = camera.ViewRect();
    puppet.Pose = {.Position = {0, 2.5f}, .Grounded = false};
    world.RunFor(0.5);
    EXPECT_NEAR(camera.ViewRect().y, resting.y, 0.01);

    puppet.Pose.Velocity = {0, -15};
    for (int frame = 0; frame < 60; ++frame)
    {
        // At 60 frames a second this matches the velocity of -15: 0.25 per frame, 15 units in all,
        // from 2.5 down to -12.5.
        puppet.Pose.Position.y -= 15.0f / 60;
        world.RunFrames();
        ASSERT_TRUE(camera.ViewRect().Contains(puppet.Pose.Position));
    }
    EXPECT_LT(camera.ViewRect().y, puppet.Pose.Position.y - 2.5f);
}

TEST_F(Rig, KeepsTheGroundOnItsLineUnlessThatWouldHideADrop)
{
    rig.GroundLine = 0.3f;
    // A view of size 6.5 is 13 high, and 0.3 of that puts the ground 3.9 above its lower edge. At
    // size 3.15 the line would leave 1.89, and the least depth applies instead.
    for (const auto& [size, depth] : {std::pair{6.5f, 3.9f}, std::pair{3.15f, rig.LeastDepth}})
    {
        rig.SetOrthographicSize(size);
        rig.Snap();
        world.RunFrames();
        EXPECT_NEAR(camera.ViewRect().y, -depth, 0.01);
    }
}

TEST_F(Rig, CentresOnConfinesThatAreTooSmallAndShakesOnlyWithinThem)
{
    // These confines reach from x = 10 to 14 and are narrower than the view, so it has to stay
    // centred on 12 even while shaking. They are 40 high, which leaves room to shake up and down.
    rig.Confine({10, -20, 4, 40});
    puppet.Pose.Position = {12, 0};
    rig.Snap();
    world.RunFrames();
    const Vector2 calm = camera.ViewRect().Center();
    EXPECT_FLOAT_EQ(calm.x, 12);

    rig.Shake(0.5f);
    world.RunFrames();
    EXPECT_FLOAT_EQ(camera.ViewRect().Center().x, 12);
    EXPECT_GT(std::abs(camera.ViewRect().Center().y - calm.y), 0.01f);
    world.RunFor(1);
    EXPECT_NEAR(camera.ViewRect().Center().y, calm.y, 0.001);
}

TEST_F(Rig, FramesThePlayBelowACoveredBandWhichMayHangOverTheConfines)
{
    constexpr float Share = 0.2f;
    constexpr Rect Room{-20, -5, 40, 12};
    rig.GroundLine = 0.3f;
    rig.CoveredAbove = Share;
    rig.Confine(Room);
    // With the feet at 0 the ground decides the framing. At 4.5 the confines do: the open part is
    // 5.04 high and ends at their top, 7, so the view starts at 1.96 and its covered 1.26 hangs
    // over.
    for (const float feet : {0.0f, 4.5f})
    {
        puppet.Pose.Position = {0, feet};
        rig.Snap();
        world.RunFrames();
        const Rect view = camera.ViewRect();
        const float openTop = view.Max().y - view.height * Share;
        EXPECT_NEAR(view.y, feet > 0 ? Room.Max().y - (view.height - view.height * Share) : -rig.LeastDepth, 0.01)
            << feet;
        EXPECT_LE(openTop, Room.Max().y + 0.01f) << feet;
        EXPECT_GE(openTop, feet + 1) << feet;
    }
}

TEST_F(Rig, ShowsTheHeadroomOverItsGroundEvenAboveTheConfines)
{
    rig.GroundLine = 0.3f;
    rig.CoveredAbove = 0.2f;
    rig.Confine({-20, -5, 40, 8});
    puppet.Pose.Position = {0, 2};
    // Without it, no more than the subject and a margin above the confines; with it, as much as the framing wants.
    const float unconfined = 2 - rig.LeastDepth + camera.ViewRect().height * 0.8f;
    // The confines end at a height of 3, so without headroom the open view may reach just 0.25
    // beyond them.
    for (const auto& [headroom, top] : {std::pair{0.0f, 3.25f}, std::pair{2.5f, unconfined}})
    {
        rig.Headroom = headroom;
        rig.Snap();
        world.RunFrames();
        const Rect view = camera.ViewRect();
        EXPECT_NEAR(view.Max().y - view.height * 0.2f, top, 0.01) << headroom;
    }
}

TEST_F(Rig, KeepsItsSubjectInTheOpenViewWhenItLeavesTheConfines)
{
    // Out of a side, up through the top on a lift, and down through the bottom.
    const std::pair<Vector2, Vector2> runs[] = {
        {{-3, 0}, {6, 0}}, {{3, 0}, {-6, 0}}, {{0, -3}, {0, 4}}, {{0, 2}, {0, -4}}};
    rig.CoveredAbove = 0.2f;
    rig.CoveredBelow = 0.15f;
    for (const auto& [start, velocity] : runs)
    {
        rig.Confine({-6, -4, 12, 8});
        puppet.Pose = {.Position = start, .Velocity = velocity, .Facing = velocity.x < 0 ? -1 : 1};
        rig.Snap();
        world.RunFrames();
        // The 90 frames last 1.5 seconds, which takes the first run from x = -3 to 6, the right
        // edge of the confines.
        for (int frame = 0; frame < 90; ++frame)
        {
            puppet.Pose.Position += velocity / 60;
            world.RunFrames();
            const Rect view = camera.ViewRect();
            // The bands cover 0.2 above and 0.15 below, which leaves 0.65 of the height. Both the
            // position and a point 1 above it must fit in, so that feet and head stay visible.
            const Rect open{view.x, view.y + view.height * 0.15f, view.width, view.height * 0.65f};
            ASSERT_TRUE(open.Contains(puppet.Pose.Position) && open.Contains(puppet.Pose.Position + Vector2{0, 1}))
                << velocity.x << ", " << velocity.y << " at frame " << frame;
        }
    }
}

} // namespace
} // namespace Kits
