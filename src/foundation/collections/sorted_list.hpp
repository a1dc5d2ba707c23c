// A list that stays in ascending order for as long as items enter it through AddSorted only.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace Quor
{

template <class T, class Comparer = std::less<T>>
class SortedList : public std::vector<T>
{
public:
    /// The comparer tells whether its first argument comes before its second.
    explicit SortedList(Comparer comparer = {}) : comparer(std::move(comparer)) {}

    /// In front of the items that are equal to it.
    void AddSorted(T item)
    {
        const auto place = std::lower_bound(this->begin(), this->end(), item, comparer);
        this->insert(place, std::move(item));
    }

private:
    Comparer comparer;
};

} // namespace Quor
