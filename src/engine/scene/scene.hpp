// A named list of root objects, which it owns.
#pragma once

#include "engine/scene/scene_object.hpp"

namespace Vessa
{

class Scene
{
public:
    enum class Role
    {
        Playing,
        /// Being built or copied into: nothing in it is active yet.
        Staging,
        Templates,
    };

    Scene(World& world, std::string name, Role role) : world(world), name(std::move(name)), role(role) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    World& GetWorld() const { return world; }
    const std::string& Name() const { return name; }
    Role GetRole() const { return role; }

    std::vector<Ref<SceneObject>> Roots() const;
    SceneObject* FirstRoot() const { return roots.empty() ? nullptr : roots.front().get(); }

    SceneObject& CreateObject(std::string objectName);

    /// Makes the object the last root of this scene, keeping its place in the world.
    void Take(SceneObject& object);

private:
    friend class SceneObject;
    friend class SceneManager;

    World& world;
    std::string name;
    Role role;
    SiblingList roots;
};

} // namespace Vessa
