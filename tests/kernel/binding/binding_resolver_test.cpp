/*
 * Checks how attributes on a behaviour's described members tie it to its scene: fields to
 * components found by name or path, and methods to the clicks of buttons. Board and Keypad declare
 * the bindings, Options registers their types and switches the warnings on or off, and loading a
 * scene with a kernel carries out the first stage. The tests then read the bound members, the
 * calls that Keypad heard, and the errors and warnings left in the log.
 */
#include "engine/widgets/button.hpp"
#include "kernel/binding/binding_resolver.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::MatchesRegex;
using Testing::KernelWorld;

struct Lamp : Component
{
};

struct Fuse : Component
{
};

struct Board : CoreBaseBehaviour
{
    Ref<Lamp> First;
    Ref<Lamp> OtherCase;
    Ref<Lamp> Own;
    // The path leaves out the Cell that lies between Row and Red in the scene, and the lamp is
    // found all the same. HideAttribute switches the found object off.
    Ref<Lamp> Deep;
    // Looks for the same "green" as OtherCase, but at the start stage, where it is found.
    Ref<Lamp> Late;
    Ref<Fuse> Spare;
    Ref<Fuse> Missing;

    static void Describe(Type<Board>& type)
    {
        // The order of the fields counts: First must come before OtherCase, so that the one search
        // for a Lamp that ignores case is already spent when "green" is looked for.
        type.Base<CoreBaseBehaviour>()
            .Field("First", &Board::First, BindAttribute{"red"})
            .Field("OtherCase", &Board::OtherCase, BindAttribute{"green"})
            .Field("Own", &Board::Own, BindAttribute{})
            .Field("Deep", &Board::Deep, BindAttribute{.Path = "Row/Red", .IsFullyQualifiedPath = true},
                   HideAttribute{})
            .Field("Late", &Board::Late, BindAttribute{"green", BindStage::AtStart})
            .Field("Spare", &Board::Spare, BindAttribute{.Path = "Spare", .Optional = true})
            .Field("Missing", &Board::Missing, BindAttribute{"Main"});
    }
};

struct Keypad : CoreBaseBehaviour
{
    std::vector<std::string> Heard;

    void OnAny() { Heard.emplace_back("any"); }
    void OnKey(const Ref<Button>& key, int times) { Heard.push_back(key->Name() + std::to_string(times)); }
    void OnNumber(int) { Heard.emplace_back("number"); }

    static void Describe(Type<Keypad>& type)
    {
        // A button may be given by its name alone or by a path, and "Keys/Gone" is there to fail.
        // OnKey takes the clicked button itself and gets its number from DefaultArguments;
        // OnNumber has no default for its number, so it cannot be called.
        type.Base<CoreBaseBehaviour>()
            .Method("OnAny", &Keypad::OnAny, OnClickAttribute{{"A", "Keys/Gone", "Keys/B"}})
            .Method("OnKey", &Keypad::OnKey, OnClickAttribute{{"B"}}, DefaultArguments{{2}})
            .Method("OnNumber", &Keypad::OnNumber, OnClickAttribute{{"C"}});
    }
};

Testing::KernelWorldOptions Options(bool displayIssues)
{
    return {.Types = [](TypeRegistry& types) { types.Add<Lamp, Fuse, Board, Keypad>(); },
            .Configure = [displayIssues](FrameworkConfiguration& configuration)
            { configuration.Logging.DisplayBindingIssues = displayIssues; }};
}

// Three lamps are called red if case is ignored, at two depths, and RED comes last. Green is
// inactive, which does not keep it from being found.
constexpr std::string_view BoardScene = R"([{"Name": "Panel", "Components": {"Lamp": {}, "Board": {}}, "Children": [
    {"Name": "Red", "Components": {"Lamp": {}}},
    {"Name": "Row", "Children": [{"Name": "Cell", "Children": [{"Name": "Red", "Components": {"Lamp": {}}}]}]},
    {"Name": "Green", "Active": false, "Components": {"Lamp": {}}},
    {"Name": "RED", "Components": {"Lamp": {}}}]}])";

TEST(Binding, FindsChildrenByNameOrPathAtTheirStage)
{
    KernelWorld world(Options(false));
    world.LoadWithKernel(BoardScene);
    const Board& board = world.The<Board>();

    EXPECT_EQ(board.First->Name(), "RED");
    EXPECT_THAT(world.TakeErrors(), ElementsAre("You have multiple components with name 'red' in the scene hierarchy "
                                                "of your 'Panel'. This will lead to undefined behaviour."));
    EXPECT_FALSE(board.OtherCase) << "only the first search for a class ignores case";
    EXPECT_EQ(board.Own->Name(), "Panel");
    EXPECT_EQ(board.Deep->GetObject().Path(), "Panel/Row/Cell/Red");
    EXPECT_FALSE(board.Deep->GetObject().ActiveSelf());
    EXPECT_FALSE(board.Late);

    world.RunFrames();
    EXPECT_EQ(board.Late->Name(), "Green");
    EXPECT_THAT(world.Logged(LogType::Warning), IsEmpty());
}

TEST(Binding, AFailedSearchClearsItsMemberAndAFailedLookInTheTableDoesNot)
{
    KernelWorld world(Options(true));
    world.LoadWithKernel(BoardScene);
    // Spare finds nothing either, but is optional and so raises no warning. Late is not reported,
    // as its stage has not come yet.
    EXPECT_THAT(
        world.Logged(LogType::Warning),
        ElementsAre(MatchesRegex("Bind Error: OtherCase couldn't be bound to any componentof type Quor\\..*Lamp "
                                 "with the path green"),
                    MatchesRegex("Bind Error: Missing couldn't be bound to any component of type Quor\\..*Fuse "
                                 "with the path \\[Main\\]")));

    Board& board = world.The<Board>();
    // Both members are filled by hand before the same stage is bound again. The search for "green"
    // among the lamps already in the table fails and leaves OtherCase alone; the search for a Fuse
    // below Panel fails and empties Spare, for the spawned one stands elsewhere.
    board.OtherCase = board.Own;
    board.Spare = world.Spawn<Fuse>();
    world.Kernel()->BindingResolver()->BindSceneElements(board, BindStage::AtAwake);
    world.TakeErrors();
    EXPECT_TRUE(board.OtherCase);
    EXPECT_FALSE(board.Spare);
}

class BindingButtons : public testing::Test
{
protected:
    void SetUp() override
    {
        world.LoadWithKernel(
            R"([{"Name": "Pad", "Components": {"Keypad": {}}, "Children": [{"Name": "Keys", "Children": [
            {"Name": "A", "Components": {"RectTransform": {}, "Button": {}}},
            {"Name": "B", "Components": {"RectTransform": {}, "Button": {}}},
            {"Name": "C", "Components": {"RectTransform": {}, "Button": {}}}]}]}])");
        // Taken here so that the tests find only the errors of their own clicks. The matching
        // warning stays in the log.
        EXPECT_THAT(
            world.TakeErrors(),
            ElementsAre(R"(Invalid component path: [Keys/Gone]. Could not find child "Gone" in parent "Keys")"));
    }

    void Click(const std::string& key) { world.Scenes().Find("Pad/Keys/" + key)->GetComponent<Button>()->Click(); }

    KernelWorld world{Options(true)};
};

TEST_F(BindingButtons, AHandlerServesEachOfItsButtonsAndMayTakeTheOneClicked)
{
    Click("A");
    Click("B");
    Click("C");

    // A gives the first "any". B has two handlers and gives "any" and then "B2", the button's name
    // with the default 2. C adds nothing but an error.
    EXPECT_THAT(world.The<Keypad>().Heard, ElementsAre("any", "any", "B2"));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("OnNumber")));
    EXPECT_THAT(
        world.Logged(LogType::Warning),
        ElementsAre("OnClick Error: Method [Keypad.OnAny] couldn't be bound to any Button at path [Keys/Gone]"));
}

TEST_F(BindingButtons, AClickAfterTheBehaviourIsGoneCallsNothing)
{
    world.The<Keypad>().Destroy();
    // The button outlives the behaviour and still holds its handler, which reports the loss
    // instead of running.
    world.RunFrames();
    Click("A");

    EXPECT_THAT(world.TakeErrors(), ElementsAre("Clicked on a button that's bound to a null behaviour (Keypad.OnAny)"));
}

} // namespace
} // namespace Quor
