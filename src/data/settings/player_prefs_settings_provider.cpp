/*
 * Reads look into currentlyModifiedSettings first and into the store second; writes and removals
 * touch the cache alone. ForceFlush carries the cache over to the store, with EntryOf making the
 * text that ValueOf later reads back. Cached entries stay after a flush, each with the text it
 * last produced, so that the next flush can pass over those already written.
 */
#include "data/settings/player_prefs_settings_provider.hpp"

#include "data/settings/setting_conversion.hpp"
#include "engine/scene/world.hpp"
#include "engine/types/serialization.hpp"

namespace Quor::Settings::Providers
{
namespace
{

std::string EntryOf(const Value& value)
{
    const auto* text = value.Held().Target().As<std::string>();
    return text ? *text : Serialize(value, {.Annotate = TypeNames::Objects});
}

Value ValueOf(const std::string& entry, const TypeInfo& type)
{
    // Texts are stored without quotes, so they would not read as JSON and must branch off first;
    // an optional text counts as a text here.
    if (SettingConversion::WithoutOptional(type).Kind() == TypeKind::Text)
        return SettingConversion::Cast(entry, type);
    try
    {
        SharedInstance value = type.Create();
        ReadJsonText(entry, value.Get());
        return Value::Adopt(std::move(value));
    }
    catch (const FormatException&)
    {
        // A new instance, since the failed read may have filled part of the first one.
        return Value::Adopt(type.Create());
    }
}

} // namespace

PlayerPrefsSettingsProvider::PlayerPrefsSettingsProvider() : store(World::Current().GetShared<Preferences>()) {}

ProviderContainsResult PlayerPrefsSettingsProvider::Contains(const std::string& settingName)
{
    const PlayerPrefsSetting* cached = currentlyModifiedSettings.Find(settingName);
    return Answer((cached && !cached->IsRemoved) || store->HasKey(settingName));
}

IPromise<ProviderContainsResult> PlayerPrefsSettingsProvider::ContainsAsync(const std::string& settingName)
{
    return Promise<ProviderContainsResult>::Resolved(Contains(settingName));
}

ProviderSetting<Value> PlayerPrefsSettingsProvider::GetValue(const SettingQuery& query)
{
    const PlayerPrefsSetting* cached = currentlyModifiedSettings.Find(query.SettingName);
    if (cached && !cached->IsRemoved)
        return {SettingConversion::Cast(cached->Value, *query.Type), true};
    // A cached removal fails this test as well, so it hides the store's entry: after Remove the
    // query's default comes back, marked as not existing, even while the store still has the key.
    if (!cached && store->HasKey(query.SettingName))
        return {ValueOf(store->GetString(query.SettingName), *query.Type), true};
    return {query.DefaultValue, false};
}

IPromise<ProviderSetting<Value>> PlayerPrefsSettingsProvider::GetValueAsync(const SettingQuery& query)
{
    return Promise<ProviderSetting<Value>>::Resolved(GetValue(query));
}

void PlayerPrefsSettingsProvider::SetValue(const std::string& settingName, const Value& value)
{
    // Replaces the whole cache entry, which also clears an earlier removal and the remembered
    // FlushedEntry, so the next flush writes the value even if it is the same as before.
    currentlyModifiedSettings.Set(settingName, {.Value = value});
    if (AlwaysFlushes())
        FlushKeptWriteNow([this] { ForceFlush(); });
}

IPromise<> PlayerPrefsSettingsProvider::SetValueAsync(const std::string& settingName, const Value& value)
{
    currentlyModifiedSettings.Set(settingName, {.Value = value});
    return AlwaysFlushes() ? FlushKeptWrite([this] { ForceFlush(); }) : Promise<>::Resolved();
}

IPromise<> PlayerPrefsSettingsProvider::Remove(const std::string& settingName)
{
    // The entry is kept as a mark instead of being erased, since the flush needs it to know which
    // key to delete.
    currentlyModifiedSettings.Set(settingName, {.IsRemoved = true});
    return Promise<>::Resolved();
}

IPromise<> PlayerPrefsSettingsProvider::Reset()
{
    // Changes not yet flushed are dropped; the store is left alone.
    currentlyModifiedSettings.Clear();
    return Promise<>::Resolved();
}

IPromise<> PlayerPrefsSettingsProvider::Flush()
{
    return Promise<>::Resolved().Then([this] { ForceFlush(); });
}

void PlayerPrefsSettingsProvider::ForceFlush()
{
    for (auto& [name, setting] : currentlyModifiedSettings)
    {
        // For a value whose text is 8, the first flush finds no FlushedEntry and writes; the
        // second finds 8 and the key present, and skips. If the key has gone from the store
        // meanwhile, the value is written again.
        const std::string entry = setting.IsRemoved ? "" : EntryOf(setting.Value);
        // The store has this entry already, or a newer one, such as the provider of a later scene has written.
        if (std::exchange(setting.FlushedEntry, entry) == entry && store->HasKey(name))
            continue;
        if (setting.IsRemoved)
            store->DeleteKey(name);
        else
            store->SetString(name, entry);
    }
}

void PlayerPrefsSettingsProvider::Describe(Type<PlayerPrefsSettingsProvider>& type)
{
    type.Base<ISettingsProvider>().Attribute(IdAttribute{"settings.provider.player.prefs"});
}

} // namespace Quor::Settings::Providers
