// The input is a map, a world file or a tileset, and is imported along with shipped files of the other two kinds.
#include "engine/storage/files.hpp"
#include "fuzz/target.hpp"
#include "game/world/world_importer.hpp"
#include "tests/system/game_world.hpp"

#include <fmt/core.h>

#include <filesystem>

namespace
{

/// The smallest room that uses every tileset.
constexpr std::string_view SampleMap = "DeepShaft.tmx";

void CopyShippedWorld(const Testing::TempFolder& content)
{
    namespace Fs = std::filesystem;
    Fs::copy(Vessa::Files::ExecutableFolder() + "/content/world", content / "world",
             Fs::copy_options::recursive | Fs::copy_options::overwrite_existing);
}

/// The file in the folder "world" whose place the input takes.
std::string RoleOf(std::string_view input)
{
    if (input.starts_with('{'))
        return "Sample.world";
    for (const char* tileset : {"platforms", "scenery", "terrain", "things"})
    {
        if (input.find(fmt::format(" name=\"{}\" tilewidth", tileset)) != std::string_view::npos)
            return fmt::format("tilesets/{}.tsx", tileset);
    }
    return std::string(SampleMap);
}

} // namespace

void Fuzzing::Try(std::string_view input)
{
    auto& world = Lasting<Testing::GameWorld>();
    CopyShippedWorld(world.Content);
    world.AddFile("world/Sample.world",
                  fmt::format(R"({{"maps": [{{"fileName": "{}", "x": 0, "y": 0}}]}})", SampleMap));
    world.AddFile("world/" + RoleOf(input), input);

    Verdalis::WorldImporter importer;
    importer.File = "world/Sample.world";
    try
    {
        importer.Import(world);
    }
    catch (const Vessa::ContentException&)
    {
        // It names the file at fault.
    }
    world.TakeErrors();
}
