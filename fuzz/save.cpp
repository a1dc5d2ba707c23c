// The input is a saved game, one record to a line: its key, a space and its text. A small level with one thing of every
// kind that is saved continues from it, and saves again.
#include "engine/core/text.hpp"
#include "engine/storage/preferences.hpp"
#include "fuzz/target.hpp"
#include "game/saves/game_data_manager.hpp"
#include "game/startup/constants.hpp"
#include "kits/platformer/characters/character.hpp"
#include "tests/game/tiny_game.hpp"

namespace
{

using namespace Verdalis;

/// Long enough for the gun and the inventory to have arrived.
constexpr double SettlingSeconds = 0.21;

struct FurnishedGame : TinyGame
{
    FurnishedGame()
        : TinyGame({Litter("PET", 2, 1) + Litter("PS", 4, 2) + Place("Monsters/Walker", 15) + Flag(1, 8) +
                    Place("Nests/Bunny", 10) + Place("Nests/Duck", 14) + Place("Eggs/Duck", 5) +
                    Place("Chests/Gun", 6) + Place("Shop/Drone", 7) + Place("People/Fisher", 18)})
    {
    }
};

} // namespace

void Fuzzing::Try(std::string_view input)
{
    auto& game = Lasting<FurnishedGame>();
    Preferences& preferences = game.Get<Preferences>();
    preferences.DeleteAll();
    preferences.SetInt(Constants::PlayerData::SAVE_EXISTS, 1);
    for (const std::string_view line : Split(input, '\n'))
    {
        if (const std::size_t space = line.find(' '); space != std::string_view::npos)
            preferences.SetString(line.substr(0, space), line.substr(space + 1));
    }

    game.Scenes().LoadNow("Test");
    game.RunFrames();
    game.Step(SettlingSeconds);
    Require(game.Logged(LogType::Exception).empty(), "a damaged record is an error, and breaks no hook");
    Require(!game.Hero().IsDead(), "the hero starts alive");
    game.The<GameDataManager>().SaveGameState();
    game.TakeErrors();
}
