#include "kits/platformer/characters/character.hpp"

#include "engine/engine.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "kits/platformer/characters/character_ability.hpp"
#include "kits/platformer/characters/player_brain.hpp"
#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/level/room.hpp"

#include <array>

namespace Kits
{
namespace
{

/// After the platforms that carry it, and before whatever looks at where it has got to.
constexpr ExecutionOrder CharacterOrder{-50};

/// Units a second: a slower landing, such as a step down, makes no dust.
constexpr float SoftestLanding = 4;
/// Units: how far down a respawned character is put to stand it on the ground.
constexpr float SettleDistance = 1;
/// Of the unseen walls that keep a monster in its room.
constexpr float WallThickness = 1;
/// Fixed steps: a knock-back that has not landed by then counts as a fall.
constexpr int LongestKnockback = 150;
/// Units: a landing this much lower than where it was hit is off its ledge.
constexpr float LedgeTolerance = 0.05f;
/// Of the sideways part of a knock-back, from all of it to none, tried in turn.
constexpr std::array<float, 4> KnockbackShares{1, 0.5f, 0.25f, 0};

bool IsUsable(const Ref<CharacterAbility>& ability)
{
    return ability && ability->Enabled() && ability->AbilityPermitted();
}

} // namespace

Ref<Character> Character::PlayerOf(const Collider2D& collider)
{
    const Ref<Character> character = collider.GetComponent<Character>();
    return character && character->isPlayer && character->body.Get() == &collider ? character : nullptr;
}

void Character::OnCreate()
{
    for (const Ref<BoxCollider2D>& box : GetObject().GetComponents<BoxCollider2D>())
    {
        if (!body && !box->IsTrigger)
            body = box;
    }
    if (!body)
    {
        Log::Error("The character \"" + GetObject().Path() + "\" has no BoxCollider2D for its body");
        SetEnabled(false);
        return;
    }

    brain = GetComponent<CharacterBrain>();
    abilities = GetObject().GetComponents<CharacterAbility>();
    isPlayer = static_cast<bool>(brain.As<PlayerBrain>());
    home = isPlayer ? nullptr : GetComponentInParent<Room>();
    placedAt = GetTransform().Position();
    state = {.Position = placedAt.XY(), .Facing = StartsFacingLeft ? -1 : 1};

    health = GetComponent<Health>();
    if (!health)
        return;
    health->Hit.Add(*this,
                    [this](Vector2 knockback)
                    {
                        // Stopping a hopper in the air would drop it where it did not mean to land.
                        if (knockback != Vector2{} || state.Grounded || Rules().Flies)
                            state = Movement::KnockedBack(state, KeptOnGround(knockback), StunTime);
                    });
    health->Died.Add(*this, [this] { Die(); });
}

// A hit throws it back but never off the ground it stands on: over a ledge it might fall into thorns or back into the
// path of what hit it, and a hit from a monster should cost that hit and no more.
Vector2 Character::KeptOnGround(Vector2 knockback) const
{
    if (!state.Grounded || knockback.x == 0 || Rules().Flies)
        return knockback;
    const MovementRules rules = Rules();
    std::vector<Solid> solids;
    for (const float share : KnockbackShares)
    {
        const Vector2 tried{knockback.x * share, knockback.y};
        MovementState flight = Movement::KnockedBack(state, tried, StunTime);
        for (int step = 0; step < LongestKnockback && (step == 0 || !flight.Grounded); ++step)
        {
            solids.clear();
            CollectSolids(Movement::Surroundings(flight, rules), solids);
            flight = Movement::Step(flight, {}, rules, solids);
        }
        if (flight.Grounded && flight.Position.y >= state.Position.y - LedgeTolerance)
            return tried;
    }
    return {0, knockback.y};
}

bool Character::IsDead() const
{
    return health && health->IsDead();
}

bool Character::IsResting() const
{
    return home && !home->HasPlayer();
}

MovementRules Character::Rules() const
{
    MovementRules rules{.Body = Rect::Around(body->Offset, body->Size), .Gravity = Gravity};
    for (const Ref<CharacterAbility>& ability : abilities)
    {
        if (IsUsable(ability))
            ability->Contribute(rules);
    }
    return rules;
}

Rect Character::Box() const
{
    return Rect::Around(state.Position + body->Offset, body->Size);
}

void Character::CollectSolids(const Rect& area, std::vector<Solid>& found) const
{
    GetWorld().Get<Physics2D>().CollectSolids(area, GroundLayers, found);
    for (const Ref<Collider2D>& ground : neighbouringGround)
    {
        if (ground && !ground->IsActiveAndEnabled())
            ground->CollectSolids(area, found);
    }

    if (!home)
        return;
    const Rect room = home->WorldArea();
    found.push_back({{room.x - WallThickness, room.y, WallThickness, room.height}});
    found.push_back({{room.Max().x, room.y, WallThickness, room.height}});
}

void Character::OnFixedTick()
{
    if (IsResting())
        return;
    if (const Vector3 position = GetTransform().Position(); position != placedAt)
        state.Position = position.XY();

    const CharacterIntent intent = brain && brain->Enabled() ? brain->Think(*this) : CharacterIntent{};
    Move(intent.Movement);
    for (const Ref<CharacterAbility>& ability : abilities)
    {
        if (IsUsable(ability))
            ability->Act(*this, intent);
    }
    Stepped.Raise();

    // A monster that nobody can reach any more must not keep its room from being cleared.
    if (home && health && Box().Max().y < home->WorldArea().y)
        health->Kill();
}

void Character::Move(const MovementInput& input)
{
    const MovementRules rules = Rules();
    nearbySolids.clear();
    CollectSolids(Movement::Surroundings(state, rules), nearbySolids);
    state = Movement::Step(state, input, rules, nearbySolids);

    GetTransform().MoveInStep({state.Position, placedAt.z});
    placedAt = GetTransform().Position();
    if (state.Events.LandingSpeed >= SoftestLanding)
        Landed.Play(*this);
}

void Character::RespawnAt(Vector2 feet, int facing)
{
    state = {.Position = feet, .Facing = facing};
    nearbySolids.clear();
    CollectSolids(Grown(Box(), SettleDistance), nearbySolids);
    if (const SweepResult drop = SweepY(nearbySolids, Box(), -SettleDistance); drop.Blocker)
    {
        state.Position.y += drop.Distance;
        state.Grounded = true;
    }
    GetTransform().SetPosition({state.Position, placedAt.z});
    placedAt = GetTransform().Position();

    if (IsDead())
    {
        health->Revive();
        body->SetEnabled(true);
        SetEnabled(true);
    }
    Respawned.Raise();
}

void Character::PutBack(Vector2 feet, int facing)
{
    if (IsDead())
        return;
    RespawnAt(feet, facing);
    state = Movement::KnockedBack(state, {}, StunTime);
}

void Character::Die()
{
    state.Velocity = {};
    SetEnabled(false);
    body->SetEnabled(false);
    if (!isPlayer && GetObject().ActiveInHierarchy())
        StartRoutine(RemoveLater());
}

Routine Character::RemoveLater()
{
    co_await Seconds(RemovalDelay);
    if (IsDead())
        GetObject().Destroy();
}

CameraFocus Character::Focus() const
{
    return {GetTransform().DrawnPosition().XY(), state.Velocity, state.Facing, state.Grounded};
}

void Character::Describe(Type<Character>& type)
{
    type.Base<Component>()
        .Attribute(CharacterOrder)
        .Field("Gravity", &Character::Gravity)
        .Field("GroundLayers", &Character::GroundLayers)
        .Field("StartsFacingLeft", &Character::StartsFacingLeft)
        .Field("StunTime", &Character::StunTime)
        .Field("RemovalDelay", &Character::RemovalDelay)
        .Field("Landed", &Character::Landed);
}

} // namespace Kits
