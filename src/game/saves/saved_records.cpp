/*
 * Reads a record's text from the preferences and turns it down if it is not a JSON object or holds
 * a null. ReadText parses and checks, then hands the JSON to the caller's function; an exception
 * at any of these steps is logged and comes back as false.
 */
#include "game/saves/saved_records.hpp"

#include "engine/engine.hpp"
#include "game/startup/constants.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Verdalis::SavedRecords
{
namespace
{

/// Where the first null lies, which the reader would take for a default: nothing in a save is ever written as null.
std::optional<std::string> FirstNull(const Json& json, const std::string& where)
{
    if (json.is_null())
        return where;
    std::optional<std::string> found;
    if (json.is_object())
    {
        // The path grows on the way down: for the null in {"a": {"b": [1, null]}} it ends as
        // a.b[1].
        for (auto member = json.begin(); member != json.end() && !found; ++member)
            found = FirstNull(*member, where.empty() ? member.key() : where + "." + member.key());
    }
    // Without the array test a number or a string, whose size is 1 here, would be indexed and
    // throw.
    for (std::size_t i = 0; json.is_array() && i < json.size() && !found; ++i)
        found = FirstNull(json[i], fmt::format("{}[{}]", where, i));
    return found;
}

} // namespace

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
        if (const std::optional<std::string> where = FirstNull(json, ""))
            throw FormatException(*where + ": null");
        // Inside the try, so that a conversion that throws counts as an unreadable record.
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
