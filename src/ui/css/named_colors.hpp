// The colours that CSS knows by name.
#pragma once

#include "engine/core/color.hpp"

namespace Quor::Css
{

/// Ignores case. "transparent" is one of the names.
std::optional<Vessa::Color> NamedColor(std::string_view name);

} // namespace Quor::Css
