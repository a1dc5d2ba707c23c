// An hour of random play in the shipped game, while a dashboard asks for things. Chance alone hardly leaves a room, so
// the hour is cut into stretches that each continue a made-up save. VERDALIS_TEST_SEED chooses another hour.
#include "engine/core/parse_number.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/resources.hpp"
#include "game/player/extended_level_manager.hpp"
#include "game/player/main_inventory.hpp"
#include "game/player/player_data.hpp"
#include "game/saves/game_data_manager.hpp"
#include "game/saves/saved_records.hpp"
#include "game/startup/constants.hpp"
#include "kits/inventory/inventory.hpp"
#include "kits/platformer/combat/health.hpp"
#include "remote/http/listening_socket.hpp"
#include "tests/support/http_client.hpp"
#include "tests/system/endurance/random_player.hpp"
#include "tests/system/game_world.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <malloc.h>

namespace Verdalis
{
namespace
{

using namespace Constants::PlayerData;
using namespace Constants::Scenes;
using Testing::GameWorld;
using Testing::HttpClient;

/// Keeps one request under way at nearly all times. None of them changes the game, whose course so stays the seed's.
class Visitor
{
public:
    explicit Visitor(GameWorld& world) : world(world)
    {
        world.Get<ListeningSocket>().LoopbackOnly = true;
        world.Configure(
            [](FrameworkConfiguration& configuration) {
                configuration.WebServer = {ListeningSocket::AnyPort, true, "key"};
            });
    }

    int Answered = 0;

    void Act()
    {
        constexpr int FramesBetweenRequests = 30;
        if (client && client->HasNews())
            Receive();
        if (!client && world.GetClock().FrameCount() % FramesBetweenRequests == 0)
            Ask(Targets[asked++ % std::size(Targets)]);
    }

    /// Has the screen painted for the next seconds, which takes too long to ask for all the time.
    void Look()
    {
        Finish();
        Ask("/live");
    }

    void Finish()
    {
        while (client && !client->HasNews())
            world.Step(0);
        if (client)
            Receive();
    }

private:
    static constexpr std::string_view Targets[] = {
        "/api/analyzer.fetch",     "/api/analyzer.logs.fetch", "/api/analyzer.projectInfo",
        "/api/core.commands.list", "/api/core.sequences.runs", "/api/web.dashboard.list",
        "/api/ui_flow_models",     "/sequence/none",           "/index.html"};

    void Ask(std::string_view target)
    {
        client.emplace(world.Get<ListeningSocket>().Port());
        ASSERT_TRUE(client->IsConnected());
        client->Send(HttpClient::Request(target, "privatekey: key\r\n"));
    }

    /// A change of scene may turn a request away.
    void Receive()
    {
        const std::optional<Testing::HttpReply> reply = client->Receive();
        Answered += reply && reply->Status == 200 && !reply->Body.empty() ? 1 : 0;
        client.reset();
    }

    GameWorld& world;
    std::optional<HttpClient> client;
    std::size_t asked = 0;
};

std::uint64_t SeedOfTheHour()
{
    const char* text = std::getenv("VERDALIS_TEST_SEED");
    return text ? ParseNumber<std::uint64_t>(text).value() : 1;
}

class EnduranceOfPlay : public ::testing::Test
{
protected:
    /// Notes the checkpoints, and what a new game saves.
    void SetUp() override
    {
        world.Scenes().LoadNow(GAME_SCENE);
        world.RunFrames();
        for (const Ref<Checkpoint>& checkpoint : Level()->Checkpoints())
            checkpoints.push_back(checkpoint->Order);
        roomCount = world.Scenes().FindComponents<Room>().size();

        for (const std::string& item : world.GetResources().List("Items"))
        {
            if (item.find("Egg") != std::string::npos || item.ends_with("PET") || item.ends_with("Hat"))
                FindMainInventory(world)->AddItem(world.GetResources().Require<InventoryItem>(item), 99);
        }
        world.The<GameDataManager>().SaveGameState();
        for (const std::string& key : saved.Keys())
            firstSave[key] = saved.GetString(key);
        world.Scenes().ActiveSceneChanged.Add([this](Scene& scene) { ++sceneVisits[scene.Name()]; });
    }

    Ref<LevelManager> Level() { return LevelManager::Instance(world); }
    bool Chance(int oneIn) { return random.Next(0, oneIn) == 0; }

    /// With a full bag, and whatever upgrades; perhaps with all the litter gone, and rarely with the game won.
    void MakeUpSave(int checkpoint)
    {
        const auto setAll = [&](std::string_view key)
        { saved.SetString(key, ReplaceAll(saved.GetString(key), "false", "true")); };
        for (const auto& [key, text] : firstSave)
            saved.SetString(key, text);
        saved.SetInt(SAVE_EXISTS, 1);
        if (Chance(3))
            setAll(WORLD_DATA);
        if (Chance(20))
            setAll(ANIMAL_DATA);

        PlayerData hero{.MaxHPLevel = random.Next(1, 6),
                        .DamageLevel = random.Next(1, 6),
                        .UnlockedDoubleJump = !Chance(4),
                        .UnlockedWasteCollector = Chance(2),
                        .UnlockedGun = !Chance(4),
                        .NumberOfLives = random.Next(1, 6),
                        .CurrentHealth = random.Next(1, 31)};
        for (int kinds = random.Next(1, WasteTypeCount + 1); kinds > 0; --kinds)
            hero.UnlockedWasteTypes.push_back(static_cast<WasteType>(kinds - 1));
        SavedRecords::Write(world, PLAYER_DATA, hero);
        SavedRecords::Write(world, CHECKPOINT_DATA, PlayerCheckpointData{checkpoint});
    }

    void PlayFor(double gameSeconds)
    {
        constexpr double StallSeconds = 0.25;
        const Clock& clock = world.GetClock();
        const double end = clock.Time() + gameSeconds;
        const double latestRealEnd = clock.RealTime() + 10 * gameSeconds;
        while (clock.Time() < end && !HasFailure())
        {
            ASSERT_LT(clock.RealTime(), latestRealEnd) << "the game's time stands still";
            player.Act();
            visitor.Act();
            // Work on other threads, such as reading a screen's style rules, ends before the frame that takes it up,
            // so that an hour plays the same however busy the machine is.
            world.Threads().WaitUntilIdle();
            // Frames with no fixed step, with one, and with many.
            world.Step(Chance(500) ? StallSeconds : GameWorld::FrameTime * random.Range(0.5f, 1.5f));
            CheckHero();
        }
        player.LetGo();
    }

    void CheckHero()
    {
        // A jump may go above a room's top, and a fall ends only somewhat below its bottom.
        constexpr float Above = 6, Below = 3, Beside = 0.5f;
        constexpr double LongestDeathSeconds = 2;
        const double now = world.GetClock().Time();
        const Ref<Character> hero = Level() ? Level()->Player() : nullptr;
        if (hero && hero->IsDead())
        {
            deaths += std::exchange(wasDead, true) ? 0 : 1;
            ASSERT_LT(now - lastAlive, LongestDeathSeconds) << "the hero does not come back";
            return;
        }
        wasDead = false;
        lastAlive = now;
        if (!hero)
            return;
        const int health = hero->GetComponent<Health>()->CurrentHealth;
        hits += hero == lastHero && health < lastHealth ? 1 : 0;
        lastHero = hero;
        lastHealth = health;

        const Ref<Room> room = Level()->CurrentRoom();
        ASSERT_TRUE(room);
        const Rect area = room->WorldArea();
        const Vector2 feet = hero->State().Position;
        const auto where = [&]
        { return fmt::format("{} at {}, {}", room->GetObject().Name(), feet.x - area.x, feet.y - area.y); };
        const Rect around{area.x - Beside, area.y - Below, area.width + 2 * Beside, area.height + Below + Above};
        ASSERT_TRUE(around.Contains(feet)) << "outside " << where();
        std::vector<Solid> solids;
        hero->CollectSolids(hero->Box(), solids);
        ASSERT_TRUE(IsClear(solids, hero->Box())) << "in the ground of " << where();
        roomsSeen.insert(room->GetObject().Name());
    }

    /// From wherever chance has left it, a sensible player gets back into the game, and the hero obeys.
    bool RegainsControl()
    {
        constexpr int Tries = 12;
        for (int attempt = 0; attempt < Tries; ++attempt)
        {
            world.RunFrames();
            if (HeroObeys(Key::Left) || HeroObeys(Key::Right))
                return true;
            // Closes a panel, and leaves any screen for the main menu; or ends a talk.
            world.Player.Press(Level() && world.GetClock().TimeScale() > 0 ? Key::E : Key::Escape);
            world.RunFor(1);
            if (const SceneObject* button = world.Scenes().Find("NewGameButton"))
                world.Player.Tap(*button);
        }
        return false;
    }

    bool HeroObeys(Key key)
    {
        const Ref<Character> hero = Level() ? Level()->Player() : nullptr;
        if (!hero)
            return false;
        const float side = key == Key::Left ? -1 : 1;
        const float start = hero->State().Position.x;
        world.Player.Hold(key);
        const bool moved =
            world.RunUntil([&] { return hero && (hero->State().Position.x - start) * side > 0.3f; }, 0.5);
        world.Player.Release(key);
        return moved;
    }

    /// In the same state each time: a new game that has just begun.
    std::size_t HeapBytesInUse()
    {
        visitor.Finish();
        saved.DeleteAll();
        world.Scenes().LoadNow(GAME_SCENE);
        world.RunFor(1);
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    }

    const std::uint64_t seed = SeedOfTheHour();
    std::map<std::string, int> sceneVisits;
    GameWorld world;
    Preferences& saved = world.Get<Preferences>();
    Random random{seed};
    Testing::RandomPlayer player{world, ~seed};
    Visitor visitor{world};

    std::vector<int> checkpoints;
    std::map<std::string, std::string> firstSave;
    std::size_t roomCount = 0;
    std::set<std::string> roomsSeen;
    int deaths = 0;
    /// Hits that the hero lived through.
    int hits = 0;
    Ref<Character> lastHero;
    int lastHealth = 0;
    bool wasDead = false;
    double lastAlive = 0;
};

TEST_F(EnduranceOfPlay, AnHourOfRandomKeysAndTouchesBreaksNothing)
{
    constexpr int Stretches = 90;
    constexpr int WarmingStretches = 30;
    constexpr double StretchSeconds = 3600.0 / Stretches;
    constexpr std::size_t AllowedGrowthBytes = 1 << 20;
    std::size_t heapWhenWarm = 0;
    for (int stretch = 0; stretch < Stretches; ++stretch)
    {
        const int checkpoint = checkpoints[stretch * checkpoints.size() / Stretches];
        SCOPED_TRACE(fmt::format("seed {}, stretch {}, from checkpoint {}", seed, stretch, checkpoint));
        MakeUpSave(checkpoint);
        world.Scenes().LoadNow(Chance(5) ? MAIN_MENU_SCENE : GAME_SCENE);
        // Painting fills the cache of pictures anew for each screen size, which would hide a leak or feign one.
        if (stretch < WarmingStretches && stretch % 15 == 0)
            visitor.Look();
        PlayFor(StretchSeconds);
        EXPECT_TRUE(RegainsControl()) << "stuck in " << world.SceneName();
        EXPECT_THAT(world.TakeErrors(), ::testing::IsEmpty());
        if (HasFailure())
            return;
        if (stretch == WarmingStretches)
            heapWhenWarm = HeapBytesInUse();
    }
    const std::size_t heapAtEnd = HeapBytesInUse();
    EXPECT_LT(heapAtEnd, heapWhenWarm + AllowedGrowthBytes);

    // Or the hour was too tame to prove anything.
    EXPECT_EQ(roomsSeen.size(), roomCount);
    EXPECT_EQ(sceneVisits.size(), 4u);
    EXPECT_GT(hits, 100);
    EXPECT_GT(deaths, 5);
    EXPECT_GT(visitor.Answered, 100);
    fmt::print("{} deaths, {} hits, {} requests, scenes {}, heap from {} to {} bytes\n", deaths, hits, visitor.Answered,
               sceneVisits, heapWhenWarm, heapAtEnd);
}

} // namespace
} // namespace Verdalis
