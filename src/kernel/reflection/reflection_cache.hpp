// Reads each class's table once for the life of a kernel. Any thread may ask.
#pragma once

#include "kernel/reflection/cached_type.hpp"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace Quor
{

class ReflectionCache
{
public:
    /// Requests answered from the cache, and those that built a record.
    std::atomic<std::int64_t> Hits = 0;
    std::atomic<std::int64_t> Misses = 0;

    /// The record never changes, and lasts as long as the cache.
    const CachedType& Get(const TypeInfo& type);

private:
    std::mutex mutex;
    std::unordered_map<const TypeInfo*, CachedType> cachedTypes;
};

} // namespace Quor
