// The records of the saved game, each one compact JSON text in the preferences store.
#pragma once

#include "engine/scene/world.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/types/serialization.hpp"
#include "game/verdalis.hpp"

#include <optional>

namespace Verdalis::SavedRecords
{

/// Whether a complete save has been written.
bool SaveExists(World& world);

/// Hands the text under that key to `read`, which throws if it cannot use it; tells whether it could. Every failure is
/// logged, except that a record is absent while there is no save.
bool ReadText(World& world, std::string_view key, const std::function<void(const Json&)>& read);

/// Nothing for a record that is absent or damaged, as one with a null anywhere in it is.
template <class Record>
std::optional<Record> Read(World& world, std::string_view key)
{
    Record record;
    const auto read = [&record](const Json& json) { record = FromJson<Record>(json); };
    return ReadText(world, key, read) ? std::optional(std::move(record)) : std::nullopt;
}

template <class Record>
void Write(World& world, std::string_view key, const Record& record)
{
    world.Get<Preferences>().SetString(key, Serialize(record));
}

} // namespace Verdalis::SavedRecords
