// What an asset provider has loaded, with where and when; it becomes the caller's type on demand. It has a namespace of
// its own so that it does not hide the engine's Asset from the rest of the framework.
#pragma once

#include "engine/storage/asset.hpp"
#include "engine/types/serialization.hpp"
#include "foundation/quor.hpp"

#include <atomic>
#include <chrono>

namespace Quor
{

class IAssetProvider;

/// A T or nothing, in the form that suits it: a Ref to a template, a shared pointer to one of the engine's assets, and
/// an optional of anything else.
template <class T>
using AssetValue =
    std::conditional_t<std::derived_from<T, Object>, Ref<T>,
                       std::conditional_t<std::derived_from<T, Vessa::Asset>, std::shared_ptr<T>, std::optional<T>>>;

namespace Assets
{

class Asset
{
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static std::shared_ptr<Asset> FromData(Value data, std::shared_ptr<IAssetProvider> provider = nullptr,
                                           std::string path = {});
    static std::shared_ptr<Asset> FromData(Value data, std::string path);

    /// The path or URL that it was loaded from.
    std::string Path;
    std::shared_ptr<IAssetProvider> Provider;

    /// Any thread may use these two.
    TimePoint LastModified() const { return lastModified; }
    void SetLastModified(TimePoint value) { lastModified = value; }

    const Value& Data() const { return data; }

    /// Text from a REST service or a data file is read as JSON, anew each time, and may throw FormatException. Any
    /// other data is itself if it is a T. The initializer is called unless there is no data.
    template <class T>
    AssetValue<T> Data(const std::function<void(AssetValue<T>&)>& initializer = {}) const
    {
        if (data.IsNull())
            return {};
        AssetValue<T> value = HoldsJson() && !std::same_as<T, std::string>
                                  ? Deserialize<AssetValue<T>>(data.As<std::string>())
                                  : data.TryAs<AssetValue<T>>().value_or(AssetValue<T>());
        if (initializer)
            initializer(value);
        return value;
    }

    /// Its JSON has the path, the local time in ISO 8601 and the provider's id, and not the data.
    static void Describe(Type<Asset>& type);

private:
    bool HoldsJson() const;

    Value data;
    std::atomic<TimePoint> lastModified = std::chrono::system_clock::now();
};

} // namespace Assets

using AssetPointer = std::shared_ptr<Assets::Asset>;

/// Asking for no paths gives no list, rather than an empty one.
using AssetList = std::optional<std::vector<AssetPointer>>;

} // namespace Quor
