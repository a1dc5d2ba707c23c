// The proof that the shipped game can be played. The suite Playthrough plays it once from end to end, and its
// beginning twice; PlaythroughLong plays it many times over.
#include "game/animals/animal_nest.hpp"
#include "game/player/base_purchasable.hpp"
#include "game/quests/npc_controller.hpp"
#include "game/quests/quest.hpp"
#include "game/rooms/waste_container.hpp"
#include "game/saves/animal_data_manager.hpp"
#include "game/startup/constants.hpp"
#include "kits/platformer/level/checkpoint.hpp"
#include "kits/platformer/level/room.hpp"
#include "tests/system/playthrough/pilot.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Verdalis::Playthrough
{
namespace
{

using namespace Constants::Scenes;
using Constants::PlayerData::SAVE_EXISTS;
using Testing::GameWorld;

/// For a screen to fade in, or the game to settle after its first frame.
constexpr double SettlingSeconds = 1.5;

// Throws on failure because a fatal assertion would leave only this function and let the caller go
// on to a game that has not started.
void StartGame(GameWorld& world, Controls& controls, std::string_view button)
{
    world.StartInMenu();
    controls.Confirm(button);
    if (!world.RunUntilScene(GAME_SCENE))
        throw InvalidOperationException(fmt::format("{} did not start the game", button));
    world.RunFor(SettlingSeconds);
}

// Call it last, from the credits or the game over: a fatal failure in here does not stop the
// caller. The empty store shows that the save is gone, the missing button that the menu offers
// none.
void ExpectMenuWithoutContinue(GameWorld& world, Controls& controls)
{
    world.RunFor(SettlingSeconds);
    controls.Confirm("ReturnButton");
    ASSERT_TRUE(world.RunUntilScene(MAIN_MENU_SCENE));
    world.RunFor(GameWorld::MenuSeconds);
    EXPECT_THAT(world.Get<Preferences>().Keys(), ::testing::IsEmpty());
    EXPECT_TRUE(world.Scenes().Find("NewGameButton"));
    EXPECT_FALSE(world.Scenes().Find("ContinueButton"));
}

void Report(std::string_view game, const Pilot& pilot)
{
    fmt::print("{}: {:.0f} s of play, {} hits taken, {} deaths\n", game, pilot.SecondsPlayed(), pilot.Hits(),
               pilot.Deaths());
}

/// The entries of a preferences store. Its file is written by another thread, and so may be a save behind.
class Save
{
public:
    explicit Save(const Preferences& store)
    {
        // The type of an entry is told by trial: text that is not empty makes it a string, and
        // anything else is read as an integer.
        for (const std::string& key : store.Keys())
        {
            if (const std::string text = store.GetString(key); !text.empty())
                texts[key] = text;
            else
                numbers[key] = store.GetInt(key);
        }
    }

    /// Leaves them in the save folder of an application that then ends.
    void WriteTo(const Testing::TempFolder& folder) const
    {
        // The world is local, so its application has ended by the time this returns and the caller
        // can start another on the same folder.
        Testing::TestWorld world({.Adjust = [&](WorldOptions& options) { options.SaveFolder = folder.Path(); }});
        for (const auto& [key, text] : texts)
            world.Get<Preferences>().SetString(key, text);
        for (const auto& [key, number] : numbers)
            world.Get<Preferences>().SetInt(key, number);
    }

private:
    std::map<std::string, std::string> texts;
    std::map<std::string, int> numbers;
};

TEST(Playthrough, FromTheFirstStartToTheCreditsAndBack)
{
    GameWorld world;
    Keyboard keys(world);
    StartGame(world, keys, "NewGameButton");

    Pilot pilot(world, keys);
    pilot.Play();
    Report("New game", pilot);

    // Play returns whenever the game's scene is left, so a game over would end it too; the scene's
    // name tells the two apart.
    ASSERT_EQ(world.SceneName(), CREDITS_SCENE);
    ExpectMenuWithoutContinue(world, keys);
}

TEST(Playthrough, FiveDeathsEndTheGameAndItsSave)
{
    GameWorld world;
    Keyboard keys(world);
    StartGame(world, keys, "NewGameButton");
    const LevelManager& level = world.The<LevelManager>();

    Pilot pilot(world, keys);
    Ref<Room> room;
    // The exchange hands back the room of the frame before, so this can hold only in a frame where
    // the room has changed. With a null start, the first room counts as a change too.
    pilot.Play(
        [&]
        { return std::exchange(room, level.CurrentRoom()) != room && room->GetComponentInChildren<EnemySpawner>(); });
    // Without a save at this point, the empty store checked at the end would prove nothing.
    ASSERT_EQ(world.Get<Preferences>().GetInt(SAVE_EXISTS), 1);
    pilot.SeekDeath();

    ASSERT_EQ(world.SceneName(), GameOverScene);
    EXPECT_EQ(pilot.Deaths(), 5);
    ExpectMenuWithoutContinue(world, keys);
}

TEST(Playthrough, TheFirstRoomByTouchAlone)
{
    GameWorld world;
    world.SetScreenSize(2340, 1080);
    Touchscreen fingers(world);
    StartGame(world, fingers, "NewGameButton");
    const Ref<Room> first = world.The<LevelManager>().CurrentRoom();

    Pilot(world, fingers).Play([&] { return !first->HasPlayer(); });

    // Play also ends if the game's scene is left, so this is settled before the room is looked
    // into again.
    ASSERT_EQ(world.SceneName(), GAME_SCENE);
    EXPECT_TRUE(first->GetComponentInChildren<AnimalNest>()->NestData.HasAnimals);
}

TEST(PlaythroughLong, EveryRoomsSaveContinuesToTheCredits)
{
    // As they were when a checkpoint of each room was first reached.
    std::map<std::string, Save> saves;
    {
        GameWorld world;
        Keyboard keys(world);
        StartGame(world, keys, "NewGameButton");
        const LevelManager& level = world.The<LevelManager>();
        // Starting from the present checkpoint keeps it from counting as newly reached.
        Ref<Checkpoint> last = level.CurrentCheckpoint;
        const auto keepSave = [&]
        {
            // A Save is built only for a room that has no entry yet, so later checkpoints in that
            // room leave the first one alone. The false below keeps the pilot playing to the
            // credits.
            if (std::exchange(last, level.CurrentCheckpoint) != last)
                saves.try_emplace(last->GetComponentInParent<Room>()->Name(), world.Get<Preferences>());
            return false;
        };
        Pilot(world, keys).Play(keepSave);
        ASSERT_EQ(world.SceneName(), CREDITS_SCENE);
    }
    ASSERT_GT(saves.size(), 1u);

    for (const auto& [room, save] : saves)
    {
        SCOPED_TRACE("Continued in " + room);
        // Declared before the world, and so destroyed after it, which keeps the folder there for
        // as long as the game runs.
        const Testing::TempFolder folder;
        save.WriteTo(folder);
        GameWorld world([&](WorldOptions& options) { options.SaveFolder = folder.Path(); });
        Keyboard keys(world);
        StartGame(world, keys, "ContinueButton");
        EXPECT_EQ(world.The<LevelManager>().CurrentRoom()->Name(), room);

        Pilot pilot(world, keys);
        // A pilot that gets stuck fails this save only; its report and the remaining rooms still
        // follow.
        EXPECT_NO_THROW(pilot.Play());
        Report("From " + room, pilot);
        EXPECT_EQ(world.SceneName(), CREDITS_SCENE);
    }
}

TEST(PlaythroughLong, AllLitterTasksAndWaresInOneGame)
{
    GameWorld world;
    Keyboard keys(world);
    StartGame(world, keys, "NewGameButton");
    const AnimalDataManager& nests = world.The<AnimalDataManager>();

    Pilot pilot(world, keys, Ambition::DoEverything);
    pilot.Play([&] { return nests.AllNestsActivated(); });
    Report("Everything", pilot);

    ASSERT_EQ(world.SceneName(), GAME_SCENE);
    for (const Ref<WasteContainer>& room : world.Scenes().FindComponents<WasteContainer>())
        EXPECT_EQ(room->GetWasteCount(), 0) << room->Name();
    for (const Ref<Quest>& quest : world.Scenes().FindComponents<Quest>())
    {
        const Ref<NPCController> person = quest->GetComponentInParent<NPCController>();
        EXPECT_EQ(person->NPCData.CurrentStage, NPCMessageSequenceStage::Completed) << person->Name();
    }
    // Inactive objects are included, so that a ware that is switched off is still checked.
    for (const Ref<BasePurchasable>& ware : world.Scenes().FindComponents<BasePurchasable>(Include::Inactive))
        EXPECT_TRUE(ware->UpgradeData.Collected) << ware->Name();

    // The same pilot goes on from where it stopped, now without a condition. Its figures were
    // reported before this, so they leave out the way to the credits.
    pilot.Play();
    EXPECT_EQ(world.SceneName(), CREDITS_SCENE);
}

} // namespace
} // namespace Verdalis::Playthrough
