/*
 * Spawns an action's effect, plays its sound and jolts the camera, in that order. Given a
 * component, it takes the place from the transform. The view check comes after the effect, so it
 * can hold back only the other two.
 */
#include "kits/tools/feedback.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/camera.hpp"
#include "kits/tools/camera_rig.hpp"
#include "kits/tools/sound_manager.hpp"

namespace Kits
{
namespace
{

// Without a main camera everything counts as in view, so the sound still plays.
bool IsInView(World& world, Vector2 position)
{
    const Ref<Camera> camera = Camera::Main(world);
    return !camera || camera->ViewRect().Contains(position);
}

} // namespace

void Feedback::Play(const Component& at) const
{
    Play(at.GetWorld(), at.GetTransform().Position().XY());
}

void Feedback::Play(World& world, Vector2 position) const
{
    if (Effect)
        world.Scenes().Instantiate(*Effect, Vector3(position + Offset));
    if (OnlyInView && !IsInView(world, position))
        return;

    world.Get<SoundManager>().PlayEffect(Sound, Volume);
    if (Shake <= 0)
        return;
    // A world without a rig gets no jolt.
    if (const Ref<CameraRig> rig = CameraRig::Instance(world))
        rig->Shake(Shake);
}

void Feedback::Describe(Type<Feedback>& type)
{
    type.Field("Effect", &Feedback::Effect)
        .Field("Offset", &Feedback::Offset)
        .Field("Sound", &Feedback::Sound)
        .Field("Volume", &Feedback::Volume)
        .Field("Shake", &Feedback::Shake)
        .Field("OnlyInView", &Feedback::OnlyInView);
}

} // namespace Kits
