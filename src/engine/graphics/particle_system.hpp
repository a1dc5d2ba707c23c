// Throws short-lived sprites, in a burst or at a rate. Once thrown they move through the world, not with the object.
// Times are seconds of game time, lengths world units and angles degrees.
#pragma once

#include "engine/graphics/curve.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/graphics/sprite.hpp"

namespace Vessa
{

/// Each particle draws its own number from it. Written as [min, max], or as one number.
struct FloatRange
{
    float Min = 0;
    float Max = 0;

    static void Describe(Type<FloatRange>& type);
};

class ParticleSystem : public Renderer
{
public:
    /// Each particle takes one of the sprites, and one of the colours if there are any.
    std::vector<std::shared_ptr<Sprite>> Sprites;
    std::vector<Color> Colors;

    /// How long it emits.
    float Duration = 1;
    bool Loop = false;
    /// Plays whenever it becomes active.
    bool PlayOnAwake = true;
    /// Destroys its object once it has played and its last particle is gone.
    bool DestroyWhenDone = false;

    /// Particles at the start of each round, and in each second.
    int Burst = 0;
    float Rate = 0;
    int MaxParticles = 256;
    /// The size of the box around the object in which they appear.
    Vector2 Area;

    FloatRange StartLifetime{1, 1};
    FloatRange StartSpeed{1, 1};
    /// Times the sprite's own size.
    FloatRange StartSize{1, 1};
    FloatRange StartRotation;
    FloatRange Spin;
    /// The middle of the cone, anticlockwise from the object's right, and its whole width.
    float Direction = 90;
    float Spread = 360;

    /// Downwards, in units a second squared.
    float Gravity = 0;
    /// The rate at which speed dies away, per second.
    float Drag = 0;

    /// Factors, keyed by the fraction of a particle's life.
    Curve<float> SizeOverLife;
    Curve<float> AlphaOverLife;
    Curve<Color> ColorOverLife;

    /// Starts a round, unless one is running.
    void Play();
    /// Stops emitting. The particles that are out live on.
    void Stop() { emitting = false; }
    void Emit(int count);

    bool IsEmitting() const { return emitting; }
    /// True while it emits or has particles.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    std::size_t ParticleCount() const { return particles.size(); }

    /// How far the round has come.
    float Time() const { return time; }
    void SetTime(float seconds) { time = seconds; }

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;
    bool Touches(const Rect& area, const Affine& toWorld) const override;
    void Draw(DrawList& list, const View& view, const Affine& toWorld) const override;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnLateTick() override;

    static void Describe(Type<ParticleSystem>& type);

private:
    struct Particle
    {
        Vector2 Position;
        Vector2 Velocity;
        float Angle;
        float Spin;
        float Size;
        float Age;
        float Lifetime;
        /// Picks its sprite and its colour.
        std::size_t SpriteChoice;
        std::size_t ColorChoice;
    };

    void Move(float seconds);
    void RunRound(float seconds);

    std::vector<Particle> particles;
    float time = 0;
    /// The part of a particle that the rate has earned and not yet emitted.
    float owed = 0;
    bool emitting = false;
    bool burstIsDue = false;
    bool hasPlayed = false;
};

} // namespace Vessa
