#include "game/saves/saved_records.hpp"

#include "engine/engine.hpp"
#include "game/startup/constants.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Verdalis::SavedRecords
{

bool SaveExists(World& world)
{
    return world.Get<Preferences>().GetInt(Constants::PlayerData::SAVE_EXISTS) != 0;
}

bool ReadText(World& world, std::string_view key, const std::function<void(const Json&)>& read)
{
    const std::string text = world.Get<Preferences>().GetString(key);
    if (text.empty())
    {
        if (SaveExists(world))
            Log::Error(fmt::format("The save has no \"{}\"", key));
        return false;
    }

    try
    {
        const Json json = ParseJson(text);
        if (!json.is_object())
            throw FormatException("expected a JSON object");
        read(json);
        return true;
    }

    catch (const std::exception& failure)
    {
        Log::Error(fmt::format("The saved \"{}\" cannot be read: {}", key, failure.what()));
        Log::Error("Error in saved data. Debug json: " + text);
        return false;
    }
}

} // namespace Verdalis::SavedRecords
