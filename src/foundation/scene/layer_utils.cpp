#include "foundation/scene/layer_utils.hpp"

namespace Quor::LayerUtils
{

int NameToLayer(std::string_view layerName)
{
    return Layers::NameToLayer(layerName);
}

LayerMask GetMask(std::string_view layerName)
{
    return LayerMask::Of({NameToLayer(layerName)});
}

LayerMask GetMask(const std::vector<std::string_view>& layerNames)
{
    LayerMask mask;
    for (const std::string_view name : layerNames)
        mask.Bits |= GetMask(name).Bits;
    return mask;
}

LayerMask GetMask(std::initializer_list<std::string_view> layerNames)
{
    return GetMask(std::vector(layerNames));
}

bool Contains(LayerMask mask, int layer)
{
    return mask.Contains(layer & (Layers::Count - 1));
}

} // namespace Quor::LayerUtils
