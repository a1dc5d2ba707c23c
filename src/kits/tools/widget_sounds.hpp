// Gives every button and slider its sounds, at the UI volume. A scene needs one, on any active object.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"
#include "kits/kits.hpp"

namespace Kits
{

class WidgetSounds : public Component
{
public:
    std::shared_ptr<AudioClip> Click;
    /// When the player moves the focus to a control.
    std::shared_ptr<AudioClip> Focus;

    void OnCreate() override;

    static void Describe(Type<WidgetSounds>& type);

private:
    void Play(const std::shared_ptr<AudioClip>& clip);
};

} // namespace Kits
