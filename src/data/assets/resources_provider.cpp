/*
 * Loads a packaged resource as the kind of value that its file calls for and wraps it in an asset
 * record. LoadResource makes that choice, and GetAll, Get and Exists all go through it, reading a
 * null value as "not there". The work runs inside a promise step before the call returns, so
 * exceptions become rejections and the steps may capture by reference.
 */
#include "data/assets/resources_provider.hpp"

#include "engine/core/text.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/resources.hpp"
#include "engine/types/type_registry.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace Quor
{
namespace
{

// Returns the first type in registry order whose format lists the extension. The comparison is
// exact, so the caller passes it in lower case.
const TypeInfo* FindFormat(const TypeRegistry& types, const std::string& extension)
{
    for (const TypeInfo* type : types.All())
    {
        const auto* format = type->Attributes().Find<AssetFormat>();
        if (format && std::ranges::count(format->Extensions, extension) > 0)
            return type;
    }
    return nullptr;
}

// Null stands for text that is not valid JSON, which lets a malformed .json file end up as a plain
// TextAsset.
Json ParseOrNull(std::string_view text)
{
    try
    {
        return ParseJson(text);
    }
    catch (const FormatException&)
    {
        return nullptr;
    }
}

bool NamesAssetClass(const Json& json, const TypeRegistry& types)
{
    // On JSON that is not an object, find gives end(), so null and arrays are turned down without
    // a separate test. A "Type" that is no string, or names no known asset class, fails too.
    const auto name = json.find("Type");
    const TypeInfo* type = name != json.end() && name->is_string() ? types.Find(name->get<std::string>()) : nullptr;
    return type && type->IsA<Vessa::Asset>();
}

// One of the keys is enough: {"Children": []} counts as a template.
bool IsTemplate(const Json& json)
{
    return json.contains("Components") || json.contains("Children") || json.contains("Template");
}

/// Empty when there is no such resource. A bad one throws ContentException.
Value LoadResource(const std::string& path)
{
    World& world = World::Current();
    Resources& resources = world.GetResources();
    const std::optional<std::string> file = resources.FindResourceFile(path);
    if (!file)
        return {};

    // Lower case makes "Cove.JSON" count as ".json" below.
    const std::string extension = ToLower(std::filesystem::path(*file).extension().string());
    // A class that claims the extension wins before the content is looked at, even for ".json".
    if (const TypeInfo* format = FindFormat(world.Types(), extension))
        return resources.Load(path, *format);

    const auto text = resources.Load<TextAsset>(path);
    // Other extensions leave the JSON null, which fails both tests below, so a .txt file that
    // holds JSON remains text.
    const Json json = extension == ".json" ? ParseOrNull(text->Text) : Json();
    // Tested before the template keys: a file whose "Type" names an asset class loads as that
    // asset even if it also has "Children".
    if (NamesAssetClass(json, world.Types()))
        return resources.Load<Vessa::Asset>(path);
    return IsTemplate(json) ? Value(world.Scenes().LoadTemplate(path)) : Value(text);
}

} // namespace

IPromise<AssetList> ResourcesProvider::GetAll(const std::vector<std::string>& assetPaths, bool allowPartial)
{
    if (assetPaths.empty())
        return Promise<AssetList>::Resolved(std::nullopt);
    return Promise<>::Resolved().Then(
        [&]
        {
            std::vector<AssetPointer> assets;
            for (const std::string& path : assetPaths)
            {
                Value resource;
                if (allowPartial)
                    Log::Guard([&] { resource = LoadResource(path); });
                else if (resource = LoadResource(path); resource.IsNull())
                {
                    throw ContentException("Resources provider could not find asset at path [" + path +
                                           "]. It will not provide any asset.");
                }
                // In a partial result a missing resource still gets its record, so the list
                // matches the request in length and order.
                assets.push_back(Assets::Asset::FromData(std::move(resource), Self(), path));
            }
            return AssetList(std::move(assets));
        });
}

IPromise<AssetPointer> ResourcesProvider::Get(const std::string& assetPath)
{
    return Promise<>::Resolved().Then(
        [&]
        {
            Value resource = LoadResource(assetPath);
            if (resource.IsNull())
                throw ContentException("Asset at path " + assetPath + " was not found");
            return Assets::Asset::FromData(std::move(resource), Self(), assetPath);
        });
}

IPromise<bool> ResourcesProvider::Exists(const std::string& assetPath)
{
    // Loads the resource to find out, so a bad one rejects rather than giving false.
    return Promise<>::Resolved().Then([&] { return !LoadResource(assetPath).IsNull(); });
}

} // namespace Quor
