// Makes the text keys of a hash map compare without regard to case.
#pragma once

#include "engine/core/text.hpp"
#include "foundation/quor.hpp"

namespace Quor
{

struct IgnoreCaseHash
{
    std::size_t operator()(std::string_view text) const { return std::hash<std::string>()(ToLower(text)); }
};

struct IgnoreCaseEqual
{
    bool operator()(std::string_view left, std::string_view right) const { return EqualsIgnoreCase(left, right); }
};

} // namespace Quor
