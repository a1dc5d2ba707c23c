// The real executable is killed again and again while it saves. In the test's scene the hero falls down a shaft past a
// checkpoint in every frame, and gathers eggs on the way: so three records of the save each tell how deep it has got,
// and agree only if they were written together.
#include "engine/core/json.hpp"
#include "engine/core/random.hpp"
#include "engine/storage/preferences.hpp"
#include "game/startup/constants.hpp"
#include "tests/system/installed_game.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace Verdalis
{
namespace
{

namespace Fs = std::filesystem;
using namespace Constants::PlayerData;

constexpr int Kills = 200;
/// In units, with a checkpoint at each.
constexpr int ShaftDepth = 300;
constexpr int EggSpacing = 5;

std::string ShaftScene()
{
    std::string things;
    for (int depth = 0; depth < ShaftDepth; ++depth)
    {
        things +=
            fmt::format(R"({{"Layer": "Zones", "Position": [0, -{0}], "Components": {{"Checkpoint": {{"Order": {0}}},
            "BoxCollider2D": {{"Offset": [0, 0.45], "Size": [1, 0.2], "IsTrigger": true, "ContactLayers": ["Player"]}}}}}},)",
                        depth);
        if (depth % EggSpacing == EggSpacing - 1)
            things += fmt::format(R"({{"Template": "Prefabs/Eggs/Duck", "Position": [0, -{0}],
                "Components": {{"AnimalEggSpawner": {{"EggData": {{"EggID": {0}}}}}}}}},)",
                                  depth);
    }
    return fmt::format(R"({{"Objects": [{{"Template": "Prefabs/Framework"}},
        {{"Template": "Prefabs/Game", "Overrides": {{"Player": {{"Components": {{"Character": {{"Gravity": {{
            "Falling": 10000, "Rising": 10000, "TopSpeed": 60}}}}}}}}}}}},
        {0} {{"Layer": "Ground", "Position": [0, -{1}], "Components": {{"BoxCollider2D": {{"Size": [9, 1]}}}}}}]}})",
                       things, ShaftDepth);
}

/// Hears of each step that anyone takes in writing a file of the folder, however that is done.
class FolderWatch
{
public:
    explicit FolderWatch(const std::string& folder) : descriptor(inotify_init1(IN_CLOEXEC))
    {
        inotify_add_watch(descriptor, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO);
    }
    ~FolderWatch() { close(descriptor); }

    /// Steps that come close together count as one.
    [[nodiscard]] bool WaitForSteps(int count) const
    {
        constexpr int PatienceMilliseconds = 60'000;
        pollfd readable{.fd = descriptor, .events = POLLIN};
        for (std::array<char, 4096> events; count > 0; --count)
        {
            if (poll(&readable, 1, PatienceMilliseconds) <= 0 || read(descriptor, events.data(), events.size()) <= 0)
                return false;
        }
        return true;
    }

private:
    int descriptor;
};

/// The checkpoint of the save in that file, which must be whole; none when no game has been saved.
std::optional<int> SavedDepth(const Fs::path& file)
{
    const Json entries = Fs::exists(file) ? ParseJson(Files::Read(file)) : Json::object();
    if (!entries.contains(SAVE_EXISTS))
        return std::nullopt;
    const auto record = [&](std::string_view key) { return ParseJson(entries.at(key).get<std::string>()); };
    for (const std::string_view key : {PLAYER_DATA, NPC_DATA, ANIMAL_DATA, WORLD_DATA, CHEST_DATA, UPGRADE_DATA})
        EXPECT_TRUE(record(key).is_object()) << key;

    const int depth = record(CHECKPOINT_DATA).at("LastCheckpointID");
    int picked = 0;
    for (const Json eggs = record(EGG_DATA); const Json& egg : eggs.at("persistentEggData"))
        picked += egg.at("Picked").get<bool>() ? 1 : 0;
    int carried = 0;
    for (const Json& slot : record("Kits.Inventory.MainInventory"))
        carried += slot.is_object() ? slot.value("Quantity", 0) : 0;
    EXPECT_EQ(carried, picked);
    EXPECT_NEAR(picked, depth / EggSpacing, 1);
    return depth;
}

TEST(EnduranceOfSaves, EveryStartAfterAKillContinuesFromAWholeSave)
{
    constexpr int MostWritingSteps = 10;
    constexpr int LongestDelayMicroseconds = 2000;
    const Testing::TempFolder folder;
    std::vector<std::string> command = Testing::InstallGame(folder, ShaftScene());
    command.emplace_back("--headless");
    const Fs::path saves = folder / "saves";
    const Fs::path file = saves / Preferences::FileName;
    Fs::create_directory(saves);

    Random random(1);
    std::optional<int> depth;
    int advances = 0;
    int tornWrites = 0;
    for (int kill = 1; kill <= Kills; ++kill)
    {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        // So near the bottom, the saves might run out before the kill.
        if (depth > ShaftDepth / 2)
        {
            Fs::remove(file);
            depth.reset();
        }

        const FolderWatch watch(saves);
        Testing::Process game(command);
        const bool wasSaving = watch.WaitForSteps(random.Next(1, MostWritingSteps + 1));
        if (random.Next(0, 2) == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(random.Next(0, LongestDelayMicroseconds)));
        game.Signal(SIGKILL);
        ASSERT_EQ(game.Wait(), -SIGKILL) << game.Output();
        ASSERT_TRUE(wasSaving) << game.Output();
        ASSERT_THAT(game.Output(), ::testing::Not(::testing::ContainsRegex("(error|exception): ")));

        const std::optional<int> before = std::exchange(depth, SavedDepth(file));
        ASSERT_GE(depth, before) << "it began anew, or from an older save";
        advances += depth > before ? 1 : 0;

        const auto otherFiles = std::distance(Fs::directory_iterator(saves), {}) - (Fs::exists(file) ? 1 : 0);
        ASSERT_LE(otherFiles, 1) << "what a kill leaves behind piles up";
        tornWrites += static_cast<int>(otherFiles);
    }

    // Or the kills have missed their mark, and proved nothing.
    EXPECT_GT(advances, Kills / 4);
    EXPECT_GT(tornWrites, 0);
    fmt::print("{} of {} kills tore a write, and {} came after a new save\n", tornWrites, Kills, advances);
}

} // namespace
} // namespace Verdalis
