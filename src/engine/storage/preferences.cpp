/*
 * Holds text and integer entries in a map in memory and mirrors that map to one JSON file. A
 * change only marks the state as changed; Commit, called in the commit phase of a frame, copies
 * the map and hands the copy to the thread pool, where Write prints it and replaces the file.
 * Write reports back through the flags in State, so that a later Commit takes up a failed save
 * again. The destructor writes what is still unsaved. While File is empty nothing is written, and
 * the store works in memory alone.
 */
#include "engine/storage/preferences.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/core/json.hpp"
#include "engine/core/thread_pool.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/files.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <filesystem>
#include <map>
#include <mutex>
#include <variant>

namespace Vessa
{
namespace
{

namespace fs = std::filesystem;

using Entry = std::variant<int, std::string>;
using Entries = std::map<std::string, Entry, std::less<>>;

// One bad entry rejects the whole text, and Load then sets the file aside.
Entries Parse(std::string_view text)
{
    const Json json = ParseJson(text);
    if (!json.is_object())
        throw FormatException("it is not a JSON object");
    Entries entries;
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>())
    {
        // The range is compared as double before the conversion, so 3000000000 is refused instead
        // of being cut to fit an int. 5.0 is refused too, since it is parsed as a float.
        if (value.is_string())
            entries[key] = value.get<std::string>();
        else if (value.is_number_integer() && value.get<double>() >= INT_MIN && value.get<double>() <= INT_MAX)
            entries[key] = value.get<int>();
        else
            throw FormatException(fmt::format("\"{}\" is neither a text nor an integer", key));
    }
    return entries;
}

std::string Print(const Entries& entries)
{
    Json json = Json::object();
    for (const auto& [key, entry] : entries)
        json[key] = std::visit([](const auto& value) { return Json(value); }, entry);
    return WriteJson(json, true) + "\n";
}

} // namespace

// Mutex guards the entries and the flags. File changes only during construction, so Write reads it
// without the lock.
struct Preferences::State
{
    std::mutex Mutex;
    Entries Stored;
    /// Empty when nothing may be written.
    std::string File;
    bool Changed = false;
    bool Writing = false;
    bool Failing = false;
    double LastTry = 0;

    // An entry of the other kind makes get_if null and so gives the fallback. The result is copied
    // under the lock, and later changes do not touch it.
    template <class T>
    T Get(std::string_view key, const T& otherwise)
    {
        const std::scoped_lock lock(Mutex);
        const auto found = Stored.find(key);
        const T* value = found == Stored.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : otherwise;
    }

    void Set(std::string_view key, const Entry& value)
    {
        const std::scoped_lock lock(Mutex);
        const auto [place, added] = Stored.try_emplace(std::string(key), value);
        // try_emplace leaves an existing entry alone, so the old value is still there to compare:
        // 5 set over 5 marks nothing and causes no write.
        Changed = Changed || added || place->second != value;
        place->second = value;
    }

    void Write(const Entries& entries)
    {
        std::string failure;
        try
        {
            Files::Replace(File, Print(entries));
        }
        catch (const std::exception& error)
        {
            failure = error.what();
        }

        std::unique_lock lock(Mutex);
        const bool wasFailing = std::exchange(Failing, !failure.empty());
        // Commit cleared this when it took the snapshot, so a failure must set it again. A success
        // leaves it as it is, because a Set during the write may have raised it.
        Changed = Changed || Failing;
        Writing = false;
        lock.unlock();

        // In a row of failures, just the first is logged.
        if (!failure.empty() && !wasFailing)
            Log::Error(fmt::format("[preferences] Not saved, and will be tried again. {}", failure));
    }
};

Preferences::Preferences(World& world) : world(world), state(std::make_unique<State>())
{
    if (world.Options().SaveFolder.empty())
        return;
    state->File = fs::path(world.Options().SaveFolder) / FileName;
    Load();
    world.Phase(FramePhase::Commit).Add([this] { Commit(); });
}

Preferences::~Preferences()
{
    // Services end after the last commit, and some write as they do.
    if (state->Changed && !state->File.empty())
        state->Write(state->Stored);
}

void Preferences::Load()
{
    Files::RemoveLeftovers(state->File);
    // Without a file the store starts empty, and the first change creates one.
    if (std::error_code error; !fs::exists(state->File, error))
        return;
    try
    {
        state->Stored = Parse(Files::Read(state->File));
    }
    catch (const Exception& error)
    {
        SetAside(error.what());
    }
}

void Preferences::SetAside(std::string_view reason)
{
    std::error_code error;
    std::string aside = state->File + ".damaged";
    // Earlier damaged files are kept: the endings go .damaged, .damaged-2, .damaged-3.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", state->File, number);

    fs::rename(state->File, aside, error);
    Log::Error(fmt::format("[preferences] \"{}\" cannot be used: {}. {}", state->File, reason,
                           error ? "It cannot be set aside either, so nothing will be saved"
                                 : fmt::format("It is kept as \"{}\"", aside)));
    // The damaged file is still in its place, and clearing the name keeps a later save from
    // overwriting it.
    if (error)
        state->File.clear();
}

void Preferences::Commit()
{
    const double now = world.GetClock().RealTime();
    std::unique_lock lock(state->Mutex);
    // After a failed try at 10.0 s the next one comes at 11.0 s or later; quitting does not wait
    // for that.
    const bool resting = state->Failing && now < state->LastTry + RetrySeconds && !world.IsQuitting();
    // One write at a time: a change made meanwhile stays marked and goes with a later commit.
    if (!state->Changed || state->Writing || resting || state->File.empty())
        return;
    state->Changed = false;
    state->Writing = true;
    state->LastTry = now;
    Entries snapshot = state->Stored;
    // Must come before Run, because Write takes the same mutex, which is not recursive, and may
    // run on this thread.
    lock.unlock();

    // At the last commit the pool has been joined, and so this runs at once.
    world.Threads().Run([this, snapshot = std::move(snapshot)] { state->Write(snapshot); });
}

bool Preferences::HasKey(std::string_view key) const
{
    const std::scoped_lock lock(state->Mutex);
    return state->Stored.contains(key);
}

std::vector<std::string> Preferences::Keys() const
{
    const std::scoped_lock lock(state->Mutex);
    std::vector<std::string> keys;
    for (const auto& [key, entry] : state->Stored)
        keys.push_back(key);
    return keys;
}

std::string Preferences::GetString(std::string_view key, std::string_view otherwise) const
{
    return state->Get(key, std::string(otherwise));
}

int Preferences::GetInt(std::string_view key, int otherwise) const
{
    return state->Get(key, otherwise);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    state->Set(key, std::string(value));
}

void Preferences::SetInt(std::string_view key, int value)
{
    state->Set(key, value);
}

void Preferences::DeleteKey(std::string_view key)
{
    const std::scoped_lock lock(state->Mutex);
    // Deleting a key that is not there causes no write, and an earlier unsaved change stays
    // marked.
    state->Changed = state->Stored.erase(std::string(key)) > 0 || state->Changed;
}

void Preferences::DeleteAll()
{
    const std::scoped_lock lock(state->Mutex);
    state->Changed = !std::exchange(state->Stored, {}).empty() || state->Changed;
}

} // namespace Vessa
