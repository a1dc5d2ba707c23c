#include "kits/tools/camera_rig.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/tween/easing.hpp"

#include <algorithm>

namespace Kits
{
namespace
{

/// After everything that moves the subject.
constexpr ExecutionOrder CameraRigOrder{2000};

/// The lead changes by this much for each unit that the subject runs, so a short step back does not swing the view.
constexpr float LeadPerUnit = 0.7f;
/// Of half the view's height: how far the subject may rise before the view does, and stray from its centre at most.
constexpr float FreeRise = 0.62f;
constexpr float FarthestFromCenter = 0.7f;
/// In a fall the view aims where the subject will be this many seconds later.
constexpr float FallForesight = 0.24f;
/// It starts to do so over this many units below the ground that was left.
constexpr float FallOnset = 1.5f;
/// Units a second. A subject that drops into new confines must see them soon.
constexpr float FallThatHalvesSlide = 12;

/// Units: what the subject's body takes above its feet and to each side, and the room kept around it at the edges.
constexpr float SubjectHeight = 1.0f;
constexpr float SubjectHalfWidth = 0.4f;
constexpr float SightMargin = 0.25f;
/// Units below the ground that show above the band over the bottom of the view, when it frames by its ground line.
constexpr float ClearBelowGround = 1;
/// Either band over the view never takes more than this share of it.
constexpr float MostCovered = 0.4f;

/// Per second; and radians a second, different each way so that the jolt does not trace a line.
constexpr float ShakeDecay = 11;
constexpr Vector2 ShakeFrequency{61, 83};

/// A critically damped spring, solved exactly, so that the length of a frame does not matter.
void Approach(Vector2& position, Vector2& velocity, Vector2 goal, float smoothTime, float seconds)
{
    const float rate = 2 / std::max(smoothTime, 0.001f);
    const Vector2 away = position - goal;
    const Vector2 pull = velocity + away * rate;
    const float decay = std::exp(-rate * seconds);
    position = goal + (away + pull * seconds) * decay;
    velocity = (velocity - pull * (rate * seconds)) * decay;
}

float ConfinedAlong(float center, float viewLength, float min, float length)
{
    const float play = std::max(length - viewLength, 0.0f) / 2;
    const float middle = min + length / 2;
    return std::clamp(center, middle - play, middle + play);
}

} // namespace

Camera& CameraRig::Lens() const
{
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera)
        throw InvalidOperationException("The camera rig of \"" + GetObject().Path() + "\" has no Camera beside it");
    return *camera;
}

float CameraRig::OrthographicSize() const
{
    return Lens().OrthographicSize();
}

void CameraRig::SetOrthographicSize(float size)
{
    Lens().SetOrthographicSize(size);
}

void CameraRig::Follow(Ref<CameraSubject> newSubject)
{
    subject = std::move(newSubject);
    following = true;
}

void CameraRig::Confine(const Rect& area)
{
    if (confines == area)
        return;
    confines = area;
    slideStart = GetTransform().Position().XY();
    slideLeft = SlideTime;
}

void CameraRig::Shake(float amplitude)
{
    shake = std::max(shake, amplitude);
}

void CameraRig::OnLateTick()
{
    const float seconds = GetClock().DeltaTime();
    if (subject && following)
        Chase(subject->Focus(), seconds);
    else if (mustSnap)
        center = GetTransform().Position().XY();

    center = InSight(Confined(center));
    Vector2 shown = Confined(center + NextJolt(seconds));
    if (slideLeft > 0)
        shown = SlideTowards(shown, seconds);
    GetTransform().SetPosition({InSight(shown), GetTransform().Position().z});
}

void CameraRig::Chase(const CameraFocus& focus, float seconds)
{
    if (std::exchange(mustSnap, false))
    {
        groundLevel = focus.Position.y;
        lead = static_cast<float>(focus.Facing) * LookAhead;
        center = Aim(focus, 0);
        velocity = {};
        slideLeft = 0;
        return;
    }

    // Aiming at a place that it may reach lets it ease into the edge of its confines.
    Approach(center, velocity, Confined(Aim(focus, seconds)), SmoothTime, seconds);
    const Rect open = OpenView(center);
    const float farthest = open.height / 2 * FarthestFromCenter;
    const float openMiddle = open.Center().y;
    center.y += std::clamp(openMiddle, focus.Position.y - farthest, focus.Position.y + farthest) - openMiddle;
}

Vector2 CameraRig::Aim(const CameraFocus& focus, float seconds)
{
    // Running, the spring trails by its smooth time; the aim makes up for that as well.
    const float side = static_cast<float>(focus.Facing);
    const float speed = std::max(focus.Velocity.x * side, 0.0f);
    lead = MoveTowards(lead, side * LookAhead, speed * LeadPerUnit * seconds);
    const float trail = LookAhead > 0 ? speed * SmoothTime * side * Clamp01(lead * side / LookAhead) / 2 : 0;

    float drop = 0;
    if (focus.Grounded)
        groundLevel = focus.Position.y;
    else if (focus.Position.y < groundLevel)
    {
        const float fallen = groundLevel - focus.Position.y;
        const float onset = Clamp01(fallen / FallOnset);
        drop = fallen + std::max(-focus.Velocity.y, 0.0f) * FallForesight * onset;
    }
    else
        groundLevel = std::max(groundLevel, focus.Position.y - HeightAboveGround() + Covered() / 2 -
                                                (OrthographicSize() - Covered() / 2) * FreeRise);

    return {focus.Position.x + lead + trail, groundLevel - drop + HeightAboveGround()};
}

float CameraRig::HeightAboveGround() const
{
    const float half = OrthographicSize();
    const float covered = Covered();
    if (!GroundLine)
        return Height + covered / 2;
    return half - std::max({(2 * half - covered) * *GroundLine, LeastDepth, CoveredUnder() + ClearBelowGround});
}

float CameraRig::Covered() const
{
    return 2 * OrthographicSize() * std::clamp(CoveredAbove, 0.0f, MostCovered);
}

float CameraRig::CoveredUnder() const
{
    return 2 * OrthographicSize() * std::clamp(CoveredBelow, 0.0f, MostCovered);
}

Rect CameraRig::OpenView(Vector2 center) const
{
    const Vector2 view = Lens().ViewSize();
    const float under = CoveredUnder();
    return {center.x - view.x / 2, center.y - view.y / 2 + under, view.x, view.y - Covered() - under};
}

Vector2 CameraRig::InSight(Vector2 point) const
{
    if (!subject || !following)
        return point;
    const Vector2 feet = subject->Focus().Position;
    const Rect open = OpenView(point);
    const auto keep = [](float at, float low, float high, float min, float length)
    {
        // A view too small for the body and its margins keeps the middle of them.
        if (high - low > length)
            return at + (low + high) / 2 - (min + length / 2);
        return at + std::min(low - min, 0.0f) + std::max(high - (min + length), 0.0f);
    };
    const float reach = SubjectHalfWidth + SightMargin;
    return {keep(point.x, feet.x - reach, feet.x + reach, open.x, open.width),
            keep(point.y, feet.y - SightMargin, feet.y + SubjectHeight + SightMargin, open.y, open.height)};
}

Vector2 CameraRig::SlideTowards(Vector2 goal, float seconds)
{
    const std::optional<CameraFocus> focus = subject && following ? std::optional(subject->Focus()) : std::nullopt;
    const float fallSpeed = focus ? std::max(-focus->Velocity.y, 0.0f) : 0;
    slideLeft -= seconds * (1 + fallSpeed / FallThatHalvesSlide);
    const Vector2 point = Lerp(slideStart, goal, Eased(Ease::InOutSine, 1 - slideLeft / SlideTime));
    if (!focus)
        return point;

    // The slide begins gently; until it has caught up, the subject pushes the edge of the view along.
    return InSight(point);
}

Vector2 CameraRig::Confined(Vector2 point) const
{
    if (!confines)
        return point;
    // The bands over the view may hang beyond the confines, and so may the headroom over the subject's ground.
    const Vector2 view = Lens().ViewSize();
    const float shift = (Covered() - CoveredUnder()) / 2;
    float top = confines->Max().y;
    if (subject && following && Headroom > 0)
        top = std::max(top, groundLevel + Headroom + SightMargin);
    return {ConfinedAlong(point.x, view.x, confines->x, confines->width),
            ConfinedAlong(point.y - shift, view.y - Covered() - CoveredUnder(), confines->y, top - confines->y) +
                shift};
}

Vector2 CameraRig::NextJolt(float seconds)
{
    shake *= std::exp(-ShakeDecay * seconds);
    const double time = GetClock().Time();
    return Vector2{static_cast<float>(std::sin(time * ShakeFrequency.x)),
                   static_cast<float>(std::sin(time * ShakeFrequency.y))} *
           shake;
}

void CameraRig::Describe(Type<CameraRig>& type)
{
    type.Base<Component>()
        .Attribute(CameraRigOrder)
        .Field("Height", &CameraRig::Height)
        .Field("LookAhead", &CameraRig::LookAhead)
        .Field("GroundLine", &CameraRig::GroundLine)
        .Field("LeastDepth", &CameraRig::LeastDepth)
        .Field("CoveredAbove", &CameraRig::CoveredAbove)
        .Field("CoveredBelow", &CameraRig::CoveredBelow)
        .Field("Headroom", &CameraRig::Headroom)
        .Field("SmoothTime", &CameraRig::SmoothTime)
        .Field("SlideTime", &CameraRig::SlideTime);
}

} // namespace Kits
