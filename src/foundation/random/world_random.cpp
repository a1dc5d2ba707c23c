#include "foundation/random/world_random.hpp"

#include "engine/scene/world.hpp"

#include <algorithm>

namespace Quor
{

float WorldRandomValue()
{
    // A draw of exactly 1 would lie beyond the last share of a weighted pick.
    return std::min(World::Current().GetRandom().Value(), std::nextafter(1.0f, 0.0f));
}

} // namespace Quor
