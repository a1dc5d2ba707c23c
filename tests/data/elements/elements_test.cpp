/*
 * Exercises elements and their components: lookup, ticking while components come and go, and
 * storing and loading of state. Crate is the element under test, and its Calls list records
 * updates and destructions in the order in which they happen. The world registers the component
 * classes, which is what allows them to be made from an id.
 */
#include "data/elements/persistent_base_element.hpp"
#include "engine/types/serialization.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using Persistence::BaseElementComponentContract;
using Persistence::BaseElementPersistenceContract;
using ::testing::ElementsAre;

struct Crate : PersistentBaseElement<BaseElementPersistenceContract>
{
    std::vector<std::string> Calls;
};

struct IShiny
{
    virtual ~IShiny() = default;
};

struct Part : BaseElementComponentOf<Crate>
{
    using BaseElementComponentOf::BaseElementComponentOf;

    std::function<void()> OnUpdate = [] {};

    void Update() override
    {
        // The entry is written before the hook runs, so whatever the hook causes is listed after
        // it.
        Controller->Calls.push_back(Id());
        OnUpdate();
    }
    void OnDestroy() override { Controller->Calls.push_back(Id() + " destroyed"); }
};

struct Lamp : Part, IShiny
{
    using Part::Part;
    std::string Id() const override { return "lamp"; }

    static void Describe(Type<Lamp>& type) { type.Base<Part>().Implements<IShiny>(); }
};

struct Lid : Part
{
    using Part::Part;
    std::string Id() const override { return "lid"; }
};

struct Lock : PersistentBaseElementComponent<Crate>
{
    using PersistentBaseElementComponent::PersistentBaseElementComponent;

    std::string Code;

    std::string Id() const override { return "lock"; }
    // LoadState reads the value back under the same name, so the two must change together.
    BaseElementComponentContract StoreState() override { return {Id(), {{"Code", Code}}}; }
    void LoadState(const BaseElementComponentContract& state) override
    {
        Code = state.Parameters.At("Code").ToString();
    }
};

class Elements : public ::testing::Test
{
protected:
    Testing::KernelWorld world{{.Types = [](TypeRegistry& types) { types.Add<Lamp, Lid, Lock>(); }}};
    Ref<Crate> crate = world.Spawn<Crate>("Crate");
};

TEST_F(Elements, ComponentsAreFoundByKeyBaseInterfaceOrExactId)
{
    const auto lamp = crate->AddElementComponent<Lamp>();
    EXPECT_EQ(lamp->Controller, crate);
    EXPECT_THROW(crate->AddElementComponent<Lamp>(), ArgumentException);
    EXPECT_EQ(crate->GetElementComponent<Part>(), lamp);
    EXPECT_EQ(crate->GetElementComponent<IShiny>(), lamp);
    EXPECT_EQ(crate->GetElementComponent<Lamp>("lamp"), lamp);
    // Getting accepts a base class, but this check wants the exact class, and ids are compared
    // with regard to case here.
    EXPECT_FALSE(crate->HasElementComponent<Part>() || crate->HasElementComponent("Lamp"));

    // The lamp is stored under its own class, so removing by interface finds nothing.
    crate->RemoveElementComponent<IShiny>();
    EXPECT_TRUE(crate->HasElementComponent<Lamp>());
    crate->RemoveElementComponent<Part>();
    crate->RemoveElementComponent("lamp");
    EXPECT_THAT(crate->Calls, ElementsAre("lamp destroyed"));
}

TEST_F(Elements, AnIdIsLookedUpIgnoringCaseAmongTheRegisteredClasses)
{
    // An id that is not registered gives null. So does a registered one whose class is not the
    // class asked for, since a Lid is no Lock. Neither adds anything.
    EXPECT_EQ(crate->AddElementComponent("hinge"), nullptr);
    EXPECT_EQ(crate->AddElementComponent<Lock>("lid"), nullptr);
    EXPECT_TRUE(crate->Components().empty());

    EXPECT_EQ(crate->AddElementComponent<Part>("LID")->Controller, crate);
    EXPECT_NE(crate->AddElementComponent("Lock"), nullptr);
    EXPECT_THROW(crate->AddElementComponent("lamp"), ArgumentException) << "the base class is taken";
}

TEST_F(Elements, TicksGoInOrderAlsoWhileComponentsComeAndGo)
{
    const auto lid = crate->AddElementComponent<Lid>();
    crate->AddElementComponent<Lamp>();
    world.RunFrames();
    lid->OnUpdate = [&]
    {
        crate->RemoveElementComponent<Lid>();
        crate->RemoveElementComponent<Lamp>();
        crate->AddElementComponent<Lamp>();
    };
    // In the first of these frames the lid is updated and its hook removes both components, so the
    // old lamp is not updated again. The new lamp has its first update in the second frame, hence
    // the single "lamp" at the end.
    world.RunFrames(2);
    EXPECT_THAT(crate->Calls, ElementsAre("lid", "lamp", "lid", "lid destroyed", "lamp destroyed", "lamp"));
}

TEST_F(Elements, ARecordCarriesIdentityPoseAndComponentsThroughJson)
{
    crate->GetTransform().SetPosition({1, 2, 3});
    crate->AddElementComponent<Lid>();
    crate->AddElementComponent<Lock>()->Code = "open";
    auto record = Deserialize<BaseElementPersistenceContract>(Serialize(crate->StoreStateWithComponents()));
    // Lid does not store any state, so the lock is the only component in the record.
    ASSERT_EQ(record.Components.value().size(), 1u);
    // Puts three entries before the lock: one for a component the other crate lacks, one with an
    // unknown id and an empty one. Loading has to pass over them and still reach the lock.
    record.Components->insert(record.Components->begin(), {{"lid", {}}, {"gone", {}}, {}});

    const Ref<Crate> other = world.Spawn<Crate>("Other");
    const auto lock = other->AddElementComponent<Lock>();
    EXPECT_NE(other->Guid, crate->Guid);
    other->LoadStateWithComponents(record, true);
    EXPECT_EQ(other->Guid, crate->Guid);
    EXPECT_EQ(other->Name(), "Crate");
    EXPECT_EQ(other->GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(lock->Code, "open");
}

TEST_F(Elements, APartialRecordLeavesTheRestAsItIs)
{
    const Guid guid = crate->Guid;
    const auto withPose = crate->StoreState();
    auto bare = crate->StoreState(false);
    crate->GetTransform().SetPosition({5, 0, 0});

    // A text that cannot be read as a GUID clears the identity instead of keeping the former one.
    bare.Guid = "no GUID";
    crate->LoadStateWithComponents(bare, true);
    EXPECT_TRUE(crate->Guid.IsEmpty());

    bare.Guid = "{" + guid.ToString() + "}";
    crate->LoadState(bare);
    EXPECT_EQ(crate->Guid, guid);
    // This record has a pose, but false leaves it unused. The position set above thus survives all
    // three loads: two records without a pose and one whose pose is ignored.
    crate->LoadState(withPose, false);
    EXPECT_EQ(crate->GetTransform().Position(), Vector3(5, 0, 0));
}

} // namespace
} // namespace Quor
