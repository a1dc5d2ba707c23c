// The picture and the sound of an action. Templates set one for everything that a component does; any part may be
// left out.
#pragma once

#include "engine/scene/component.hpp"
#include "kits/kits.hpp"

namespace Vessa
{
class AudioClip;
}

namespace Kits
{

struct Feedback
{
    /// A template that destroys itself, and where its copy goes, from the place of the action.
    Ref<SceneObject> Effect;
    Vector2 Offset;
    std::shared_ptr<AudioClip> Sound;
    float Volume = 1;
    /// How far the camera is jolted, in units.
    float Shake = 0;
    /// For what happens all the time, such as a monster's hop: no sound or jolt unless it is in view.
    bool OnlyInView = false;

    void Play(const Component& at) const;
    void Play(World& world, Vector2 position) const;

    static void Describe(Type<Feedback>& type);
};

} // namespace Kits
