#include "kits/platformer/level/moving_platform.hpp"

#include "engine/engine.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "kits/platformer/input/input_manager.hpp"
#include "kits/platformer/level/level_manager.hpp"

#include <algorithm>
#include <array>

namespace Kits
{
namespace
{

/// Seconds that the player stands on it before it starts by itself: walking across it does not send it off.
constexpr float BoardingTime = 0.8f;
/// Units between the feet and its top.
constexpr float FootTolerance = 0.05f;
/// Units a second at which a rider is drawn onto it, about a walk.
constexpr float BoardingSpeed = 5;

} // namespace

void MovingPlatform::OnCreate()
{
    box = GetComponent<BoxCollider2D>();
    authorized = authorized || !(WaitsForAuthorization || StartsWhenRidden);
}

void MovingPlatform::AuthorizeMovement()
{
    if (!std::exchange(authorized, true))
        Started.Play(*this);
}

bool MovingPlatform::IsAtEndNear(Vector2 point) const
{
    if (Points.empty())
        return true;
    const auto isNearerToFirst = [this](Vector2 place) {
        return (WorldPointOf(Points.front()).XY() - place).Length() <
               (WorldPointOf(Points.back()).XY() - place).Length();
    };
    return isNearerToFirst(point) == isNearerToFirst(GetTransform().Position().XY());
}

void MovingPlatform::OnFixedTick()
{
    if (StartsWhenRidden)
        WatchForRider();
    if (drawingAboard)
        DrawRiderAboard();

    const Vector3 before = GetTransform().Position();
    PathMovement::OnFixedTick();
    if (box)
        box->Motion = (GetTransform().Position() - before).XY();
}

void MovingPlatform::OnDeactivate()
{
    if (box)
        box->Motion = {};
}

void MovingPlatform::OnEndReached()
{
    Arrived.Play(*this);
}

bool MovingPlatform::CarriesPlayer() const
{
    const Ref<LevelManager> level = LevelManager::Instance(GetWorld());
    const Ref<Character> player = level ? level->Player() : nullptr;
    if (!box || !player || !player->State().Grounded || player->IsDead())
        return false;

    // Whoever it holds up stands on it, out to its very ends.
    const Rect deck = box->WorldBox();
    const Rect body = player->Box();
    return body.x < deck.Max().x && deck.x < body.Max().x &&
           std::abs(player->State().Position.y - deck.Max().y) <= FootTolerance;
}

bool MovingPlatform::IsSentByPlayer() const
{
    const Ref<InputManager> input = InputManager::Instance(GetWorld());
    if (!input)
        return false;
    return std::ranges::any_of(std::array{InputAction::Interact, InputAction::Up, InputAction::Down},
                               [&](InputAction action) { return input->Button(action).WentDownForStep(GetClock()); });
}

void MovingPlatform::WatchForRider()
{
    const bool carries = CarriesPlayer();
    if (!carries)
    {
        ridden = 0;
        // A rider who leaves the deck for a moment on the way, as a fast one may, still rides along.
        if (!authorized)
            boardedAt.reset();
        return;
    }

    const Vector2 here = GetTransform().Position().XY();
    if (!boardedAt)
        boardedAt = here;
    if (authorized)
    {
        ridden = 0;
        return;
    }

    // Whoever has ridden along is not taken straight back unless he asks; one who stepped on as it came in has not.
    const bool riderWasServed = (here - *boardedAt).Length() > PathLength() / 2;
    ridden += GetClock().DeltaTime();
    if (IsSentByPlayer() || (!riderWasServed && ridden >= BoardingTime))
    {
        boardedAt = here;
        drawingAboard = true;
        AuthorizeMovement();
    }
}

void MovingPlatform::DrawRiderAboard()
{
    const Ref<LevelManager> level = LevelManager::Instance(GetWorld());
    const Ref<Character> player = level ? level->Player() : nullptr;
    if (!player || !CarriesPlayer())
    {
        drawingAboard = false;
        return;
    }
    // Otherwise the ground that he also stands on would keep him when it goes down.
    const Rect deck = box->WorldBox();
    const Rect body = player->Box();
    const float way = body.x < deck.x ? deck.x - body.x : std::min(deck.Max().x - body.Max().x, 0.0f);
    const float most = BoardingSpeed * GetClock().DeltaTime();
    drawingAboard = std::abs(way) > most;
    Transform& rider = player->GetTransform();
    rider.MoveInStep(rider.Position() + Vector3{std::clamp(way, -most, most), 0, 0});
}

float MovingPlatform::PathLength() const
{
    float length = 0;
    for (std::size_t point = 1; point < Points.size(); ++point)
        length += (Points[point] - Points[point - 1]).Length();
    return length;
}

void MovingPlatform::Describe(Type<MovingPlatform>& type)
{
    type.Base<PathMovement>()
        .Field("WaitsForAuthorization", &MovingPlatform::WaitsForAuthorization)
        .Field("StartsWhenRidden", &MovingPlatform::StartsWhenRidden)
        .Field("Started", &MovingPlatform::Started)
        .Field("Arrived", &MovingPlatform::Arrived);
}

} // namespace Kits
