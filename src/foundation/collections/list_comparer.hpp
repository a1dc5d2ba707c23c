// What has changed between an old and a new list.
#pragma once

#include "engine/core/exceptions.hpp"
#include "foundation/quor.hpp"

#include <functional>
#include <vector>

namespace Quor::Utils
{

template <class T>
class ListComparer
{
public:
    using Criteria = std::function<bool(const T& oldItem, const T& newItem)>;

    /// Each old item takes the first new item left that it matches: as updated by `updateCriteria`, which may be empty,
    /// or else as unchanged by `equalCriteria`.
    ListComparer(const std::vector<T>& oldList, std::vector<T> newList, const Criteria& equalCriteria,
                 const Criteria& updateCriteria = nullptr)
        : newItems(std::move(newList))
    {
        if (!equalCriteria)
            throw ArgumentException("equalCriteria must not be empty");
        for (const T& oldItem : oldList)
        {
            if (!TakeMatch(oldItem, equalCriteria, updateCriteria))
                deletedItems.push_back(oldItem);
        }
    }

    const std::vector<T>& NewItems() const { return newItems; }
    const std::vector<T>& UpdatedItems() const { return updatedItems; }
    /// In step with UpdatedItems.
    const std::vector<T>& UpdatedItemsOldValues() const { return updatedItemsOldValues; }
    const std::vector<T>& DeletedItems() const { return deletedItems; }

private:
    bool TakeMatch(const T& oldItem, const Criteria& equalCriteria, const Criteria& updateCriteria)
    {
        for (auto candidate = newItems.begin(); candidate != newItems.end(); ++candidate)
        {
            if (updateCriteria && updateCriteria(oldItem, *candidate))
            {
                updatedItems.push_back(std::move(*candidate));
                updatedItemsOldValues.push_back(oldItem);
            }
            else if (!equalCriteria(oldItem, *candidate))
                continue;
            newItems.erase(candidate);
            return true;
        }
        return false;
    }

    std::vector<T> newItems;
    std::vector<T> updatedItems;
    std::vector<T> updatedItemsOldValues;
    std::vector<T> deletedItems;
};

} // namespace Quor::Utils
