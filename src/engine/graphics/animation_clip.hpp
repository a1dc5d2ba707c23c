// A named movement of the objects below an animator. It is relative to the pose in which they rest, so one clip fits
// every figure whose parts have the same names.
#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/graphics/curve.hpp"
#include "engine/graphics/sprite.hpp"

namespace Vessa
{

/// What a clip does to one object. Times are seconds.
struct AnimationTrack
{
    /// Added to the resting position and angle.
    Curve<Vector2> Position;
    Curve<float> Rotation;
    /// Multiply the resting scale, and the resting colour of the object's sprite renderer.
    Curve<Vector2> Scale;
    Curve<Vessa::Color> Color;
    Curve<float> Alpha;
    Curve<std::shared_ptr<Vessa::Sprite>> Sprite;
    Curve<bool> Active;

    static void Describe(Type<AnimationTrack>& type);
};

/// Calls the method of that name on each component of the animator's object that has one in its table.
struct AnimationEvent
{
    float Time = 0;
    std::string Method;

    static void Describe(Type<AnimationEvent>& type);
};

class AnimationClip : public Asset
{
public:
    /// In seconds.
    float Length = 1;
    bool Loop = false;
    /// The state that follows when it does not loop. Without one, its last pose stays.
    std::string Next;
    /// The seconds over which the pose before it gives way to it.
    float Fade = 0.08f;
    /// For the keys that name none.
    Vessa::Ease Ease = Vessa::Ease::InOutSine;
    /// By the path from the animator's object, which is itself ".".
    OrderedMap<std::string, AnimationTrack> Tracks;
    std::vector<AnimationEvent> Events;

    /// Also the name of its state. A clip in a file of its own is called after the file, unless it says otherwise.
    std::string Name() const { return name.empty() ? Asset::Name() : name; }
    void SetName(std::string value) { name = std::move(value); }

    static void Describe(Type<AnimationClip>& type);

private:
    std::string name;
};

} // namespace Vessa
