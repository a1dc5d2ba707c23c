// Iteration over the elements of a sequence, with or without their positions.
#pragma once

#include "foundation/collections/enumerable_utils.hpp"

#include <span>

namespace Quor::Promises::EnumerableExt
{

/// `action` takes an element, or an element and its position. What it returns is ignored.
template <std::ranges::input_range Sequence, class Action>
void Each(Sequence&& source, Action action)
{
    if constexpr (std::is_invocable_v<Action&, std::ranges::range_reference_t<Sequence>>)
        EnumerableUtils::ForEach(source, action);
    else
        EnumerableUtils::ForEach(source, [&](auto&& item, int index) { action(item, index); });
}

/// A view of the items, which must outlive it.
template <std::ranges::contiguous_range Items>
auto FromItems(Items& items)
{
    return std::span(std::as_const(items));
}

} // namespace Quor::Promises::EnumerableExt
