// What is drawn in front of what in a room. Backdrops lie behind all these, and figures between ground and water.
#pragma once

namespace Verdalis::SortingOrders
{

inline constexpr int Wall = -30;
inline constexpr int Scenery = -20;
inline constexpr int Scatter = -15;
inline constexpr int WaterBehindGround = -4;
inline constexpr int Tufts = -2;
inline constexpr int Hazards = -1;
inline constexpr int Ground = 0;
inline constexpr int Corners = 1;
inline constexpr int Water = 40;

} // namespace Verdalis::SortingOrders
