// Layers and layer masks by name. The engine's names are a small constant table, so there is nothing to cache.
#pragma once

#include "engine/core/layers.hpp"
#include "foundation/quor.hpp"

#include <vector>

namespace Quor::LayerUtils
{

/// -1 for an unknown name.
int NameToLayer(std::string_view layerName);

/// An unknown name adds nothing to the mask.
LayerMask GetMask(std::string_view layerName);
LayerMask GetMask(const std::vector<std::string_view>& layerNames);
LayerMask GetMask(std::initializer_list<std::string_view> layerNames);

/// Only the low five bits of the layer count: 35 is layer 3.
bool Contains(LayerMask mask, int layer);

} // namespace Quor::LayerUtils
