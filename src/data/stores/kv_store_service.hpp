// The client of the remote key-value store. Every call blocks, on any thread, and none throws: an empty key gives
// INVALID_PRECOND, and a failed exchange gives EXCEPTION.
#pragma once

#include "engine/types/type.hpp"
#include "foundation/results/result.hpp"

namespace Quor
{

class KvStoreService
{
public:
    /// From the RemoteStoreConfiguration. They throw InvalidOperationException while it has no address.
    struct Constants
    {
        static std::string RootUrl();
        static std::string GetUrl();
        static std::string SetUrl();
    };

    /// The data is the JSON text that was stored.
    Result<std::string> Get(const std::string& key, const std::string& token = {}) const;

    /// Stores the JSON text of the value.
    Result<std::string> Set(const std::string& key, const Value& value, const std::string& token = {}) const;

    /// A read and then a write, so not atomic. The data is the new number, also when the write has failed. Unless the
    /// old value is a 32-bit integer below the largest, nothing is written, and the result is an ERROR with that value.
    Result<std::string> Increment(const std::string& key, const std::string& token = {}) const;
};

} // namespace Quor
