/*
 * Shows or hides an element together with its scene object, and puts sprites on its named images,
 * with a path first loaded as a resource.
 */
#include "ui/models/core_ui_base_behaviour.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/storage/resources.hpp"
#include "engine/widgets/image.hpp"
#include "kernel/startup/core_paths.hpp"

namespace Quor
{

void CoreUIBaseBehaviour::SetVisibility(bool visible)
{
    // The flag comes first, so that whatever the switching sets off can already read it.
    SetIsVisible(visible);
    GetObject().SetActive(visible);
}

void CoreUIBaseBehaviour::SetSprite(std::string_view subComponentName, std::string_view path)
{
    SetSprite(subComponentName, GetWorld().GetResources().Load<Sprite>(path));
}

void CoreUIBaseBehaviour::SetSprite(std::string_view subComponentName, std::shared_ptr<Sprite> sprite)
{
    if (const Ref<Image> image = GetSubComponentCached<Image>(subComponentName))
        image->Sprite = std::move(sprite);
}

std::string CoreUIBaseBehaviour::IconFullPath(std::string_view icon)
{
    // A path that already contains the icon folder comes back unchanged, so a full path may be
    // passed again.
    if (icon.find(CorePaths::GENERIC_ICONS_PATH) != std::string_view::npos)
        return std::string(icon);
    return std::string(CorePaths::GENERIC_ICONS_PATH).append(icon.empty() ? "icon.empty" : icon);
}

} // namespace Quor
