/*
 * Fills containers with the registered classes that derive from a given base, then makes objects
 * by Id, with or without constructor arguments. A small family of tools supplies an abstract
 * class, a repeated Id and an Id that differs only in case. LoadFromAssembly has to run before
 * anything can be looked up.
 */
#include "kernel/components/core_base_instantiable.hpp"
#include "kernel/injection/instantiation_container.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs, testing::StartsWith;
using Testing::KernelWorld;

struct Tool : CoreBaseInstantiable
{
    static void Describe(Type<Tool>& type) { type.Base<CoreBaseInstantiable>(); }
};

// Abstract, so it can never be made itself, but the classes below inherit its Id.
struct PowerTool : Tool
{
    virtual int Watts() const = 0;

    static void Describe(Type<PowerTool>& type) { type.Base<Tool>().Attribute(IdAttribute{"tool.drill"}); }
};

struct Drill : PowerTool
{
    explicit Drill(int watts = 500) : watts(watts) {}
    int Watts() const override { return watts; }

    // Declares the constructor that Instantiate uses when it is given an argument.
    static void Describe(Type<Drill>& type) { type.Base<PowerTool>().Constructor<int>(); }

    int watts;
};

// Has no Id of its own and so repeats the "tool.drill" of Drill.
struct SpareDrill : Drill
{
};

struct LoudDrill : Drill
{
    static void Describe(Type<LoudDrill>& type) { type.Base<Drill>().Attribute(IdAttribute{"TOOL.DRILL"}); }
};

void AddTools(TypeRegistry& types)
{
    types.Add<Tool, PowerTool, Drill, LoudDrill>();
}

TEST(InstantiationContainer, MakesNewObjectsOfTheFirstClassWithAnIdIgnoringCase)
{
    const KernelWorld world({.Types = AddTools});
    InstantiationContainer<PowerTool> tools;
    tools.LoadFromAssembly(true);
    tools.LoadFromAssembly(true);
    // Drill and LoudDrill. The second load adds nothing to the first, and Ids that differ only in
    // case are not reported as repeated.
    EXPECT_THAT(tools.Instantiables(), SizeIs(2));
    EXPECT_THAT(world.Logged(LogType::Warning), IsEmpty());

    // Looks up without regard to case and takes the first match, which is Drill, although
    // LoudDrill has exactly this spelling.
    const auto made = tools.Instantiate("TOOL.DRILL");
    EXPECT_EQ(made->Id(), "tool.drill");
    EXPECT_NE(made, tools.GetInstantiable("tool.drill"));
    EXPECT_EQ(tools.Instantiate("tool.drill", std::array{Value(900)})->Watts(), 900);
    EXPECT_ANY_THROW(tools.Instantiate("tool.drill", std::array{Value("strong")}));
    EXPECT_FALSE(tools.Instantiate("tool.saw"));
}

TEST(InstantiationContainer, ReportsRepeatedIdsAndClassesThatCannotBeMadeAndGoesOn)
{
    KernelWorld world({.Types = [](TypeRegistry& types) { AddTools(types.Add<SpareDrill>()); }});
    InstantiationContainer<Tool> tools;
    tools.LoadFromAssembly(false);

    // Five classes are registered. PowerTool cannot be made and one of the two with the Id
    // "tool.drill" is refused, which leaves three.
    EXPECT_THAT(tools.Instantiables(), SizeIs(3));
    EXPECT_THAT(world.Logged(LogType::Warning),
                ElementsAre("Instantiatable with the same Id already exists: tool.drill"));
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre(AllOf(StartsWith("Error creating instantiable: "), HasSubstr("PowerTool"))));
    EXPECT_FALSE(tools.Instantiate(""));

    tools.LoadFromAssembly(true);
    world.TakeErrors();
    EXPECT_TRUE(tools.Instantiate(""));
}

TEST(CoreBaseInstantiable, AnIdSetByHandWinsOverTheAttribute)
{
    const KernelWorld world;
    const auto drill = Make<Drill>();
    drill->InternalId = "tool.mine";
    EXPECT_EQ(drill->Id(), "tool.mine");
}

} // namespace
} // namespace Quor
