// Steers the Camera on its object. It eases after its subject, looks ahead of a run and below a fall, holds its height
// through ordinary jumps, and shows nothing outside its confines unless that would hide its subject. What is drawn over
// the top and the bottom of the view, such as a HUD, does not count as part of it.
#pragma once

#include "kits/tools/camera_subject.hpp"
#include "kits/tools/singleton.hpp"

#include <optional>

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
    /// Units over the ground that the subject stands on which the view may show beyond its confines, as what a jump
    /// from there can reach.
    float Headroom = 0;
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
    float HeightAboveGround() const;
    /// In units.
    float Covered() const;
    float CoveredUnder() const;
    /// The part of the view that shows the world, for a view whose centre lies there.
    Rect OpenView(Vector2 center) const;
    /// Moved as little as it takes to show the whole subject, with a margin, in the open view.
    Vector2 InSight(Vector2 point) const;
    Vector2 SlideTowards(Vector2 goal, float seconds);
    Vector2 Confined(Vector2 point) const;
    Vector2 NextJolt(float seconds);

    Ref<CameraSubject> subject;
    std::optional<Rect> confines;
    bool following = true;
    bool mustSnap = true;

    Vector2 center;
    Vector2 velocity;
    /// The height that counts as the subject's ground, and how far the view leads it just now.
    float groundLevel = 0;
    float lead = 0;

    Vector2 slideStart;
    float slideLeft = 0;
    float shake = 0;
};

} // namespace Kits
