#include "kits/tools/camera_rig.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/physics/physics_2d.hpp"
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
/// Units over the ground, beside the subject, that a view squeezed between the bands keeps in sight before what is
/// below.
constexpr float JumpSight = 2.2f;
/// Either band over the view never takes more than this share of it.
constexpr float MostCovered = 0.4f;
/// Units to either side of the subject's feet whose ground counts as beside him.
constexpr float GroundBeside = 3.2f;

/// Units: a step off an edge falls through the column this far beside the feet, and a lower floor than this is a drop.
constexpr float StepOff = 1;
constexpr float LeastDrop = 0.9f;
/// Units of the bottom of a drop shown above the view's bottom, and over the ground where the rays start.
constexpr float DropMargin = 0.4f;
constexpr float RayStart = 0.05f;
/// Units over the headroom that stay in the open view while it looks down: what may lie up there to be found.
constexpr float SightOverHeadroom = 0.85f;
/// The feet move this far before it looks again.
constexpr float DropLookStep = 0.25f;
/// Units a second: a ground that moves faster than this up or down carries the subject; a faster step is a jump cut.
constexpr float LeastRide = 0.5f;
constexpr float FastestRide = 12;
/// Units a second in which the lead of a ride goes once it is over.
constexpr float RideSettling = 3;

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
    // Looked for once: a frame asks for it many times.
    if (!camera)
        camera = GetComponent<Camera>();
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
        lastFeet.reset();
        dropFrom.reset();
        riding = 0;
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

    const Vector2 feet = focus.Position;
    const float x = feet.x + lead + trail;
    // Where the covers over the bottom lie depends on where the view will be, within its confines.
    const float viewX = Confined({x, center.y}).x;
    const float height = HeightAboveGround(feet.x, viewX);
    float fall = 0;
    float ride = 0;
    float below = 0;
    if (focus.Grounded)
    {
        // Ground that carries the feet up or down: the view leads them to where the ride goes, and makes up for the
        // spring's trailing too. The lead holds while the ride slows down, until it has stopped.
        const float rise = lastFeet && seconds > 0 ? (feet.y - lastFeet->y) / seconds : 0;
        if (std::abs(rise) > LeastRide && std::abs(rise) < FastestRide)
        {
            const float ahead = rise * (RideForesight + SmoothTime);
            riding = ahead * riding > 0 && std::abs(riding) > std::abs(ahead) ? riding : ahead;
        }
        else if (std::abs(rise) <= LeastRide)
            riding = MoveTowards(riding, 0, RideSettling * seconds);
        ride = riding;
        lastFeet = feet;
        groundLevel = feet.y;
        below = LookDown(feet, groundLevel + height + ride, viewX);
    }
    else
    {
        // A fast ride down may leave the deck for a moment.
        lastFeet.reset();
        riding = MoveTowards(riding, 0, RideSettling * seconds);
        ride = riding;
        if (feet.y < groundLevel)
        {
            const float fallen = groundLevel - feet.y;
            const float onset = Clamp01(fallen / FallOnset);
            fall = fallen + std::max(-focus.Velocity.y, 0.0f) * FallForesight * onset;
        }
        else
            groundLevel = std::max(groundLevel,
                                   feet.y - height + Covered() / 2 - (OrthographicSize() - Covered() / 2) * FreeRise);
        // A hop at the edge of a drop keeps the drop in sight.
        if (dropFrom && fall == 0)
            below = LookDown(*dropFrom, groundLevel + height, viewX);
    }

    return {x, groundLevel - fall + height + ride - below};
}

float CameraRig::HeightAboveGround(float x, float viewX) const
{
    const float half = OrthographicSize();
    const float covered = Covered();
    if (!GroundLine)
        return Height + covered / 2;
    // Over the controls, the ground beside the subject shows with some of what lies below it, so long as what a jump
    // from there reaches shows too.
    const float under = CoveredUnder(x - GroundBeside, x + GroundBeside, viewX);
    const float clear = std::clamp(2 * half - covered - under - JumpSight, SightMargin, ClearBelowGround);
    return half - std::max({(2 * half - covered) * *GroundLine, LeastDepth, under + clear});
}

float CameraRig::DropBeside(Vector2 feet)
{
    if (dropFrom && std::abs(dropFrom->x - feet.x) < DropLookStep && std::abs(dropFrom->y - feet.y) < DropLookStep)
        return drop;
    dropFrom = feet;
    drop = 0;
    // Only from ground that it stands on; a drop with nothing to land on within sight goes to the confines' bottom.
    const Physics2D& physics = GetWorld().Get<Physics2D>();
    if (physics.OverlapBox({feet.x - RayStart, feet.y - 2 * RayStart, 2 * RayStart, RayStart}, GroundLayers).empty())
        return drop;
    for (const float side : {-StepOff, StepOff})
    {
        const Vector2 start{feet.x + side, feet.y + RayStart};
        if (confines && (start.x < confines->x || start.x >= confines->Max().x))
            continue;
        // Inside a wall there is nothing to step off to.
        if (!physics.OverlapBox({start.x - RayStart, start.y, 2 * RayStart, RayStart}, GroundLayers).empty())
            continue;
        const float depth = feet.y - (confines ? std::max(confines->y, feet.y - DropSight) : feet.y - DropSight);
        const std::optional<RayHit> hit = physics.Raycast(start, {0, -1}, depth + RayStart, GroundLayers);
        const float landing = hit ? hit->Distance - RayStart : depth;
        if (landing >= LeastDrop)
            drop = std::max(drop, landing);
    }
    return drop;
}

float CameraRig::LookDown(Vector2 feet, float aimY, float viewX)
{
    const float depth = DropBeside(feet);
    if (depth <= 0)
        return 0;
    // The bottom of the view, or of the band over it where the drop lies, goes a little below the bottom of the drop;
    // keeping the subject in sight may take some of that back.
    const float under = CoveredUnder(feet.x - StepOff - SubjectHalfWidth, feet.x + StepOff + SubjectHalfWidth, viewX);
    const float bottom = aimY - OrthographicSize() + under;
    const float wanted = std::max(bottom - (feet.y - depth - DropMargin), 0.0f);
    // What a jump from here can reach stays in sight too.
    const float top = aimY + OrthographicSize() - Covered();
    const float most = top - (feet.y + std::max(Headroom, SubjectHeight) + SightOverHeadroom);
    return std::clamp(wanted, 0.0f, std::max(most, 0.0f));
}

float CameraRig::Covered() const
{
    return 2 * OrthographicSize() * std::clamp(CoveredAbove, 0.0f, MostCovered);
}

float CameraRig::CoveredUnder() const
{
    return 2 * OrthographicSize() * std::clamp(CoveredBelow, 0.0f, MostCovered);
}

float CameraRig::CoveredUnder(float left, float right, float viewX) const
{
    if (CoversBelow.empty())
        return CoveredUnder();
    // In shares of the view's width. What is stacked over a cover in that part counts too: a column of controls is
    // seen as one.
    const Vector2 view = Lens().ViewSize();
    float low = (left - viewX) / view.x + 0.5f;
    float high = (right - viewX) / view.x + 0.5f;
    const float from = low;
    const float to = high;
    for (const Rect& cover : CoversBelow)
    {
        if (cover.x < to && cover.Max().x > from)
        {
            low = std::min(low, cover.x);
            high = std::max(high, cover.Max().x);
        }
    }
    float highest = 0;
    for (const Rect& cover : CoversBelow)
    {
        if (cover.x < high && cover.Max().x > low)
            highest = std::max(highest, cover.Max().y);
    }
    return view.y * std::clamp(highest, 0.0f, MostCovered);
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
    // The band below counts only where it lies under the subject, who may be drawn a little behind where he is.
    const float reach = SubjectHalfWidth + SightMargin;
    const float under =
        CoveredUnder(feet.x - reach - SightMargin, feet.x + reach + SightMargin, point.x) - CoveredUnder();
    return {
        keep(point.x, feet.x - reach, feet.x + reach, open.x, open.width),
        keep(point.y, feet.y - SightMargin, feet.y + SubjectHeight + SightMargin, open.y + under, open.height - under)};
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
    float bottom = confines->y;
    if (subject && following && Headroom > 0)
        top = std::max(top, groundLevel + Headroom + SightMargin);
    // A ride shows where it goes, also past the confines: it ends in other ones.
    if (subject && following && riding > 0)
        top = std::max(top, groundLevel + riding + Headroom + SightMargin);
    if (subject && following && riding < 0)
        bottom = std::min(bottom, groundLevel + riding - LeastDepth);
    return {ConfinedAlong(point.x, view.x, confines->x, confines->width),
            ConfinedAlong(point.y - shift, view.y - Covered() - CoveredUnder(), bottom, top - bottom) + shift};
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
        .Field("GroundLayers", &CameraRig::GroundLayers)
        .Field("DropSight", &CameraRig::DropSight)
        .Field("RideForesight", &CameraRig::RideForesight)
        .Field("SmoothTime", &CameraRig::SmoothTime)
        .Field("SlideTime", &CameraRig::SlideTime);
}

} // namespace Kits
