/*
 * Checks how a singleton is found, made and ended along with its world, and how searches by type
 * and by layer order and filter their finds. Each test builds a TestWorld first, and the static
 * calls then work on what that world holds. Finds are compared as lists of names, so a wrong order
 * fails just as a wrong object does.
 */
#include "foundation/scene/game_object_utils.hpp"
#include "foundation/scene/singleton.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{

// Outside the unnamed namespace, because its full name shows.
class TestJukebox : public Singleton<TestJukebox>
{
};

namespace
{

using testing::ElementsAre;
using namespace Utils;
using Testing::TestWorld;

struct Marker : Component
{
};

template <class T>
std::vector<std::string> NamesOf(const std::vector<Ref<T>>& found)
{
    std::vector<std::string> names;
    for (const Ref<T>& item : found)
        names.push_back(item->Name());
    return names;
}

TEST(Singleton, IsMadeOnceAndOutlivesTheScene)
{
    TestWorld world;
    const Ref<TestJukebox> jukebox = TestJukebox::Instance();
    world.LoadObjects("[]");

    ASSERT_TRUE(jukebox);
    EXPECT_EQ(TestJukebox::Instance(), jukebox);
    // A single name in the kept list shows that the second Instance call made no second object,
    // and that the one made sits where loading a scene does not reach.
    EXPECT_THAT(NamesOf(world.Scenes().Kept().Roots()), ElementsAre("Quor.TestJukebox (Singleton)"));
}

TEST(Singleton, AdoptsOneFromTheSceneAndShutsDownWithAnyOfItsKind)
{
    TestWorld world;
    const auto placed = world.Spawn<TestJukebox>();
    world.Spawn<TestJukebox>("Spare");
    EXPECT_EQ(TestJukebox::Instance(), placed);

    // The load destroys the spare, which is still in the scene, but not the adopted one. The
    // spare's end shuts the whole kind down, so Instance gives null although placed is alive.
    world.LoadObjects("[]");
    EXPECT_TRUE(placed);
    EXPECT_FALSE(TestJukebox::Instance());
    EXPECT_THAT(world.Logged(LogType::Warning),
                ElementsAre("[Singleton] Instance 'Quor.TestJukebox' already destroyed. Returning null."));

    // The shutdown belongs to one world: a second world, named in the call, gets its own instance
    // while the first still exists.
    TestWorld other;
    EXPECT_TRUE(TestJukebox::Instance(other));
}

TEST(Singleton, IsNotMadeOnceTheWorldQuits)
{
    TestWorld world;
    world.Quit();
    EXPECT_FALSE(TestJukebox::Instance(world));
}

TEST(GameObjectUtils, SearchesTheScenesInOrderAndThenTheKeptObjects)
{
    for (const bool isPlaying : {true, false})
    {
        TestWorld world({.Adjust = [&](WorldOptions& options) { options.IsPlaying = isPlaying; }});
        world.Scenes().KeepAcrossScenes(world.Spawn<Marker>("Kept")->GetObject());
        world.AddFile("scenes/Second.json", R"({"Objects": []})");
        Scene& first = world.Scenes().Active();
        world.Scenes().LoadNow("Second", LoadMode::Additive).CreateObject("Second").AddComponent<Marker>();
        SceneObject& root = first.CreateObject("Root");
        root.SetActive(false);
        root.CreateChild("Hidden").AddComponent<Marker>();

        std::vector<std::string> expected{"Hidden", "Second", "Kept"};
        EXPECT_EQ(NamesOf(GameObjectUtils::FindObjectsOfTypeAll<Marker>()), expected);
        // Outside play the search by a Type leaves out the kept objects, so cutting the list to
        // two drops "Kept"; the template finds it either way.
        expected.resize(isPlaying ? 3 : 2);
        EXPECT_EQ(NamesOf(GameObjectUtils::FindObjectsOfTypeAll(TypeOf<Marker>())), expected);
    }
}

TEST(GameObjectUtils, FindsObjectsByLayer)
{
    TestWorld world;
    world.Scenes().CreateObject("Plain");
    world.Scenes().CreateObject("Floor").SetLayer(Layers::Ground);
    SceneObject& hero = world.Scenes().CreateObject("Hero");
    hero.SetLayer(Layers::Player);
    hero.SetActive(false);

    const LayerMask mask = LayerMask::Of({Layers::Default, Layers::Player});
    EXPECT_THAT(NamesOf(GameObjectUtils::FindGameObjectsWithLayers(mask)), ElementsAre("Plain"));
    EXPECT_THAT(NamesOf(GameObjectUtils::FindGameObjectsWithLayers(mask, false)), ElementsAre("Plain", "Hero"));
}

} // namespace
} // namespace Quor
