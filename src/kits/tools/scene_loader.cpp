#include "kits/tools/scene_loader.hpp"

#include "engine/scene/world.hpp"

namespace Kits::SceneLoader
{

void LoadScene(World& world, std::string_view name)
{
    if (!world.Scenes().IsLoading())
        Log::Guard([&] { world.Scenes().Load(name); });
}

} // namespace Kits::SceneLoader
