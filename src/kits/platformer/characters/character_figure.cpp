/*
 * Chooses the animator's state from two sides. Events of the character and its health restart a
 * clip at once through Interrupt, while each tick asks LastingState what should be showing and
 * changes over only if that differs. The tick also turns the picture and counts down the flashing
 * that a hit has started. The subscriptions are made in OnCreate, after it has made sure of the
 * character and the animator that the handlers use without a check.
 */
#include "kits/platformer/characters/character_figure.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/animator.hpp"
#include "engine/graphics/renderer.hpp"
#include "kits/platformer/characters/character.hpp"
#include "kits/platformer/combat/health.hpp"

#include <algorithm>

namespace Kits
{
namespace
{

/// Seconds: the shortest flashing, one blink, and the part of a blink in which it is unseen.
constexpr float ShortestFlash = 0.26f;
// The shortest flash of 0.26 seconds thus holds two whole blinks.
constexpr float BlinkPeriod = 0.13f;
constexpr float BlinkGap = 0.045f;

/// Units a second.
constexpr float SlowestRun = 0.3f;
constexpr float SlowestFall = 2;
constexpr float SoftestSquash = 5;

} // namespace

void CharacterFigure::OnCreate()
{
    character = GetComponent<Character>();
    health = GetComponent<Health>();
    if (!Figure)
        Figure = GetComponentInChildren<Animator>(Include::Inactive);
    if (!character || !Figure)
    {
        Log::Error("The figure of \"" + GetObject().Path() + "\" needs a Character beside it and an Animator below it");
        SetEnabled(false);
        return;
    }

    character->Stepped.Add(*this, [this] { ShowStep(); });
    character->Respawned.Add(*this, [this] { Interrupt("idle"); });
    if (!health)
        return;
    health->Hit.Add(*this,
                    [this](Vector2)
                    {
                        Interrupt("hurt");
                        flashLeft = std::max(health->SafeTime, ShortestFlash);
                    });
    health->Died.Add(*this,
                     [this]
                     {
                         Interrupt("die");
                         // The next tick then shows whatever a blink had hidden, so the death is
                         // seen in full.
                         flashLeft = 0;
                     });
}

void CharacterFigure::ShowStep()
{
    const MovementState& state = character->State();
    // An air jump is looked for first, and falls back on the plain jump clip where the animator
    // has no other.
    if (state.Events.JumpedInAir)
        Interrupt(Figure->HasState("double_jump") ? "double_jump" : "jump");
    else if (state.Events.Jumped)
        Interrupt("jump");
    else if (state.Events.LandingSpeed >= SoftestSquash && state.StunLeft == 0)
        Interrupt("land");
}

void CharacterFigure::OnTick()
{
    Transform& picture = Figure->GetTransform();
    const Vector3 scale = picture.LocalScale();
    // The absolute value drops the sign of the last turn: a scale of -2 with a facing of 1 gives
    // 2, and the size is kept.
    picture.SetLocalScale({std::abs(scale.x) * static_cast<float>(character->State().Facing), scale.y, scale.z});

    flashLeft = std::max(flashLeft - GetClock().DeltaTime(), 0.0f);
    // With 0.30 seconds left the remainder is 0.04, below the gap, so it is hidden; with 0.20 left
    // it is 0.07, and it shows. At a time scale of 0 the countdown may stand still inside a gap,
    // hence the check that keeps the figure visible.
    SetHidden(flashLeft > 0 && GetClock().TimeScale() > 0 && std::fmod(flashLeft, BlinkPeriod) < BlinkGap);

    // Playing a clip that has run out would start it again.
    const std::string_view state = LastingState();
    if (state != Figure->CurrentState() && Figure->HasState(state))
        Figure->Play(state);
}

std::string_view CharacterFigure::LastingState() const
{
    const MovementState& state = character->State();
    const std::string_view moving = Figure->HasState("run") ? "run" : "move";
    const bool moves = std::abs(state.Velocity.x) >= SlowestRun;
    // The order ranks the states: death over rest, rest over a hit, and a hit over anything that
    // movement would show.
    if (character->IsDead())
        return "die";
    if (character->IsResting())
        return "idle";
    if (state.StunLeft > 0 || IsStillPlaying("hurt"))
        return "hurt";
    if (state.Grounded)
    {
        // A landing gives way to a run as soon as its squash has been seen.
        constexpr float SquashSeconds = 0.08f;
        if (IsStillPlaying("land") && (!moves || Figure->Time() < SquashSeconds))
            return "land";
        return moves ? moving : "idle";
    }
    // Without a fall clip, the jump clip plays out and the moving state follows.
    if (!Figure->HasState("fall"))
        return IsStillPlaying("jump") ? "jump" : moving;
    if (state.Velocity.y < -SlowestFall && !IsStillPlaying("double_jump"))
        return "fall";
    // Near the top of a jump the current state is handed back, so the tick leaves the clip alone.
    return Figure->CurrentState();
}

void CharacterFigure::Interrupt(std::string_view state)
{
    if (Figure->HasState(state))
        Figure->Restart(state);
}

bool CharacterFigure::IsStillPlaying(std::string_view state) const
{
    return Figure->CurrentState() == state && !Figure->IsFinished();
}

void CharacterFigure::SetHidden(bool hide)
{
    if (!hide)
    {
        // The exchange empties the list, so the next gap collects the renderers afresh.
        for (const Ref<Renderer>& renderer : std::exchange(hidden, {}))
        {
            if (renderer)
                renderer->SetEnabled(true);
        }
    }
    else if (hidden.empty())
    {
        hidden = Figure->GetComponentsInChildren<Renderer>();
        // Those already disabled are left out, or the end of the blink would switch them on.
        std::erase_if(hidden, [](const Ref<Renderer>& renderer) { return !renderer->Enabled(); });
        for (const Ref<Renderer>& renderer : hidden)
            renderer->SetEnabled(false);
    }
}

void CharacterFigure::Describe(Type<CharacterFigure>& type)
{
    type.Base<Component>().Field("Figure", &CharacterFigure::Figure);
}

} // namespace Kits
