// The input is the preferences file.
#include "engine/storage/preferences.hpp"

#include "engine/scene/world.hpp"
#include "engine/storage/files.hpp"
#include "engine/types/type_registry.hpp"
#include "fuzz/target.hpp"
#include "tests/support/temp_folder.hpp"

#include <filesystem>
#include <map>

namespace
{

using namespace Vessa;
using Entries = std::map<std::string, std::pair<int, std::string>>;

/// Starts a world on the folder, changes one entry, and ends it again; gives the entries that it ended with.
Entries RunOnce(const Testing::TempFolder& saves)
{
    World world({.SaveFolder = saves.Path(), .PrintsLog = false}, TypeRegistry());
    Preferences& preferences = world.Get<Preferences>();
    preferences.SetInt("Started", 1);
    Entries entries;
    for (const std::string& key : preferences.Keys())
        entries[key] = {preferences.GetInt(key), preferences.GetString(key)};
    return entries;
}

} // namespace

void Fuzzing::Try(std::string_view input)
{
    const Testing::TempFolder saves;
    const std::string aside = saves.Write(Preferences::FileName, input) + ".damaged";
    const Entries first = RunOnce(saves);
    if (std::filesystem::exists(aside))
        Require(Files::Read(aside) == input, "a damaged file is kept as it was");
    Require(RunOnce(saves) == first, "what was read is written back whole");
}
