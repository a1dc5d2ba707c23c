// The actions of an animal's figure, which scripts and the events of its clips ask for by name. It stands beside the
// figure's Animator.
#pragma once

#include "engine/scene/component.hpp"
#include "game/verdalis.hpp"

namespace Vessa
{
class Animator;
}

namespace Verdalis
{

// The values run from 0 to 36 without a gap. AnimalAnimation compares them as integers with the
// registered enumerators, so two actions must not share a value.
enum class Acting
{
    Eat = 0,
    Eat2 = 1,
    Eat4cat1 = 2,
    Eat4cat2 = 3,
    Eat4persian1 = 4,
    Eat4persian2 = 5,
    Eat4afghan = 6,
    Eat4poodle = 7,
    Eat4rott = 8,
    Idle = 9,
    Idle4afghan = 10,
    Idle4pitbull = 11,
    Idle4poodle = 12,
    Idle4rott = 13,
    Idle2 = 14,
    Idle4cat1 = 15,
    Idle4cat2 = 16,
    Idle4persian1 = 17,
    Idle4persian2 = 18,
    Jump = 19,
    Jump2 = 20,
    Sleep = 21,
    Sleep2 = 22,
    Sleep4cat1 = 23,
    Sleep4cat2 = 24,
    Sleep4persian1 = 25,
    Sleep4persian2 = 26,
    Walk = 27,
    Walk2 = 28,
    Walk4afghan = 29,
    Walk4pitbull = 30,
    Walk4poodle = 31,
    Walk4rott = 32,
    Walk24afghan = 33,
    Walk24pitbull = 34,
    Walk24poodle = 35,
    Walk24rott = 36,
};

// A free function, since an enum cannot have a static member as the classes here do.
void Describe(Type<Acting>& type);

// Each named request passes its action to SetAnimation, which a derived class supplies, and
// Acting() reports what that class recorded through SetActing. AnimalWander relies on this: it
// asks for a pastime and waits until Acting() is Idle again.
class CharacterAnimation : public Component
{
public:
    /// The last action asked for.
    Verdalis::Acting Acting() const { return acting; }
    // An override has to call SetActing for the requests it follows, or Acting() keeps the old
    // value and whoever waits on it is misled.
    virtual void SetAnimation(Verdalis::Acting action) = 0;

    /// The event at the end of a clip that is played once.
    void PlayAnimationComplete() { Idle(); }

    // Before "::" the compiler looks for types and namespaces only, so Acting means the enum here
    // although the class has a method of that name. Where the type stands alone, as in the
    // parameter of SetAnimation, it must be written Verdalis::Acting.
    void Eat() { SetAnimation(Acting::Eat); }
    void Eat2() { SetAnimation(Acting::Eat2); }
    void Eat4cat1() { SetAnimation(Acting::Eat4cat1); }
    void Eat4cat2() { SetAnimation(Acting::Eat4cat2); }
    void Eat4persian1() { SetAnimation(Acting::Eat4persian1); }
    void Eat4persian2() { SetAnimation(Acting::Eat4persian2); }
    void Eat4afghan() { SetAnimation(Acting::Eat4afghan); }
    void Eat4poodle() { SetAnimation(Acting::Eat4poodle); }
    void Eat4rott() { SetAnimation(Acting::Eat4rott); }
    // Also the end of an action played once: after Jump, the clip's event calls
    // PlayAnimationComplete, which comes here, and Acting() goes from Jump to Idle.
    void Idle() { SetAnimation(Acting::Idle); }
    void Idle4afghan() { SetAnimation(Acting::Idle4afghan); }
    void Idle4pitbull() { SetAnimation(Acting::Idle4pitbull); }
    void Idle4poodle() { SetAnimation(Acting::Idle4poodle); }
    void Idle4rott() { SetAnimation(Acting::Idle4rott); }
    void Idle2() { SetAnimation(Acting::Idle2); }
    void Idle4cat1() { SetAnimation(Acting::Idle4cat1); }
    void Idle4cat2() { SetAnimation(Acting::Idle4cat2); }
    void Idle4persian1() { SetAnimation(Acting::Idle4persian1); }
    void Idle4persian2() { SetAnimation(Acting::Idle4persian2); }
    void Jump() { SetAnimation(Acting::Jump); }
    void Jump2() { SetAnimation(Acting::Jump2); }
    void Sleep() { SetAnimation(Acting::Sleep); }
    void Sleep2() { SetAnimation(Acting::Sleep2); }
    void Sleep4cat1() { SetAnimation(Acting::Sleep4cat1); }
    void Sleep4cat2() { SetAnimation(Acting::Sleep4cat2); }
    void Sleep4persian1() { SetAnimation(Acting::Sleep4persian1); }
    void Sleep4persian2() { SetAnimation(Acting::Sleep4persian2); }
    // AnimalWander asks for this anew in every frame of a stroll, so SetAnimation must put up with
    // the same action many times in a row.
    void Walk() { SetAnimation(Acting::Walk); }
    void Walk2() { SetAnimation(Acting::Walk2); }
    void Walk4afghan() { SetAnimation(Acting::Walk4afghan); }
    void Walk4pitbull() { SetAnimation(Acting::Walk4pitbull); }
    void Walk4poodle() { SetAnimation(Acting::Walk4poodle); }
    void Walk4rott() { SetAnimation(Acting::Walk4rott); }
    void Walk24afghan() { SetAnimation(Acting::Walk24afghan); }
    void Walk24pitbull() { SetAnimation(Acting::Walk24pitbull); }
    void Walk24poodle() { SetAnimation(Acting::Walk24poodle); }
    void Walk24rott() { SetAnimation(Acting::Walk24rott); }

    // A derived class that overrides this must call it, or Animator stays empty.
    void OnBegin() override;

    static void Describe(Type<CharacterAnimation>& type);

protected:
    void SetActing(Verdalis::Acting action) { acting = action; }

    /// While it is set, no request is followed.
    bool IsDead = false;
    // Empty until OnBegin, and afterwards too if the object has no animator, so check it before
    // use.
    Ref<Vessa::Animator> Animator;

private:
    // Idle from the start, so Acting() has a meaningful answer even before OnBegin.
    Verdalis::Acting acting = Acting::Idle;
};

} // namespace Verdalis
