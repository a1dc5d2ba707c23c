// Something loaded from the packaged resources and shared by all who use it: a sprite, a sound, a record of settings.
#pragma once

#include "engine/core/type_fwd.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Vessa
{

/// Unless its class has an AssetFormat, an asset is a JSON file of its fields; a member "Type" picks a subclass.
class Asset
{
public:
    virtual ~Asset() = default;

    /// The path it was loaded by, and the last piece of that path.
    const std::string& Path() const { return path; }
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    void SetPath(std::string value) { path = std::move(value); }

    static void Describe(Type<Asset>& type);

private:
    std::string path;
};

/// On an asset class: it is read from files of its own kind.
struct AssetFormat
{
    /// With their dots. None means any file.
    std::vector<std::string> Extensions;

    /// Takes the file's full path, and throws when it cannot make sense of it.
    std::shared_ptr<Asset> (*Load)(const std::string& file) = nullptr;

    /// If set, a missing or broken file that a scene or asset names is logged once, and this stands in for it.
    std::shared_ptr<Asset> (*Placeholder)() = nullptr;
};

/// Any packaged file, as it is.
class TextAsset : public Asset
{
public:
    std::string Text;

    static void Describe(Type<TextAsset>& type);
};

} // namespace Vessa
