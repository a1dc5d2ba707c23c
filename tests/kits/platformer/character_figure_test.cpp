/*
 * Drives the hero with keys, hits and a kill, and records which animation states his figure shows.
 * The fixture hangs the shipped hero figure under the hero and adds CharacterFigure, whose effect
 * on states, facing and flashing is then checked. Watch advances the level while it records, so
 * calling it also moves the action on.
 */
#include "engine/audio/audio.hpp"
#include "engine/graphics/animator.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/storage/resources.hpp"
#include "kits/platformer/characters/character_figure.hpp"
#include "kits/platformer/characters/character_jump.hpp"
#include "tests/kits/platformer/tiny_level.hpp"

#include <gmock/gmock.h>

namespace Kits
{
namespace
{

using testing::ElementsAre;

struct Figure : testing::Test
{
    // Runs after the members are initialised, so the figure with its Animator already hangs under
    // the hero when the component is added.
    Figure() { level.Hero().GetObject().AddComponent<CharacterFigure>(); }

    /// The states that it goes through meanwhile.
    std::vector<std::string> Watch(double seconds)
    {
        std::vector<std::string> states;
        for (double time = 0; time < seconds; time += TinyLevel::FrameTime)
        {
            level.RunFrames();
            // Looks once per frame and keeps only changes, so a state held for many frames appears
            // once, and one that comes back later appears again.
            if (states.empty() || states.back() != animator.CurrentState())
                states.push_back(animator.CurrentState());
        }
        return states;
    }

    TinyLevel level{{{{"#               #", "#            0  #", "#################"}}}, {.ShippedContent = true}};
    Animator& animator = *level.Scenes()
                              .Instantiate(*level.Scenes().LoadTemplate("Figures/Hero"), &level.Hero().GetObject())
                              ->GetComponent<Animator>();
};

TEST_F(Figure, ShowsEachMoveAndFacesTheWayItGoes)
{
    level.Hands.Hold(Key::Left);
    EXPECT_THAT(Watch(0.3), ElementsAre("run"));
    EXPECT_EQ(animator.GetTransform().LocalScale().x, -1);
    level.Hands.Release(Key::Left);

    level.Hero().GetComponent<CharacterJump>()->NumberOfJumps = 2;
    level.Hands.Hold(Key::Space);
    EXPECT_THAT(Watch(0.55), ElementsAre("jump", "fall"));
    // The key is let go and held anew, as the double jump needs a second press in the air.
    level.Hands.Release(Key::Space);
    level.Hands.Hold(Key::Space);
    EXPECT_THAT(Watch(2), ElementsAre("double_jump", "fall", "land", "idle"));
}

TEST_F(Figure, FlashesAfterAHitAndIsWholeAgainAfterARespawn)
{
    const Renderer& part = *animator.GetComponentInChildren<Renderer>();
    level.HeroHealth().Damage(1);
    EXPECT_THAT(Watch(0.2), ElementsAre("hurt"));
    EXPECT_TRUE(level.RunUntil([&] { return !part.Enabled(); }, 0.2));

    level.HeroHealth().Kill();
    EXPECT_THAT(Watch(2), ElementsAre("die", "idle"));
    EXPECT_TRUE(part.Enabled());
}

TEST_F(Figure, AnActionPlaysItsEffectAndItsSound)
{
    std::vector<std::string> sounds;
    const ListenerId listener =
        level.Get<Audio>().EffectPlayed.Add([&](const AudioClip& clip, float) { sounds.push_back(clip.Name()); });
    level.Hero().GetComponent<CharacterJump>()->Jumped = {
        .Effect = level.Scenes().LoadTemplate("Effects/JumpDust"),
        .Sound = level.GetResources().Require<AudioClip>("Audio/SFX/jump")};

    level.Hands.Press(Key::Space);
    EXPECT_THAT(sounds, ElementsAre("jump"));
    // The floor's top is at 1, the height of the hero's feet as he jumps.
    EXPECT_NEAR(level.Named("JumpDust").GetTransform().Position().y, 1, 0.05);
    // The listener refers to the local list, while the level lives on after the test body, so it
    // has to go first.
    level.Get<Audio>().EffectPlayed.Remove(listener);
}

} // namespace
} // namespace Kits
