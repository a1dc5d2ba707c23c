// Every scene object is on one of 32 layers; a mask picks several, for collisions and searches.
#pragma once

#include "engine/core/type_fwd.hpp"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Vessa
{

namespace Layers
{

inline constexpr int Count = 32;

inline constexpr int Default = 0;
inline constexpr int UI = 1;
inline constexpr int Ground = 2;
inline constexpr int Player = 3;
inline constexpr int Enemies = 4;
inline constexpr int Projectiles = 5;
inline constexpr int Pickups = 6;
inline constexpr int Zones = 7;

/// -1 for an unknown name.
int NameToLayer(std::string_view name);

/// Empty for a layer that has no name.
std::string_view LayerToName(int layer);

} // namespace Layers

struct LayerMask
{
    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~std::uint32_t{0}}; }

    static constexpr LayerMask Of(std::initializer_list<int> layers)
    {
        LayerMask mask;
        for (const int layer : layers)
            mask.Bits |= layer >= 0 && layer < Layers::Count ? std::uint32_t{1} << layer : 0;
        return mask;
    }

    constexpr bool Contains(int layer) const { return (Bits & Of({layer}).Bits) != 0; }

    friend constexpr bool operator==(LayerMask, LayerMask) = default;

    static void Describe(Type<LayerMask>& type);
};

} // namespace Vessa
