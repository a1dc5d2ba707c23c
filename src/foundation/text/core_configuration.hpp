// The tag, and its colour, that a component puts in front of its log lines.
#pragma once

#include "engine/core/color.hpp"
#include "foundation/quor.hpp"

#include <string>

namespace Quor
{

struct CoreConfiguration
{
    /// In kebab case, such as "web-server". Empty for lines without a tag.
    std::string Tag;
    Vessa::Color Color;
};

class ICoreConfigurable
{
public:
    virtual ~ICoreConfigurable() = default;

    virtual CoreConfiguration Config() const = 0;
};

} // namespace Quor
