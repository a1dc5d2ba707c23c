// The key-value store that outlasts the application: "preferences.json" in the save folder. Nobody flushes it. It
// commits itself, whole, at the end of each frame in which it changed, so what one frame writes is saved together.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vessa
{

class World;

/// `world.Get<Preferences>()`. Once it has been made, any thread may use it.
class Preferences
{
public:
    static constexpr std::string_view FileName = "preferences.json";
    static constexpr double RetrySeconds = 1;

    /// A damaged file is reported and set aside under another name, and the store starts empty.
    explicit Preferences(World& world);
    ~Preferences();

    bool HasKey(std::string_view key) const;
    std::vector<std::string> Keys() const;

    /// An entry of the other kind reads as absent.
    std::string GetString(std::string_view key, std::string_view otherwise = {}) const;
    int GetInt(std::string_view key, int otherwise = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    struct State;

    void Load();
    void SetAside(std::string_view reason);
    void Commit();

    World& world;
    std::unique_ptr<State> state;
};

} // namespace Vessa
