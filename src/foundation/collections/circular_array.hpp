// A ring of a fixed number of slots, in which each new value replaces the oldest. Its owner does the locking.
#pragma once

#include "engine/core/exceptions.hpp"
#include "foundation/quor.hpp"

#include <algorithm>
#include <vector>

namespace Quor
{

template <class T>
class CircularArray
{
public:
    /// Throws ArgumentOutOfRangeException for a length below 1.
    explicit CircularArray(int length)
    {
        if (length < 1)
            throw ArgumentOutOfRangeException("A ring needs a length of at least 1");
        rawArray.resize(static_cast<std::size_t>(length));
        internalBuffer.resize(rawArray.size());
    }

    void Push(T value)
    {
        rawArray[currentPosition] = std::move(value);
        currentPosition = (currentPosition + 1) % rawArray.size();
        isFilled = isFilled || currentPosition == 0;
    }

    /// 0 is the newest value; a slot never written holds T's default. Throws ArgumentOutOfRangeException.
    T Get(int indexBackFromHead) const
    {
        if (indexBackFromHead < 0 || indexBackFromHead >= std::ssize(rawArray))
            throw ArgumentOutOfRangeException("The index lies outside the ring");
        const std::size_t back = static_cast<std::size_t>(indexBackFromHead) + 1;
        return rawArray[(currentPosition + rawArray.size() - back) % rawArray.size()];
    }

    /// The newest value.
    T Peek() const { return Get(0); }

    /// Every slot, the oldest first, so those never written lead. Each call rewrites and returns the same buffer.
    const std::vector<T>& Data() const
    {
        const auto oldest = rawArray.begin() + static_cast<std::ptrdiff_t>(currentPosition);
        std::rotate_copy(rawArray.begin(), oldest, rawArray.end(), internalBuffer.begin());
        return internalBuffer;
    }

    /// The slots as they lie in memory.
    const std::vector<T>& RawArray() const { return rawArray; }
    bool IsFilled() const { return isFilled; }

    static void Describe(Type<CircularArray>& type) { type.Property("Data", &CircularArray::Data, nullptr); }

private:
    std::vector<T> rawArray;
    mutable std::vector<T> internalBuffer;
    /// The slot that the next value goes into.
    std::size_t currentPosition = 0;
    bool isFilled = false;
};

} // namespace Quor
