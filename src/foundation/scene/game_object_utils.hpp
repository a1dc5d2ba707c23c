// Searches through every loaded scene, in order, and then through the objects kept across scene loads.
#pragma once

#include "engine/core/layers.hpp"
#include "engine/scene/world.hpp"
#include "foundation/quor.hpp"

namespace Quor::Utils::GameObjectUtils
{

/// Every component of that class or interface, inactive ones included.
std::vector<Ref<Component>> FindObjectsOfTypeAll(const TypeInfo& type, World& world, bool includeKept);

/// Passes over the kept objects while the application is not playing.
std::vector<Ref<Component>> FindObjectsOfTypeAll(const TypeInfo& type, World& world = World::Current());

template <class T>
std::vector<Ref<T>> FindObjectsOfTypeAll(World& world = World::Current())
{
    return SceneObject::CastAll<T>(FindObjectsOfTypeAll(TypeOf<T>(), world, true));
}

std::vector<Ref<SceneObject>> FindGameObjectsWithLayers(LayerMask mask, bool onlyActiveInHierarchy = true,
                                                        World& world = World::Current());

} // namespace Quor::Utils::GameObjectUtils
