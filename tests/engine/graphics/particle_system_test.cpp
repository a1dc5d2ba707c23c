/*
 * Runs particle systems for a known time and compares their count, bounds or picture with what
 * simple motion predicts. Show splices a test's JSON fields into one object named Puff and returns
 * its system. Time then moves on through RunFor or RunFrames before anything is measured.
 */
#include "engine/graphics/particle_system.hpp"
#include "tests/engine/graphics/picture_world.hpp"

namespace Vessa
{
namespace
{

using namespace Testing;

ParticleSystem& Show(PictureWorld& world, std::string_view fields)
{
    world.Show(
        fmt::format(R"({{"Name": "Puff", "Components": {{"ParticleSystem": {{"Sprites": ["white"], {}}}}}}})", fields));
    return world.The<ParticleSystem>();
}

TEST(ParticleSystem, EmitsItsBurstsAndItsRate)
{
    // The lifetime of 10 keeps particles alive, so the count is what was emitted. A cycle lasts
    // one second: a rate of 7.5 without Loop yields 7 whole particles. With Loop, 2.5 seconds hold
    // three bursts of 2 and two particles from the rate.
    const std::pair<const char*, std::size_t> cases[] = {
        {R"("Burst": 5)", 5},
        {R"("Rate": 7.5)", 7},
        {R"("Burst": 2, "Rate": 1, "Loop": true)", 3 * 2 + 2},
        {R"("Burst": 50, "Rate": 1e12, "MaxParticles": 9)", 9},
        {R"("Burst": 5, "PlayOnAwake": false)", 0},
    };
    for (const auto& [fields, count] : cases)
    {
        PictureWorld world;
        const ParticleSystem& system = Show(world, std::string(R"("StartLifetime": 10, )") + fields);
        world.RunFor(2.5);
        EXPECT_EQ(system.ParticleCount(), count) << fields;
    }
}

TEST(ParticleSystem, ParticlesFlyFallGrowAndFadeWithoutTheirObject)
{
    PictureWorld world;
    Show(world, R"("Burst": 1, "StartLifetime": 2, "Direction": 0, "Spread": 0, "StartSpeed": 5, "Gravity": 4,
                   "Colors": ["#00ff00"], "SizeOverLife": [[0, 1], [1, 3]], "AlphaOverLife": [[0, 1], [1, 0]])");
    // Moving the object after the burst must not drag the particle along.
    world.Named("Puff").GetTransform().SetPosition({-100, 0});
    world.RunFrames(60);

    const Bitmap picture = world.Capture();
    // After one second the particle is at x = 5 and y = -4 / 2 = -2, which is pixel (150, 30).
    // Halfway through its life it is 2 units wide, or 20 pixels, and half faded.
    EXPECT_EQ(LitArea(picture), (PixelRect{140, 20, 160, 40}));
    EXPECT_THAT(picture.At({150, 30}), IsAbout({0, 128, 0}));
}

TEST(ParticleSystem, StartsInItsAreaAndKeepsToItsCone)
{
    PictureWorld world;
    const ParticleSystem& system =
        Show(world, R"("Burst": 250, "Area": [4, 0], "Spread": 60, "StartSpeed": [1, 2], "StartLifetime": 2)");
    world.RunFrames(60);
    const Bounds cloud = system.WorldBounds();
    // A spread of 60 is 30 degrees to either side, so the widest cloud is 4 + 2 * 2 * sin 30 = 6.
    // The fastest particle flies straight up to 2.
    EXPECT_NEAR(cloud.Size.x, 5.5, 0.5);
    EXPECT_NEAR(cloud.Max().y, 1.95, 0.06);
    EXPECT_EQ(cloud.Min().y, 0);
}

TEST(ParticleSystem, DestroysItsObjectAfterTheLastParticle)
{
    PictureWorld world;
    // A Ref turns false when its object is destroyed, where a plain reference would dangle. The
    // last particle lives up to 0.5 after Stop, so the object must last past 0.4 and be gone by
    // 0.6.
    const Ref system = Show(world, R"("Rate": 30, "Loop": true, "StartLifetime": 0.5, "DestroyWhenDone": true)");
    world.RunFor(2);
    system->Stop();
    world.RunFor(0.4);
    EXPECT_TRUE(system);
    world.RunFor(0.2);
    EXPECT_FALSE(system);
}

} // namespace
} // namespace Vessa
