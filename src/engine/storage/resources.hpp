// The content packaged with the application. Resources are named by their path below "resources", without extension
// and ignoring case. Any thread may use it, except to load assets that refer to templates.
#pragma once

#include "engine/storage/asset.hpp"
#include "engine/types/serialization.hpp"

namespace Vessa
{

class World;

class Resources
{
public:
    explicit Resources(World& world);
    ~Resources();

    /// The same object each time; null when there is no such file. A bad file throws ContentException.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path)
    {
        return std::dynamic_pointer_cast<T>(Load(path, TypeOf<std::remove_const_t<T>>()));
    }
    std::shared_ptr<Asset> Load(std::string_view path, const TypeInfo& type);

    /// Never null: what is missing or bad gives the format's placeholder, or throws ContentException if it has none.
    template <class T>
    std::shared_ptr<T> Require(std::string_view path)
    {
        return std::dynamic_pointer_cast<T>(Require(path, TypeOf<std::remove_const_t<T>>()));
    }
    std::shared_ptr<Asset> Require(std::string_view path, const TypeInfo& type);

    /// The paths of the resources in a folder and below it, sorted.
    std::vector<std::string> List(std::string_view folder) const;

    /// The file of a resource that has one of these extensions, or any when none is given.
    std::optional<std::string> FindResourceFile(std::string_view path,
                                                const std::vector<std::string>& extensions = {}) const;

    /// A file by its exact path in the content, such as "scenes/MainMenuScene.json".
    std::optional<std::string> FindContentFile(std::string_view path) const;

    /// The packaged read-only data folder, whose files are read by their paths.
    std::string DataFolder() const;

    /// The way authored JSON is read: strictly, with assets by path and templates by "@path".
    JsonReading Reading();

    /// Looks at the folders again, for files that have come since the last look. Loaded assets stay as they are.
    void Refresh();

private:
    struct State;

    std::shared_ptr<Asset> ReadRecord(const std::string& file, const TypeInfo& type);

    World& world;
    std::unique_ptr<State> state;
};

} // namespace Vessa
