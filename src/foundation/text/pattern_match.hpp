// How the topic of a subscription is matched against a published one.
#pragma once

#include "engine/core/text.hpp"
#include "foundation/quor.hpp"

namespace Quor::PatternMatch
{

/// Equality without regard to case. No character of the mask is a wildcard.
inline bool IsMatch(std::string_view mask, std::string_view full)
{
    return EqualsIgnoreCase(mask, full);
}

} // namespace Quor::PatternMatch
