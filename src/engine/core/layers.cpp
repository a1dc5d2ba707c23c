/*
 * Translates between layer names and numbers through one table, in which a name's position is its
 * number.
 */
#include "engine/core/layers.hpp"

#include <algorithm>
#include <array>

namespace Vessa::Layers
{
namespace
{

// The order must match the constants in the header: "Player" stands at index 3, as Layers::Player
// does. Layers 8 to 31 have no name.
constexpr std::array<std::string_view, 8> Names = {"Default", "UI",          "Ground",  "Player",
                                                   "Enemies", "Projectiles", "Pickups", "Zones"};

} // namespace

int NameToLayer(std::string_view name)
{
    const auto* found = std::ranges::find(Names, name);
    return found == Names.end() ? -1 : static_cast<int>(found - Names.begin());
}

std::string_view LayerToName(int layer)
{
    return layer >= 0 && layer < std::ssize(Names) ? Names[static_cast<std::size_t>(layer)] : std::string_view();
}

} // namespace Vessa::Layers
