// The device and its screen in wiki markup, ready to paste into a bug report.
#pragma once

#include "engine/scene/world.hpp"
#include "foundation/quor.hpp"

namespace Quor
{

std::string DescribeSystem(World& world);

} // namespace Quor
