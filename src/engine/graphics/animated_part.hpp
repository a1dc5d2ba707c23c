// One object that an animator moves: the pose in which it rests, and how far from that it has been put.
#pragma once

#include "engine/graphics/animation_clip.hpp"
#include "engine/graphics/sprite_renderer.hpp"

namespace Vessa
{

class AnimatedPart
{
public:
    /// The object's present pose is its resting one.
    AnimatedPart(std::string path, SceneObject& object);

    const std::string& Path() const { return path; }

    /// Takes the clip's track for it, if there is one, and the present pose as the one to fade from. The clip must
    /// outlive its use.
    void Follow(const AnimationClip& clip);

    /// Puts it where the clip has it at that time, or with a weight below 1 partly still in the pose before.
    void Apply(float time, float weight);

private:
    /// Relative to rest.
    struct Pose
    {
        Vector2 Position;
        float Rotation = 0;
        Vector2 Scale{1, 1};
        Color Tint = Color::White();
    };

    Pose Sample(float time) const;
    void Take(const Pose& pose);
    void Switch(float time);

    std::string path;
    Ref<SceneObject> object;
    Ref<SpriteRenderer> renderer;
    const AnimationTrack* track = nullptr;
    Ease ease = Ease::Linear;
    Pose faded;
    Pose current;
    std::shared_ptr<Sprite> currentSprite;
    bool currentActive;

    Vector3 restPosition;
    Quaternion restRotation;
    Vector3 restScale;
    Color restColor;
    std::shared_ptr<Sprite> restSprite;
    bool restActive;
};

} // namespace Vessa
