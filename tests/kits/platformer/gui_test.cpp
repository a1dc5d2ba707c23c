/*
 * Puts the hero into a small room to check a villager's talk and the widgets that mirror the
 * hero's health. The dialogue tests share a fixture that moves him in and out of the villager's
 * trigger, presses the talk key and boils the screen down to one comparable string. The last test
 * builds a level of its own, hurts and then kills the hero, and reads the bar and the curtain.
 */
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/text.hpp"
#include "kits/platformer/gui/dialogue_zone.hpp"
#include "tests/kits/platformer/tiny_level.hpp"

#include <gtest/gtest.h>

namespace Kits
{
namespace
{

const TinyRoom Street{{"#        #", "# 0      #", "##########"}};

struct Villager : DialogueZone
{
    int Finished = 0;

    Routine Reactivate() override
    {
        // The count goes up only once the awaited base routine has ended, so a talk broken off by
        // walking away leaves it unchanged.
        co_await DialogueZone::Reactivate();
        ++Finished;
    }
};

struct Dialogue : testing::Test
{
    /// "?" while the prompt shows, the line while the box does.
    std::string Shown()
    {
        return (level.Named("Prompt").ActiveSelf() ? "?" : "") +
               (level.Named("Box").ActiveSelf() ? level.The<RichText>().GetText() : "");
    }

    std::string AfterPress()
    {
        level.Hands.Press(Key::E);
        return Shown();
    }

    void GoTo(float x)
    {
        level.Hero().RespawnAt({x, 1}, 1);
        level.RunFor(1);
    }

    TinyLevel level{
        {Street},
        {.Objects = R"({"Name": "Prompt"}, {"Name": "Box", "Components": {"RectTransform": {}, "RichText": {}}},
                        {"Position": [6, 1.5], "Components": {"BoxCollider2D": {"IsTrigger": true}, "Villager": {
                            "Lines": ["Hello", "Bye"], "Prompt": "/Prompt", "Box": "/Box", "LineLabel": "/Box"}}},)",
         .Types = [](TypeRegistry& types) { types.Add<Villager>(); }}};
    // Members are initialised in order of declaration, so this must stay below the level it is
    // looked up in.
    Villager& villager = level.The<Villager>();
};

TEST_F(Dialogue, PromptsStepsThroughItsLinesAndIsUsableAgainAfterAMoment)
{
    EXPECT_EQ(AfterPress(), "");
    GoTo(6);
    EXPECT_EQ(Shown(), "?");
    EXPECT_EQ(AfterPress(), "Hello");
    EXPECT_EQ(AfterPress(), "Bye");
    EXPECT_EQ(AfterPress(), "");
    // The zone rests for a moment after its last line: a press straight away neither reopens the
    // box nor brings back the prompt.
    EXPECT_EQ(AfterPress(), "");

    level.RunFor(1);
    EXPECT_EQ(Shown(), "?");
    EXPECT_EQ(villager.Finished, 1);
}

TEST_F(Dialogue, WalkingAwayEndsItUnfinishedAndItStartsOver)
{
    GoTo(6);
    AfterPress();
    GoTo(2);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(villager.Finished, 0);
    GoTo(6);
    EXPECT_EQ(AfterPress(), "Hello");
}

TEST_F(Dialogue, WithoutLinesIsOverAtOnce)
{
    villager.Lines.clear();
    GoTo(6);
    EXPECT_EQ(AfterPress(), "");
    level.RunFor(1);
    EXPECT_EQ(villager.Finished, 1);
}

TEST(GUI, TheBarFollowsTheHealthAndTheCurtainHidesTheRespawn)
{
    TinyLevel level({Street}, {.Objects = R"({"Components": {"RectTransform": {}, "ProgressBar": {"Fill": "Fill"},
        "CanvasGroup": {}, "GUIManager": {"HealthBars": ["."], "Curtain": "."}},
        "Children": [{"Name": "Fill", "Components": {"RectTransform": {}}}]},)"});
    const RectTransform& fill = *RectTransform::Of(level.Named("Fill"));
    const CanvasGroup& curtain = level.The<CanvasGroup>();

    level.HeroHealth().Damage(15);
    level.RunFor(1);
    // 15 of 30 health is gone, so the fill's right anchor sits halfway.
    EXPECT_EQ(fill.AnchorMax().x, 0.5f);
    EXPECT_EQ(curtain.Alpha(), 0);

    level.HeroHealth().Kill();
    // The respawn falls between these two looks: the curtain is almost opaque just before it and
    // fully clear a second later.
    level.RunFor(0.95);
    EXPECT_GT(curtain.Alpha(), 0.9f);
    level.RunFor(1);
    EXPECT_EQ(curtain.Alpha(), 0);
    EXPECT_EQ(fill.AnchorMax().x, 1);
}

} // namespace
} // namespace Kits
