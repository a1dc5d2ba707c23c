/*
 * Emits particles, moves them and draws them as sprites. Play only marks a round as running;
 * OnLateTick then moves the particles that are out and lets RunRound emit the burst and what the
 * rate has earned, both through Emit. A particle gets its position, velocity and size in world
 * terms at birth, so later changes to the object's transform do not touch it. Draw works out size
 * and colour afresh from its age and stores nothing.
 */
#include "engine/graphics/particle_system.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/graphics/draw_list.hpp"
#include "engine/scene/world.hpp"
#include "engine/types/type.hpp"

#include <nlohmann/json.hpp>

namespace Vessa
{
namespace
{

// A single number fills both ends, so 3 becomes 3 to 3 and each draw from it gives the same value.
void ReadRange(const Json& json, FloatRange& range)
{
    if (json.is_number())
        range = {json.get<float>(), json.get<float>()};
    else if (json.is_array() && json.size() == 2 && json[0].is_number() && json[1].is_number())
        range = {json[0].get<float>(), json[1].get<float>()};
    else
        throw FormatException("A range is a number or [min, max]");
}

} // namespace

void ParticleSystem::Play()
{
    // After Stop this starts a new round at once, even with particles of the last one still out.
    if (emitting)
        return;
    emitting = true;
    hasPlayed = true;
    burstIsDue = true;
    time = 0;
    owed = 0;
}

void ParticleSystem::Emit(int count)
{
    // With 250 of 256 out, a request for 20 yields 6. The result is negative if MaxParticles was
    // lowered below the present count, which the next line also catches.
    count = std::min(count, MaxParticles - static_cast<int>(particles.size()));
    if (count <= 0)
        return;

    Random& random = GetWorld().GetRandom();
    const auto pick = [&](FloatRange range) { return random.Range(range.Min, range.Max); };
    const auto choose = [&](const auto& list)
    { return static_cast<std::size_t>(random.Next(0, static_cast<int>(list.size()))); };
    const Affine toWorld = Affine::Drawn(GetTransform());
    for (hasPlayed = true; count > 0; --count)
    {
        // Spread is the whole width of the cone: with Direction 90 and Spread 30 the angles run
        // from 75 to 105.
        const Vector2 heading = Affine::Rotation(Direction + Spread * pick({-0.5f, 0.5f})).X;
        particles.push_back({.Position = toWorld * (Area * Vector2{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})}),
                             .Velocity = (toWorld.X * heading.x + toWorld.Y * heading.y) * pick(StartSpeed),
                             .Angle = pick(StartRotation),
                             .Spin = pick(Spin),
                             .Size = pick(StartSize) * toWorld.LargestScale(),
                             .Age = 0,
                             .Lifetime = pick(StartLifetime),
                             .SpriteChoice = choose(Sprites),
                             .ColorChoice = choose(Colors)});
    }
}

void ParticleSystem::OnActivate()
{
    Renderer::OnActivate();
    if (PlayOnAwake)
        Play();
}

void ParticleSystem::OnDeactivate()
{
    Renderer::OnDeactivate();
    emitting = false;
    // Otherwise an object with DestroyWhenDone that is activated again without playing would be
    // destroyed in its first tick.
    hasPlayed = false;
    particles.clear();
}

void ParticleSystem::OnLateTick()
{
    const float seconds = GetClock().DeltaTime();
    // Moving comes first, so new particles show where they were born for one frame, at age 0.
    Move(seconds);
    if (emitting)
        RunRound(seconds);
    // hasPlayed spares a system that is still waiting for its first Play or Emit.
    if (DestroyWhenDone && hasPlayed && !IsPlaying())
        GetObject().Destroy();
}

void ParticleSystem::Move(float seconds)
{
    if (particles.empty())
        return;

    // An exponential makes the loss independent of the frame rate: with Drag 1 about 37% of the
    // speed is left after a second, whether in one step or in sixty.
    const float kept = std::exp(-Drag * seconds);
    for (Particle& particle : particles)
    {
        particle.Velocity = (particle.Velocity - Vector2{0, Gravity * seconds}) * kept;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

// The burst waits for this rather than coming from Play, so that whoever made the object can put it in place first.
void ParticleSystem::RunRound(float seconds)
{
    if (std::exchange(burstIsDue, false))
        Emit(Burst);

    // The last frame of a round that does not loop earns only for the time left: at 0.9 of 1
    // second, a frame of 0.25 counts as 0.1.
    owed += Rate * (Loop ? seconds : std::clamp(Duration - time, 0.0f, seconds));
    // The fraction carries over: at 25 a second, frames of 0.1 s earn 2.5 each and emit 2, then 3.
    const float whole = std::floor(owed);
    // Capped while still a float, because converting one too large for an int is undefined. The
    // whole number is then taken off even if not all of them fitted, so a full system builds up no
    // backlog.
    Emit(static_cast<int>(std::min(whole, static_cast<float>(MaxParticles))));
    owed -= whole;

    time += seconds;
    if (time >= Duration)
    {
        // A loop goes on emitting, and its next burst comes with the next tick.
        emitting = burstIsDue = Loop;
        // Keeps the overshoot, so that 1.2 in a round of 1 second goes on from 0.2. The test of
        // Duration avoids fmod by zero, which gives NaN.
        time = Loop && Duration > 0 ? std::fmod(time, Duration) : Duration;
    }
}

Bounds ParticleSystem::LocalBounds() const
{
    return {{}, Area};
}

Bounds ParticleSystem::WorldBounds() const
{
    Bounds bounds = Renderer::WorldBounds();
    // Takes in the particles' centres, not their sizes, at the box's own depth so that it does not
    // grow along z.
    for (const Particle& particle : particles)
        bounds.Encapsulate(Vector3(particle.Position, bounds.Center.z));
    return bounds;
}

// The list leaves out each particle that is off the screen, which costs no more than finding a box around them all.
bool ParticleSystem::Touches(const Rect& /*area*/, const Affine& /*toWorld*/) const
{
    return !particles.empty() && !Sprites.empty();
}

void ParticleSystem::Draw(DrawList& list, const View& view, const Affine& /*toWorld*/) const
{
    // Replaces what Graphics::Draw has set from the object's scale, since that scale is already
    // part of each particle's size.
    list.SetRestingScale(view.PixelsPerUnit);
    list.SetSnapping(false);
    for (const Particle& particle : particles)
    {
        // The choice was made at birth, and the list may have become shorter since.
        const Sprite* sprite = particle.SpriteChoice < Sprites.size() ? Sprites[particle.SpriteChoice].get() : nullptr;
        if (!sprite || particle.Lifetime <= 0)
            continue;

        const float life = particle.Age / particle.Lifetime;
        const float size = particle.Size * EasedValue(SizeOverLife, life, 1.0f);
        Color color = EasedValue(ColorOverLife, life, Color::White());
        color.a *= EasedValue(AlphaOverLife, life, 1.0f);
        if (particle.ColorChoice < Colors.size())
            color = color * Colors[particle.ColorChoice];

        // Applied from right to left: scaled and turned about the sprite's own origin, then moved
        // into place.
        const Affine toWorld =
            Affine::Translation(particle.Position) * Affine::Rotation(particle.Angle) * Affine::Scaling({size, size});
        list.DrawSprite(*sprite, sprite->LocalRect(), view.WorldToScreen * toWorld, color);
    }
}

void FloatRange::Describe(Type<FloatRange>& type)
{
    type.Field("Min", &FloatRange::Min).Field("Max", &FloatRange::Max).Shorthand(ReadRange);
}

void ParticleSystem::Describe(Type<ParticleSystem>& type)
{
    type.Base<Renderer>()
        .Field("Sprites", &ParticleSystem::Sprites)
        .Field("Colors", &ParticleSystem::Colors)
        .Field("Duration", &ParticleSystem::Duration)
        .Field("Loop", &ParticleSystem::Loop)
        .Field("PlayOnAwake", &ParticleSystem::PlayOnAwake)
        .Field("DestroyWhenDone", &ParticleSystem::DestroyWhenDone)
        .Field("Burst", &ParticleSystem::Burst)
        .Field("Rate", &ParticleSystem::Rate)
        .Field("MaxParticles", &ParticleSystem::MaxParticles)
        .Field("Area", &ParticleSystem::Area)
        .Field("StartLifetime", &ParticleSystem::StartLifetime)
        .Field("StartSpeed", &ParticleSystem::StartSpeed)
        .Field("StartSize", &ParticleSystem::StartSize)
        .Field("StartRotation", &ParticleSystem::StartRotation)
        .Field("Spin", &ParticleSystem::Spin)
        .Field("Direction", &ParticleSystem::Direction)
        .Field("Spread", &ParticleSystem::Spread)
        .Field("Gravity", &ParticleSystem::Gravity)
        .Field("Drag", &ParticleSystem::Drag)
        .Field("SizeOverLife", &ParticleSystem::SizeOverLife)
        .Field("AlphaOverLife", &ParticleSystem::AlphaOverLife)
        .Field("ColorOverLife", &ParticleSystem::ColorOverLife);
}

} // namespace Vessa
