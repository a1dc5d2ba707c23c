/*
 * Indexes the files below the "resources" folders by lower-case path, and turns them into assets
 * on demand. Load looks in the cache, then finds a file through the index and reads it with the
 * loader of the type's format, or as a JSON record when the type has none. Require stands on Load
 * and adds placeholders. The callbacks made by Reading lead back into Require, so one load can set
 * off others on the same thread while the lock is held.
 */
#include "engine/storage/resources.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/scene_builder.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/files.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

namespace Vessa
{

namespace fs = std::filesystem;

struct Resources::State
{
    // Path keeps the spelling found on the disk, as the index key is in lower case.
    struct Entry
    {
        std::string Path;
        fs::path File;
    };
    using AssetKey = std::pair<std::string, const TypeInfo*>;

    // Recursive, because one asset may name another.
    std::recursive_mutex Mutex;
    /// By lower-case path; files that share one stand in the order of the content folders.
    std::multimap<std::string, Entry> Index;
    // The type in the key is null for a record, and the requested type for an asset with a format.
    std::map<AssetKey, std::shared_ptr<Asset>> Loaded;
    // Kept apart from Loaded, so that Load never returns a placeholder. Once one has been handed
    // out Require stays with it, even if Refresh finds the file later.
    std::map<AssetKey, std::shared_ptr<Asset>> Placeholders;
    // What is being read right now, from the outermost asset inwards; meeting a key again means a
    // circle.
    std::set<AssetKey> Loading;
};

Resources::Resources(World& world) : world(world), state(std::make_unique<State>())
{
    Refresh();
}

Resources::~Resources() = default;

void Resources::Refresh()
{
    const std::scoped_lock lock(state->Mutex);
    state->Index.clear();
    for (const std::string& content : world.Options().ContentFolders)
    {
        const fs::path root = fs::path(content) / "resources";
        std::error_code error;
        std::set<fs::path> files;
        // A folder that cannot be opened sets the error and gives an empty iteration, so content
        // without "resources" is allowed.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, error))
        {
            if (entry.is_regular_file(error))
                files.insert(entry.path());
        }
        // The set has sorted the files, because a directory is listed in no fixed order. A
        // multimap keeps equal keys in the order of insertion, so the earlier content folder comes
        // first in every lookup.
        for (const fs::path& file : files)
        {
            // "resources/ui/Button.json" gets the path "ui/Button" and the key "ui/button". Only
            // the last extension goes: "a.b.json" becomes "a.b".
            const std::string path = file.lexically_relative(root).replace_extension().generic_string();
            state->Index.emplace(ToLower(path), State::Entry{path, file});
        }
    }
}

std::optional<std::string> Resources::FindResourceFile(std::string_view path,
                                                       const std::vector<std::string>& extensions) const
{
    const std::scoped_lock lock(state->Mutex);
    const auto [first, last] = state->Index.equal_range(ToLower(path));
    for (const auto& [key, entry] : std::ranges::subrange(first, last))
    {
        // The file's extension is lowered but the wanted ones are not, so they must be given in
        // lower case and with the dot, like ".json".
        if (extensions.empty() || std::ranges::count(extensions, ToLower(entry.File.extension().string())) > 0)
            return entry.File;
    }
    return std::nullopt;
}

// Asks the disk and not the index, so it needs no lock and sees new files without a Refresh. The
// first content folder that has the file wins.
std::optional<std::string> Resources::FindContentFile(std::string_view path) const
{
    for (const std::string& content : world.Options().ContentFolders)
    {
        const std::string file = fmt::format("{}/{}", content, path);
        if (std::error_code error; fs::exists(file, error))
            return file;
    }
    return std::nullopt;
}

std::string Resources::DataFolder() const
{
    const auto& folders = world.Options().ContentFolders;
    // If no content folder has "data", this is the path it would have in the first one, and it
    // need not exist.
    return FindContentFile("data").value_or(folders.empty() ? std::string() : folders.front() + "/data");
}

std::vector<std::string> Resources::List(std::string_view folder) const
{
    std::string prefix = ToLower(folder);
    // The slash keeps "ui" from matching "uikit/icon". An empty folder lists everything.
    if (!prefix.empty() && !prefix.ends_with('/'))
        prefix += '/';

    const std::scoped_lock lock(state->Mutex);
    std::vector<std::string> paths;
    // Keys with a common prefix stand together in the map. upper_bound jumps over files that share
    // a key, so such a path is listed once.
    for (auto entry = state->Index.lower_bound(prefix); entry != state->Index.end() && entry->first.starts_with(prefix);
         entry = state->Index.upper_bound(entry->first))
        paths.push_back(entry->second.Path);
    return paths;
}

std::shared_ptr<Asset> Resources::Load(std::string_view path, const TypeInfo& type)
{
    const auto* format = type.FindAttribute<AssetFormat>();
    // A record is one object whichever of its base classes it is asked for.
    const State::AssetKey key(ToLower(path), format ? &type : nullptr);
    // An asset of another type gives null, although it has been loaded and stays cached.
    const auto fitting = [&type](const std::shared_ptr<Asset>& asset)
    { return Instance::Of(*asset).Type->IsA(type) ? asset : nullptr; };

    const std::scoped_lock lock(state->Mutex);
    if (const auto known = state->Loaded.find(key); known != state->Loaded.end())
        return fitting(known->second);
    const auto file = FindResourceFile(path, format ? format->Extensions : std::vector<std::string>{".json"});
    if (!file)
        return nullptr;
    // The mutex is held for the whole load, so only this thread can have left the key here,
    // further up its own calls.
    if (!state->Loading.insert(key).second)
        throw ContentException(fmt::format("the asset \"{}\" contains itself", path));

    std::shared_ptr<Asset> asset;
    try
    {
        asset = format ? format->Load(*file) : ReadRecord(*file, type);
    }
    catch (const std::exception& error)
    {
        // Without this, the next try after a failure would be reported as an asset that contains
        // itself.
        state->Loading.erase(key);
        throw ContentException(fmt::format("{}: {}", *file, error.what()));
    }
    state->Loading.erase(key);
    // The entry surely exists, as the file was found under this key and the lock is still held.
    asset->SetPath(state->Index.lower_bound(key.first)->second.Path);
    return fitting(state->Loaded[key] = asset);
}

std::shared_ptr<Asset> Resources::ReadRecord(const std::string& file, const TypeInfo& type)
{
    Json json = ParseJson(Files::Read(file));
    if (!json.is_object())
        throw FormatException("expected a JSON object");
    // A record that names its type may be of a class other than the one asked for; Load checks the
    // fit afterwards.
    if (json.contains("Type"))
        return FromJson<std::shared_ptr<Asset>>(json, Reading());

    const SharedInstance record = type.Create();
    ReadJson(json, record.Get(), Reading());
    if (auto asset = record.As<Asset>())
        return asset;
    throw InvalidCastException(type.Name() + " is no asset");
}

std::shared_ptr<Asset> Resources::Require(std::string_view path, const TypeInfo& type)
{
    const State::AssetKey key(ToLower(path), &type);
    // Held across Load, which locks again, so that two threads cannot both make a placeholder for
    // one key.
    const std::scoped_lock lock(state->Mutex);
    if (const auto known = state->Placeholders.find(key); known != state->Placeholders.end())
        return known->second;
    try
    {
        if (auto asset = Load(path, type))
            return asset;
        // Thrown to reach the handler below, so that a missing file and a bad one end the same
        // way. Null from Load can also mean an asset of another type.
        throw ContentException(fmt::format("there is no {} \"{}\"", type.Name(), path));
    }
    catch (const ContentException& error)
    {
        const auto* format = type.FindAttribute<AssetFormat>();
        // Records have no format, and so their errors always go on to the caller.
        if (!format || !format->Placeholder)
            throw;
        Log::Error(fmt::format("[resources] {}", error.what()));
        return state->Placeholders[key] = format->Placeholder();
    }
}

// The callbacks capture this object, so the result must not outlive it.
JsonReading Resources::Reading()
{
    return {.Strict = true,
            .FindObject = [this](const std::string& path, const TypeInfo& wanted)
            { return &SceneBuilder::FindTemplate(world, path, wanted); },
            .FindAsset = [this](const std::string& path, const TypeInfo& wanted)
            { return SharedInstance::Of(Require(path, wanted)); },
            .Types = &world.Types()};
}

} // namespace Vessa
