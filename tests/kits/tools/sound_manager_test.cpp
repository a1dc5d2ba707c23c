/*
 * Checks which sounds are played and how loud they are when scenes ask for music, effects and
 * widget sounds. The fixture records the name and volume of each effect the audio engine reports,
 * in order, while music is read from the engine directly. Volumes are set on the sound manager and
 * must still hold in scenes loaded afterwards.
 */
#include "engine/audio/audio.hpp"
#include "kits/register_types.hpp"
#include "kits/tools/background_music.hpp"
#include "kits/tools/sound_manager.hpp"
#include "tests/support/test_input.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>

namespace Kits
{
namespace
{

using testing::ElementsAre;
using testing::Pair;

struct SoundManagerTest : testing::Test
{
    SoundManagerTest()
    {
        audio.EffectPlayed.Add([this](const AudioClip& clip, float volume)
                               { played.emplace_back(clip.Name(), volume); });
    }

    // The references below are taken from the world, so it has to be declared first.
    Testing::TestWorld world{{.Types = Kits::RegisterTypes, .ShippedContent = true}};
    Audio& audio = world.Get<Audio>();
    SoundManager& sounds = world.Get<SoundManager>();
    std::vector<std::pair<std::string, float>> played;
};

TEST_F(SoundManagerTest, EachKindOfSoundFollowsItsOwnVolumeAndTheMasterInLaterScenes)
{
    world.LoadObjects("[]", "Menu");
    sounds.SetMusicVolume(0.75f);
    sounds.SetUIVolume(0.25f);
    sounds.SetEffectsVolume(0.5f);
    sounds.SetMasterVolume(0.5f);

    // The numbered keys let one object hold several components of the same type. The third player
    // is told not to start by itself and the fourth has no clip, so neither may appear in the
    // record.
    world.LoadObjects(R"([{"Components": {
        "BackgroundMusic": {"Clip": "Audio/Music/meadow"},
        "SoundPlayer": {"Clip": "Audio/SFX/chest", "Volume": 0.25},
        "SoundPlayer#2": {"Clip": "Audio/SFX/click", "IsUI": true},
        "SoundPlayer#3": {"Clip": "Audio/SFX/gate", "PlayOnActivate": false},
        "SoundPlayer#4": {}}}])");
    world.RunFor(1);

    // Own volume, kind and master are multiplied: 0.25 * 0.5 * 0.5 = 0.0625 for the chest and 0.25
    // * 0.5 = 0.125 for the click. Both are exact in binary, so plain equality works.
    EXPECT_THAT(played, ElementsAre(Pair("chest", 0.0625f), Pair("click", 0.125f)));
    EXPECT_FLOAT_EQ(audio.MusicLevel(), 0.375f);
}

TEST_F(SoundManagerTest, MusicGoesOnIntoASceneThatSharesItAndChangesWhenARoomAsks)
{
    world.LoadObjects(R"([{"Components": {"BackgroundMusic": {"Clip": "Audio/Music/menu"}}}])", "Menu");
    world.RunFor(1);
    world.LoadObjects(R"([{"Components": {"BackgroundMusic": {"Clip": "Audio/Music/caves", "PlayOnActivate": false}}},
                          {"Components": {"BackgroundMusic": {"Clip": "Audio/Music/menu"}}}])");
    // A restart or a fade would show as a dip in the level, so the condition must stay unmet for
    // the whole second.
    EXPECT_FALSE(world.RunUntil([this] { return audio.MusicLevel() < 1; }, 1));

    world.The<BackgroundMusic>().Play();
    world.RunFor(1);
    EXPECT_EQ(audio.Music()->Name(), "caves");
}

TEST_F(SoundManagerTest, ButtonsSoundWhenFocusedAndPressedInScenesThatAskForIt)
{
    const std::string buttons = R"({"Components": {"RectTransform": {}, "Canvas": {}}, "Children": [
        {"Name": "First", "Components": {"RectTransform": {"AnchoredPosition": [0, 200]}, "Image": {}, "Button": {}}},
        {"Name": "PointedAt", "Components": {"RectTransform": {}, "Image": {}, "Button": {}}}]})";
    const auto pointAndClick = [this]
    {
        Testing::TestInput player(world);
        world.RunFrames();
        // The second button has no offset and lies in the middle of the screen, so pointing there
        // focuses it.
        player.PointerMove(world.ScreenSize() / 2.0f);
        world.RunFor(0.1);
        player.Click(world.ScreenSize() / 2.0f);
        world.RunFor(0.1);
    };
    sounds.SetUIVolume(0.5f);

    world.LoadObjects("[" + buttons + R"(, {"Components": {
        "WidgetSounds": {"Click": "Audio/SFX/click", "Focus": "Audio/SFX/focus"}}}])");
    pointAndClick();
    world.LoadObjects("[" + buttons + "]", "Quiet");
    pointAndClick();

    // The second scene has the same buttons but no WidgetSounds, so the list still holds just the
    // pair from the first.
    EXPECT_THAT(played, ElementsAre(Pair("focus", 0.5f), Pair("click", 0.5f)));
}

} // namespace
} // namespace Kits
