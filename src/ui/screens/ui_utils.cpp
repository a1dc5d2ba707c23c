/*
 * Looks for screens on an object and then on its ancestors.
 */
#include "ui/screens/ui_utils.hpp"

#include "ui/screens/core_master_screen.hpp"

namespace Quor::UIUtils
{

bool InsideScreen(const SceneObject& object)
{
    const Ref<CoreBaseScreen> screen = object.GetComponent<CoreBaseScreen>();
    // A master screen does not end the search: a plain screen further up still counts.
    return (screen && !screen.As<CoreMasterScreen>()) || (object.Parent() && InsideScreen(*object.Parent()));
}

bool InsideMasterScreen(const SceneObject& object)
{
    return static_cast<bool>(object.GetComponentInParent<CoreMasterScreen>());
}

} // namespace Quor::UIUtils
