// Reads the application's JSON data files, from the packaged data folder or from the packaged resources, as the
// configuration says. A source is a file's name, with or without ".json". The Load operations never throw: they log
// what went wrong, and give nothing.
#pragma once

#include "engine/core/console.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/types/serialization.hpp"
#include "kernel/components/core_base.hpp"
#include "kernel/startup/serialization_configuration.hpp"

namespace Quor
{

enum class Formatting
{
    None,
    Indented,
};

class BaseSerializationService : public CoreBase
{
public:
    /// A JSON null gives a name without a text.
    using Properties = OrderedMap<std::string, std::optional<std::string>>;

    explicit BaseSerializationService(bool shouldInject = true) : CoreBase(shouldInject) {}

    /// The kernel's own section, until Configure replaces it.
    SerializationConfiguration Configuration() const;

    /// Nothing stands for the defaults.
    void Configure(const std::optional<SerializationConfiguration>& configuration);

    /// The service needs no set-up.
    void Initialize() {}

    /// A missing resource gives nothing. A file that is missing from a local data folder throws IOException; from one
    /// that is a URL, it gives a warning and the empty text.
    std::optional<std::string> ReadJson(std::string_view source) const;

    /// Whether there is such a file, whatever it holds.
    bool Exists(std::string_view source) const;

    /// For a text, the file as it is.
    template <class T>
    std::optional<T> LoadDefinitionFromFile(std::string_view source) const
    {
        std::optional<T> definition;
        if constexpr (std::same_as<T, std::string>)
            Log::Guard([&] { definition = ReadJson(source); });
        else if (!LoadInto(source, Instance::Of(definition.emplace())))
            definition.reset();
        return definition;
    }

    /// An exception from the initializer is logged, and leaves the later elements as they were read.
    template <class T>
    std::vector<T> LoadDefinitionListFromFile(std::string_view source,
                                              const std::function<void(T&)>& initializer = {}) const
    {
        std::vector<T> list = LoadDefinitionFromFile<std::vector<T>>(source).value_or(std::vector<T>());
        if (initializer)
        {
            Log::Guard(
                [&]
                {
                    for (T& element : list)
                        initializer(element);
                });
        }
        return list;
    }

    /// A flat JSON object. Numbers and truth values come as their JSON text.
    std::optional<Properties> LoadPropertiesFromFile(std::string_view source) const;

    /// The folder of the data files on disk: inside the package, or for resources the same as GetWritableDataPath.
    std::string GetFullDataPath() const;

    /// Where the application keeps its own versions of data files; empty when it has no save folder.
    std::string GetWritableDataPath() const;

    /// With "$type" wherever a value is not of its declared type.
    template <class T>
    static std::string SerializeObject(const T& obj, Formatting formatting = Formatting::None)
    {
        return Serialize(obj, {.Indented = formatting == Formatting::Indented, .Annotate = TypeNames::WhereNeeded});
    }

    /// These throw FormatException. Without a type, the result holds a plain value for a scalar and else a Json.
    template <class T = Value>
    static T DeserializeObject(std::string_view json)
    {
        return Deserialize<T>(json);
    }
    static Value DeserializeObject(std::string_view json, const TypeInfo& type);

    static void Describe(Type<BaseSerializationService>& type);

private:
    std::string RequireJson(std::string_view source) const;
    bool LoadInto(std::string_view source, Instance definition) const;

    std::optional<SerializationConfiguration> ownConfiguration;
};

} // namespace Quor
