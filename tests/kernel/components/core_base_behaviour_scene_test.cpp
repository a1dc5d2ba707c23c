/*
 * Loads a small scene for each test and checks the convenience members of CoreBaseBehaviour
 * against it: lookup by name, path or scene, creation with a component, named states, visibility,
 * layers, colliders and viewport bounds. The fixture keeps references to the behaviour on Cart and
 * to the collider on the inactive Wheel, and since every test gets its own world, a test may
 * destroy, rename or move what it likes. Failed lookups show up in two ways, as an empty reference
 * and sometimes as a logged error, which the tests collect with TakeErrors.
 */
#include "engine/graphics/camera.hpp"
#include "engine/graphics/collider.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;

class SceneConveniences : public testing::Test
{
protected:
    SceneConveniences()
    {
        // Wheel is inactive and lies two levels below Cart, so a lookup that finds it must both
        // descend and accept inactive objects. Seat carries two colliders, which matters to the
        // test that collects them.
        world.LoadWithKernel(R"([{"Name": "Cart", "Position": [3, 0], "Scale": [2, 2],
            "Components": {"CoreBaseBehaviour": {}}, "Children": [
                {"Name": "Axle", "Children": [{"Name": "Wheel", "Active": false, "Components": {"Collider": {}}}]},
                {"Name": "Seat", "Components": {"SpriteRenderer": {}, "Collider": {}, "Collider#2": {}}}]}])",
                             "Yard");
        cart = Object("Cart").GetComponent<CoreBaseBehaviour>();
        wheel = Object("Cart/Axle").Find("Wheel")->GetComponent<Collider>();
    }

    SceneObject& Object(std::string_view path) { return *world.Scenes().Find(path); }

    Testing::KernelWorld world;
    Ref<CoreBaseBehaviour> cart;
    Ref<Collider> wheel;
};

TEST_F(SceneConveniences, ANameIgnoresCaseAndAPathDoesNot)
{
    // A name is matched against the object itself and everything below it, whatever its case.
    EXPECT_EQ(cart->GetSubComponent<Collider>("WHEEL"), wheel);
    EXPECT_EQ(cart->GetSubComponent<CoreBaseBehaviour>("cart"), cart);
    EXPECT_EQ(cart->GetSubComponentAtPath<Collider>("Wheel"), wheel);
    // Axle exists but has no collider, so the result is empty and nothing is logged. Only the path
    // with a wrongly cased segment, Axle/wheel, leaves an error, which names the segment and the
    // parent where the walk stopped.
    EXPECT_FALSE(cart->GetSubComponentAtPath<Collider>("Axle"));
    EXPECT_FALSE(cart->GetSubComponentAtPath<Collider>(""));
    EXPECT_FALSE(cart->GetSubComponentAtPath<Collider>("Axle/wheel"));
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre(R"(Invalid component path: [Axle/wheel]. Could not find child "wheel" in parent "Axle")"));
}

TEST_F(SceneConveniences, TheCacheAnswersUntilItsComponentIsDestroyed)
{
    EXPECT_FALSE(cart->GetComponentCached<Collider>());
    EXPECT_EQ(cart->GetSubComponentCached<Collider>("Wheel"), wheel);
    // The cached answer belongs to the name that was asked for, so renaming the object does not
    // invalidate it.
    wheel->GetObject().SetName("Renamed");
    EXPECT_EQ(cart->GetSubComponentCached<Collider>("Wheel"), wheel);

    const auto own = cart->GetObject().AddComponent<Collider>();
    // The cached wheel still wins over the collider that Cart itself has just received. Only
    // destroying the wheel forces a new search, which then finds Cart's own.
    EXPECT_EQ(cart->GetComponentCached<Collider>(), wheel);
    wheel->DestroyImmediate();
    EXPECT_EQ(cart->GetComponentCached<Collider>(), own);

    const auto newWheel = cart->GetObject().CreateChild("Wheel").AddComponent<Collider>();
    EXPECT_EQ(cart->GetSubComponentCached<Collider>("Wheel"), newWheel);
}

TEST_F(SceneConveniences, OnlyASearchInOneSceneSeesInactiveObjects)
{
    EXPECT_TRUE(cart->FindComponent<Collider>("Seat"));
    EXPECT_EQ(cart->FindComponent<Collider>("Wheel", "Yard"), wheel);
    // Cart is in Yard but has no collider: the answer is empty and no error is logged. In the next
    // line, passing false keeps a search for an inactive object silent as well.
    EXPECT_FALSE(cart->FindComponent<Collider>("Cart", "Yard"));
    EXPECT_FALSE(cart->FindComponent<Collider>("Wheel", false));
    EXPECT_THAT(world.TakeErrors(), IsEmpty());

    cart->FindComponent<Collider>("Wheel");
    cart->FindComponent<Collider>("Wheel", "");
    cart->FindComponent<Collider>("Wheel", "Barn");
    // The three failures share this text and differ only in the ending that the scene argument
    // adds.
    const std::string line = "Could not find component of type Collider on gameobject Wheel";
    EXPECT_THAT(world.TakeErrors(), ElementsAre(line, line + " ", line + " in scene Barn"));
}

// Records its path in each hook, so a test can tell at which moment the object received its
// parent. The position set in OnCreate must be overwritten later, and the exception shows that a
// failing OnInitialize is logged while the caller still gets the component.
struct Passenger : CoreBaseBehaviour
{
    std::vector<std::string> Places;

    void OnCreate() override
    {
        CoreBaseBehaviour::OnCreate();
        Places.push_back(GetObject().Path());
        GetTransform().SetLocalPosition({9, 9, 9});
    }

    void OnInitialize() override
    {
        Places.push_back(GetObject().Path());
        throw Exception("seasick");
    }
};

TEST_F(SceneConveniences, ANewComponentIsCreatedThenPlacedThenInitialised)
{
    const auto passenger = cart->CreateWithComponent<Passenger>("Ada");
    // OnCreate still sees a root object, hence "Ada"; by OnInitialize it hangs below Cart, hence
    // "Cart/Ada". Its position equals Cart's rather than (9, 9, 9), so placement happens between
    // the two hooks.
    EXPECT_THAT(passenger->Places, ElementsAre("Ada", "Cart/Ada"));
    EXPECT_EQ(passenger->GetTransform().Position(), cart->GetTransform().Position());
    EXPECT_EQ(passenger->GetTransform().LocalScale(), Vector3::One());
    EXPECT_THAT(CoreBaseBehaviour::CreateWithComponent<Passenger>(nullptr, "Bo")->Places, ElementsAre("Bo", "Bo"));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("seasick"), HasSubstr("seasick")));
}

TEST_F(SceneConveniences, AStateHasADefaultOnlyUntilItIsSet)
{
    EXPECT_EQ(cart->GetState<int>("load", 7), 7);
    cart->SetState("load", 2);
    EXPECT_EQ(cart->GetState<int>("load", 7), 2);
    EXPECT_THROW(cart->GetState<std::string>("load"), InvalidCastException);
    cart->SetState("load", nullptr);
    // A stored null counts as set, so the default of 7 is no longer used and reading it as an int
    // yields 0.
    EXPECT_EQ(cart->GetState<int>("load", 7), 0);
    EXPECT_TRUE(cart->GetState("load", 7).IsNull());
}

TEST_F(SceneConveniences, ShowingHidingAndLayersReachBelowOnlyWhenAsked)
{
    const Ref<Transform> axle = Object("Cart/Axle").GetTransform();
    // Hiding with true switches off the whole branch, while the plain Display brings back Cart
    // alone and leaves Axle hidden. Display with true then also activates Wheel, which was
    // inactive from the start.
    cart->Hide(cart, true);
    cart->Display(cart);
    EXPECT_TRUE(cart->IsVisible(cart));
    EXPECT_FALSE(cart->IsVisible(axle));
    cart->Display(cart, true);
    EXPECT_TRUE(cart->IsVisible(wheel));
    cart->Display(nullptr, true);
    EXPECT_FALSE(cart->IsVisible(nullptr));

    cart->SetLayer(3);
    // SetLayer reaches the children unless told otherwise: the first call puts 3 on everything,
    // the second changes only Cart to 4, and the wheel stays on 3.
    cart->SetLayer(4, false);
    EXPECT_EQ(cart->GetObject().Layer(), 4);
    EXPECT_EQ(wheel->GetObject().Layer(), 3);
}

TEST_F(SceneConveniences, CollidersAreCollectedOnceAndDroppedWhenGone)
{
    const auto seat = Object("Cart/Seat").GetComponent<Collider>();
    // Seat has two colliders but appears once. This first call also fixes the collection: the
    // collider added to Cart below never joins it, whereas the destroyed wheel drops out.
    EXPECT_THAT(cart->Colliders(), ElementsAre(wheel, seat));
    EXPECT_THAT(cart->Renderers(), SizeIs(1));

    cart->GetObject().AddComponent<Collider>();
    wheel->DestroyImmediate();
    cart->DisableColliders();
    cart->SetCollidersTriggerStatus(true);
    EXPECT_THAT(cart->Colliders(), ElementsAre(seat));
    EXPECT_FALSE(seat->Enabled());
    EXPECT_TRUE(seat->IsTrigger);
    cart->EnableColliders();
    EXPECT_TRUE(seat->Enabled());
}

TEST_F(SceneConveniences, KnowsItsPlaceInTheViewportAndItsKindOfTransform)
{
    // A centre of 0.75 and a width of 0.5 span x from 0.5 to 1 in viewport terms. Without a camera
    // nothing counts as inside; with one, Cart at x = 3 falls into the right half and at x = -3 it
    // does not.
    const Bounds rightHalf{{0.75f, 0.5f, 0}, {0.5f, 1, 100}};
    EXPECT_FALSE(cart->IsWithinBounds(rightHalf));
    world.Spawn<Camera>();
    EXPECT_TRUE(cart->IsWithinBounds(rightHalf));
    cart->GetTransform().SetPosition({-3, 0, 0});
    EXPECT_FALSE(cart->IsWithinBounds(rightHalf));

    // The empty answer is not remembered, so a RectTransform added afterwards is found.
    EXPECT_FALSE(cart->RectTransform());
    const auto rectangle = cart->GetObject().AddComponent<RectTransform>();
    EXPECT_EQ(cart->RectTransform(), rectangle);
}

} // namespace
} // namespace Quor
