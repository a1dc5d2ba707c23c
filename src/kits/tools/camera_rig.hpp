// Steers the Camera on its object. It eases after its subject, looks ahead of a run, below a fall, down from the edge
// of a drop and along a ride, holds its height through ordinary jumps, and shows nothing outside its confines unless
// that would hide its subject. What is drawn over the top and the bottom of the view, such as a HUD, does not count as
// part of it.
#pragma once

#include "engine/core/layers.hpp"
#include "kits/tools/camera_subject.hpp"
#include "kits/tools/singleton.hpp"

#include <optional>
#include <vector>

namespace Vessa
{
class Camera;
}

namespace Kits
{

class CameraRig : public Component, public Singleton<CameraRig>
{
public:
    /// Units: how far above the subject's ground the centre of the view lies, and how far ahead of the subject.
    float Height = 0.7f;
    float LookAhead = 1.6f;
    /// Takes the place of Height for views of any size: the fraction of the view that lies below the subject's ground,
    /// so long as that shows at least LeastDepth units.
    std::optional<float> GroundLine;
    float LeastDepth = 2.3f;
    /// The shares of the view's height, along its top and its bottom, that are covered by what is drawn over it.
    /// Framing and confines treat the view as ending inside those bands, which may hang beyond the confines. The
    /// subject is kept clear of them.
    float CoveredAbove = 0;
    float CoveredBelow = 0;
    /// What is drawn over the bottom, in shares of the view's width and height from its bottom left corner. Where these
    /// are given, the band below counts only above the columns that they take, wherever the subject and what lies
    /// beside him is concerned; CoveredBelow is the most that they take.
    std::vector<Rect> CoversBelow;
    /// Units over the ground that the subject stands on which the view may show beyond its confines, as what a jump
    /// from there can reach.
    float Headroom = 0;
    /// What the subject stands on, and lands on from the edge of a drop: the view shows down to it, as far as it can.
    LayerMask GroundLayers = LayerMask::Of({Layers::Ground});
    /// Units below the subject's ground that it looks for the bottom of a drop beside him.
    float DropSight = 8;
    /// Seconds: while its ground carries the subject up or down, the view leads it by this much of the way.
    float RideForesight = 0.8f;
    /// Seconds in which it covers most of the way to where it should be.
    float SmoothTime = 0.22f;
    /// Seconds from one confine to the next.
    float SlideTime = 0.55f;

    /// Half the height of the view, in world units.
    float OrthographicSize() const;
    void SetOrthographicSize(float size);

    void Follow(Ref<CameraSubject> newSubject);
    /// While it is not following it stays where it is.
    void SetFollowing(bool value) { following = value; }
    bool IsFollowing() const { return following; }

    /// Slides over to show only that part of the world. A view that is larger is centred on it.
    void Confine(const Rect& area);

    /// Cuts to where it should be, in this frame.
    void Snap() { mustSnap = true; }

    /// A jolt of that many units, which dies away.
    void Shake(float amplitude);

    void OnLateTick() override;

    static void Describe(Type<CameraRig>& type);

private:
    Camera& Lens() const;
    void Chase(const CameraFocus& focus, float seconds);
    Vector2 Aim(const CameraFocus& focus, float seconds);
    /// For a subject there, and a view whose centre lies at that x.
    float HeightAboveGround(float x, float viewX) const;
    /// In units.
    float Covered() const;
    float CoveredUnder() const;
    /// Units of the view's bottom covered above that part of the world, for a view whose centre lies at viewX.
    float CoveredUnder(float left, float right, float viewX) const;
    /// Units below the subject's feet to the top of what a step off an edge beside him lands on, or 0.
    float DropBeside(Vector2 feet);
    /// How far the aim lies below where it would, so that the bottom of a drop beside the feet shows.
    float LookDown(Vector2 feet, float aimY, float viewX);
    /// The part of the view that shows the world, for a view whose centre lies there.
    Rect OpenView(Vector2 center) const;
    /// Moved as little as it takes to show the whole subject, with a margin, in the open view.
    Vector2 InSight(Vector2 point) const;
    Vector2 SlideTowards(Vector2 goal, float seconds);
    Vector2 Confined(Vector2 point) const;
    Vector2 NextJolt(float seconds);

    mutable Ref<Camera> camera;
    Ref<CameraSubject> subject;
    std::optional<Rect> confines;
    bool following = true;
    bool mustSnap = true;

    Vector2 center;
    Vector2 velocity;
    /// The height that counts as the subject's ground, and how far the view leads it just now.
    float groundLevel = 0;
    float lead = 0;
    /// Of the last drop looked for, and where from; and the feet in the last frame, while they stood.
    float drop = 0;
    /// Units that the view leads a ride by, up or down.
    float riding = 0;
    std::optional<Vector2> dropFrom;
    std::optional<Vector2> lastFeet;

    Vector2 slideStart;
    float slideLeft = 0;
    float shake = 0;
};

} // namespace Kits
