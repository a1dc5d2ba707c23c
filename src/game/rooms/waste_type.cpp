#include "game/rooms/waste_type.hpp"

#include "engine/engine.hpp"
#include "game/startup/constants.hpp"

#include <algorithm>

namespace Verdalis
{
namespace
{

struct Plastic
{
    WasteType Kind;
    std::string_view Name;
    Color Tint;
};

constexpr Plastic Plastics[WasteTypeCount] = {
    {WasteType::PET, "PET", Constants::WasteColors::PET}, {WasteType::HDPE, "HDPE", Constants::WasteColors::HDPE},
    {WasteType::PVC, "PVC", Constants::WasteColors::PVC}, {WasteType::LDPE, "LDPE", Constants::WasteColors::LDPE},
    {WasteType::PP, "PP", Constants::WasteColors::PP},    {WasteType::PS, "PS", Constants::WasteColors::PS},
};

const Plastic& PlasticOf(WasteType kind)
{
    const auto found = std::ranges::find(Plastics, kind, &Plastic::Kind);
    return found != std::end(Plastics) ? *found : Plastics[0];
}

} // namespace

void Describe(Type<WasteType>& type)
{
    for (const Plastic& plastic : Plastics)
        type.Enumerator(plastic.Name, plastic.Kind);
}

std::string_view NameOf(WasteType kind)
{
    return PlasticOf(kind).Name;
}

Color ColorOf(WasteType kind)
{
    return PlasticOf(kind).Tint;
}

} // namespace Verdalis
