// Shows the pairs of any map as an array, for inspection.
#pragma once

#include "engine/core/exceptions.hpp"
#include "foundation/quor.hpp"

#include <functional>
#include <vector>

namespace Quor::Utils
{

template <class TKey, class TValue>
class DictionaryDebugView
{
public:
    using Pairs = std::vector<std::pair<TKey, TValue>>;

    /// The map must outlive the view. Throws ArgumentException for null.
    template <class Dictionary>
    explicit DictionaryDebugView(const Dictionary* dictionary)
        : read([dictionary] { return Pairs(dictionary->begin(), dictionary->end()); })
    {
        if (!dictionary)
            throw ArgumentException("dictionary must not be null");
    }

    /// A copy of the pairs as they are now.
    Pairs Items() const { return read(); }

private:
    std::function<Pairs()> read;
};

} // namespace Quor::Utils
