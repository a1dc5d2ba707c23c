#include "foundation/scene/singleton.hpp"

#include "engine/types/type_info.hpp"

namespace Quor
{

Ref<Component> SingletonSlot::FindOrCreate(World& world, const TypeInfo& type)
{
    if (isShuttingDown || (!instance && world.IsQuitting()))
    {
        Log::Warning("[Singleton] Instance '" + type.FullName() + "' already destroyed. Returning null.");
        return nullptr;
    }
    if (instance)
        return instance;

    SceneManager& scenes = world.Scenes();
    instance = scenes.FindComponent(type);
    if (!instance)
        instance = scenes.CreateObject(type.FullName() + " (Singleton)").AddComponent(type);
    if (instance)
        scenes.KeepAcrossScenes(instance->GetObject());
    return instance;
}

} // namespace Quor
