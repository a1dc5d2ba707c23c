/*
 * Exercises the helpers that set up and tear down a stub kernel, create objects with components,
 * clean the scene and draw random poses. The world starts with Boots off, and the tests that need
 * a kernel create it through the helpers. The checks look at the scene and at the engine instances
 * before and after each step.
 */
#include "remote/testing/test_utils.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

namespace TestUtils = Utils::Testing::TestUtils;
using ::testing::ElementsAre;

struct Beginner : CoreBaseBehaviour
{
    int Begins = 0;

    void OnBegin() override
    {
        CoreBaseBehaviour::OnBegin();
        // Counts after the base class has begun, so the test can tell a missing begin from a
        // repeated one.
        ++Begins;
    }
};

struct TestHelpers : ::testing::Test
{
    std::vector<std::string> ObjectNames() const
    {
        std::vector<std::string> names;
        // Inactive objects are included, so one that cleaning had missed would not go unnoticed
        // for being switched off.
        for (const Ref<SceneObject>& object : Game.Scenes().AllObjects(Include::Inactive))
            names.push_back(object->Name());
        return names;
    }

    Testing::KernelWorld Game{{.Boots = false}};
};

TEST_F(TestHelpers, TheStubKernelComesAndGoesWithoutATrace)
{
    // Tearing down with nothing set up must do no harm. The second round below then shows that the
    // first left nothing that hinders a new kernel.
    TestUtils::TearDownBootstrap();
    for (int round = 0; round < 2; ++round)
    {
        TestUtils::CreateStubBootstrap();
        const std::shared_ptr<BaseEngine> kernel = BaseEngine::Instance();
        EXPECT_TRUE(kernel->IsInitialized() && kernel->IsTesting() && CoreEngine::Instance());

        TestUtils::TearDownBootstrap();
        EXPECT_FALSE(CoreEngine::Instance());
        // The test still holds the old kernel, so its address cannot be reused and the comparison
        // is reliable.
        EXPECT_NE(BaseEngine::Instance(), kernel);
        EXPECT_EQ(Game.Scenes().Active().Roots().size(), 0u);
        Game.RunFrames();
    }
}

TEST_F(TestHelpers, AKernelBootedRightAfterATearDownKeepsItsServices)
{
    TestUtils::CreateStubBootstrap();
    TestUtils::TearDownBootstrap();
    // No frame runs between tearing down and creating, so work that the old kernel left for a
    // later frame would strike the new one. The two frames that follow give it the chance to.
    TestUtils::CreateStubBootstrap();
    Game.RunFrames(2);
    EXPECT_TRUE(Game.Engine().CommandManager && Game.Engine().Vessa);
}

TEST_F(TestHelpers, ANewComponentHasBegun)
{
    TestUtils::CreateStubBootstrap();
    const Ref<Beginner> unnamed = TestUtils::CreateWithComponent<Beginner>();
    EXPECT_EQ(unnamed->Name(), "Beginner");
    // No frame has run since the creation, so the helper itself must have brought the component to
    // its begin, and just once.
    EXPECT_EQ(unnamed->Begins, 1);
    EXPECT_EQ(TestUtils::CreateWithComponent<Beginner>("Named")->Name(), "Named");
}

TEST_F(TestHelpers, CleaningSparesOnlyTheEnginesOwnObjects)
{
    SceneManager& scenes = Game.Scenes();
    Game.AddFile("resources/Coin.json", R"({"Name": "Coin"})");
    // The template, the inactive object and the kept one are the cases that a plain sweep of the
    // active scene could miss.
    const Ref<SceneObject> loadedTemplate = scenes.LoadTemplate("Coin");
    scenes.CreateObject("Inactive").SetActive(false);
    scenes.KeepAcrossScenes(scenes.CreateObject("Kept"));
    scenes.CreateObject("InternalIdentity 1").CreateChild("Child");
    scenes.CreateObject("Code-based runner");
    const Ref<SceneObject> hidden = scenes.CreateObject("Hidden");
    hidden->SetHiding(HideFlags::HideAndDontSave);

    TestUtils::CleanScene();
    EXPECT_THAT(ObjectNames(), ElementsAre("InternalIdentity 1", "Code-based runner"));
    // The hidden object is spared although the list of names does not show it, so it is checked
    // through its reference. The template is destroyed but can be loaded again.
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(loadedTemplate);
    EXPECT_TRUE(scenes.LoadTemplate("Coin"));
}

TEST_F(TestHelpers, RandomPosesFillTheirRange)
{
    // Starts from a drawn point, as an empty box would already contain the origin and the check of
    // the lower corner would prove nothing.
    Bounds seen{.Center = TestUtils::GetRandomNonZeroPosition()};
    for (int draw = 0; draw < 1000; ++draw)
        seen.Encapsulate(TestUtils::GetRandomNonZeroPosition());
    // With about 1,000 even draws over 5,000 units, the lowest value on an axis averages near 5,
    // so a distance of 100 leaves ample room for chance.
    EXPECT_LT((seen.Min() - Vector3(0, 0, 0)).Length(), 100);
    EXPECT_LT((seen.Max() - Vector3(5000, 5000, 5000)).Length(), 100);
    EXPECT_FALSE(TestUtils::GetRandomNonIdentityRotation().IsIdentity());
}

} // namespace
} // namespace Quor
