/*
 * Lists, creates and takes in the root objects of a scene.
 */
#include "engine/scene/scene.hpp"

#include "engine/scene/lifecycle.hpp"
#include "engine/scene/world.hpp"

namespace Vessa
{

std::vector<Ref<SceneObject>> Scene::Roots() const
{
    std::vector<Ref<SceneObject>> list;
    list.reserve(roots.size());
    for (const auto& root : roots)
        list.emplace_back(*root);
    return list;
}

SceneObject& Scene::CreateObject(std::string objectName)
{
    return SceneObject::Create(*this, nullptr, std::move(objectName));
}

void Scene::Take(SceneObject& object)
{
    object.SetParent(nullptr);
    if (object.dying || object.scene == this)
        return;
    object.MoveTo(*this, nullptr);
    // A root's activity follows from the role of its scene, so the move can switch the whole tree
    // on or off.
    world.GetLifecycle().Refresh(object);
}

} // namespace Vessa
