/*
 * Places unit boxes in a small world, runs frames and compares what their witnesses heard with the
 * expected order of contact entries and exits. A fixture attaches a witness to each spawned box,
 * and the witnesses share one list that a step hands over and empties. The last test asks the
 * physics queries directly instead and needs no frame.
 */
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>

namespace Vessa
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

struct Witness : Component
{
    std::vector<std::string>* Heard = nullptr;
    std::function<void(Collider2D&)> Entered;

    void OnContactEnter(Collider2D& other) override
    {
        // Written before the reaction runs, so the entry stands even when the reaction throws or
        // destroys this box.
        Heard->push_back(Name() + "+" + other.Name());
        if (Entered)
            Entered(other);
    }
    void OnContactExit(Collider2D& other) override { Heard->push_back(Name() + "-" + other.Name()); }
};

struct Contacts : testing::Test
{
    BoxCollider2D& Box(const std::string& name, float x, bool trigger = true)
    {
        const auto box = world.Spawn<BoxCollider2D>(name);
        box->IsTrigger = trigger;
        box->GetTransform().SetPosition({x, 0});
        box->GetObject().AddComponent<Witness>()->Heard = &heard;
        return *box;
    }

    std::vector<std::string> Step()
    {
        world.RunFrames();
        // Emptying the list keeps old entries out of the next step's result. Whatever was heard
        // since the last step, outside a frame, is still included.
        return std::exchange(heard, {});
    }

    // Declared before the world so that it is destroyed after it, because the witnesses keep a
    // pointer to this list.
    std::vector<std::string> heard;
    Testing::TestWorld world;
};

TEST_F(Contacts, BothSidesHearOnceAndExitsComeBeforeEntries)
{
    Box("left", 0);
    Box("right", 5);
    BoxCollider2D& hero = Box("hero", 5, false);
    EXPECT_THAT(Step(), ElementsAre("right+hero", "hero+right"));
    EXPECT_THAT(Step(), IsEmpty());

    // The hero now spans 0.4 to 1.4 and overlaps the left box, which ends at 0.5, while the right
    // one begins at 4.5. One step thus has both an exit and an entry to report.
    hero.GetTransform().SetPosition({0.9f, 0});
    EXPECT_THAT(Step(), ElementsAre("right-hero", "hero-right", "left+hero", "hero+left"));
}

TEST_F(Contacts, NeedATriggerTwoObjectsAndLayersThatAgree)
{
    Box("wall", 0, false);
    Box("body", 0, false);
    // A second trigger on the same object overlaps the first, yet an object makes no contact with
    // itself.
    Box("twice", 10).GetObject().AddComponent<BoxCollider2D>();
    Box("picky", 20).ContactLayers = LayerMask::Of({Layers::Player});
    BoxCollider2D& visitor = Box("visitor", 20);
    EXPECT_THAT(Step(), IsEmpty());

    // Nothing moves here: the layer alone now satisfies the mask of the picky box, and both sides
    // hear of it.
    visitor.GetObject().SetLayer(Layers::Player);
    EXPECT_THAT(Step(), ElementsAre("picky+visitor", "visitor+picky"));
}

TEST_F(Contacts, EndAtOnceWhenAColliderGoesAndBeginAgainWhenItIsBack)
{
    Box("a", 0);
    BoxCollider2D& b = Box("b", 0);
    Step();

    b.SetEnabled(false);
    EXPECT_THAT(heard, ElementsAre("a-b", "b-a"));
    b.SetEnabled(true);
    b.GetObject().SetActive(false);
    b.GetObject().SetActive(true);
    // The first two entries are still those of the disabling, since the check above did not empty
    // the list. Switching the object off and on adds none, because the contact had not begun again
    // before this step.
    EXPECT_THAT(Step(), ElementsAre("a-b", "b-a", "a+b", "b+a"));

    b.GetObject().Destroy();
    EXPECT_THAT(Step(), ElementsAre("a-b", "b-a"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(Contacts, AColliderThatGoesInsideAHookFinishesThatContactAndStartsNoOther)
{
    BoxCollider2D& coin = Box("coin", 0);
    Box("first", 0, false);
    Box("second", 0, false);
    coin.GetComponent<Witness>()->Entered = [&](Collider2D&) { coin.GetObject().DestroyImmediate(); };

    // The other side still gets its entry and its exit, but the coin does not hear its own exit,
    // and the second box, which it also overlaps, hears nothing.
    EXPECT_THAT(Step(), ElementsAre("coin+first", "first+coin", "first-coin"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(Contacts, AHookThatThrowsIsLoggedAndTheOthersStillHear)
{
    Box("a", 0).GetComponent<Witness>()->Entered = [](Collider2D&) { throw Exception("broken"); };
    Box("b", 0);

    EXPECT_THAT(Step(), ElementsAre("a+b", "b+a"));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(Contacts, QueriesSeeEnabledSolidsOfTheirLayersAtTheirScale)
{
    Box("trigger", 2).GetObject().SetLayer(Layers::Ground);
    Box("other layer", 4, false);
    BoxCollider2D& wall = Box("wall", 10, false);
    wall.GetObject().SetLayer(Layers::Ground);
    wall.Offset = {1, 0};
    // The offset of 1 is scaled to -2, so the centre lies at 8. The box is 2 wide despite the
    // negative scale and spans 7 to 9, hence the distance of 7.
    wall.GetTransform().SetLocalScale({-2, 1, 1});
    const Physics2D& physics = world.Get<Physics2D>();
    const LayerMask ground = LayerMask::Of({Layers::Ground});

    const auto hit = physics.Raycast({}, {1, 0}, INFINITY, ground);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Collider, &wall);
    EXPECT_FLOAT_EQ(hit->Distance, 7);
    // The area covers three boxes, but one is a trigger and one is on another layer.
    EXPECT_EQ(physics.OverlapBox({0, 0, 20, 1}, ground).size(), 1u);

    wall.SetEnabled(false);
    EXPECT_FALSE(physics.Raycast({}, {1, 0}, 100, ground));
}

} // namespace
} // namespace Vessa
