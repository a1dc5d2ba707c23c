/*
 * Holds one table that ties each action to its name and its request method, and registers both the
 * enumerators and the callable methods from it. A request made by name therefore runs the same
 * method as a direct call, and ends in the SetAnimation of the derived class.
 */
#include "game/animals/character_animation.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/animator.hpp"

namespace Verdalis
{
namespace
{

// One row of the table. The name is a view of a string literal, so it stays valid for the whole
// run.
struct NamedAction
{
    Acting Action;
    std::string_view Name;
    // Points to a method of the base class; as that method calls the virtual SetAnimation, the
    // derived class still decides what is played.
    void (CharacterAnimation::*Request)();
};

// A new action needs an enumerator, a request method and a row here. Without the row
// AnimalAnimation would find no name for it and play nothing, though Acting() would report it. The
// rows are walked and not indexed, so their order does not have to match the enum's values.
constexpr NamedAction Actions[] = {
    {Acting::Eat, "Eat", &CharacterAnimation::Eat},
    {Acting::Eat2, "Eat2", &CharacterAnimation::Eat2},
    {Acting::Eat4cat1, "Eat4cat1", &CharacterAnimation::Eat4cat1},
    {Acting::Eat4cat2, "Eat4cat2", &CharacterAnimation::Eat4cat2},
    {Acting::Eat4persian1, "Eat4persian1", &CharacterAnimation::Eat4persian1},
    {Acting::Eat4persian2, "Eat4persian2", &CharacterAnimation::Eat4persian2},
    {Acting::Eat4afghan, "Eat4afghan", &CharacterAnimation::Eat4afghan},
    {Acting::Eat4poodle, "Eat4poodle", &CharacterAnimation::Eat4poodle},
    {Acting::Eat4rott, "Eat4rott", &CharacterAnimation::Eat4rott},
    {Acting::Idle, "Idle", &CharacterAnimation::Idle},
    {Acting::Idle4afghan, "Idle4afghan", &CharacterAnimation::Idle4afghan},
    {Acting::Idle4pitbull, "Idle4pitbull", &CharacterAnimation::Idle4pitbull},
    {Acting::Idle4poodle, "Idle4poodle", &CharacterAnimation::Idle4poodle},
    {Acting::Idle4rott, "Idle4rott", &CharacterAnimation::Idle4rott},
    {Acting::Idle2, "Idle2", &CharacterAnimation::Idle2},
    {Acting::Idle4cat1, "Idle4cat1", &CharacterAnimation::Idle4cat1},
    {Acting::Idle4cat2, "Idle4cat2", &CharacterAnimation::Idle4cat2},
    {Acting::Idle4persian1, "Idle4persian1", &CharacterAnimation::Idle4persian1},
    {Acting::Idle4persian2, "Idle4persian2", &CharacterAnimation::Idle4persian2},
    {Acting::Jump, "Jump", &CharacterAnimation::Jump},
    {Acting::Jump2, "Jump2", &CharacterAnimation::Jump2},
    {Acting::Sleep, "Sleep", &CharacterAnimation::Sleep},
    {Acting::Sleep2, "Sleep2", &CharacterAnimation::Sleep2},
    {Acting::Sleep4cat1, "Sleep4cat1", &CharacterAnimation::Sleep4cat1},
    {Acting::Sleep4cat2, "Sleep4cat2", &CharacterAnimation::Sleep4cat2},
    {Acting::Sleep4persian1, "Sleep4persian1", &CharacterAnimation::Sleep4persian1},
    {Acting::Sleep4persian2, "Sleep4persian2", &CharacterAnimation::Sleep4persian2},
    {Acting::Walk, "Walk", &CharacterAnimation::Walk},
    {Acting::Walk2, "Walk2", &CharacterAnimation::Walk2},
    {Acting::Walk4afghan, "Walk4afghan", &CharacterAnimation::Walk4afghan},
    {Acting::Walk4pitbull, "Walk4pitbull", &CharacterAnimation::Walk4pitbull},
    {Acting::Walk4poodle, "Walk4poodle", &CharacterAnimation::Walk4poodle},
    {Acting::Walk4rott, "Walk4rott", &CharacterAnimation::Walk4rott},
    {Acting::Walk24afghan, "Walk24afghan", &CharacterAnimation::Walk24afghan},
    {Acting::Walk24pitbull, "Walk24pitbull", &CharacterAnimation::Walk24pitbull},
    {Acting::Walk24poodle, "Walk24poodle", &CharacterAnimation::Walk24poodle},
    {Acting::Walk24rott, "Walk24rott", &CharacterAnimation::Walk24rott},
};

} // namespace

// AnimalAnimation reads these names back, in lower case, as animator states, so renaming a row
// also changes the state that is played.
void Describe(Type<Acting>& type)
{
    for (const NamedAction& action : Actions)
        type.Enumerator(action.Name, action.Action);
}

void CharacterAnimation::OnBegin()
{
    Animator = GetComponent<Vessa::Animator>();
    // Comes after the animator is found; the other way round, AnimalAnimation would record Idle
    // without playing it.
    Idle();
}

void CharacterAnimation::Describe(Type<CharacterAnimation>& type)
{
    // Registered apart from the table because it is no action of its own: it leads back to Idle.
    type.Base<Component>().Method("PlayAnimationComplete", &CharacterAnimation::PlayAnimationComplete);
    for (const NamedAction& action : Actions)
        type.Method(action.Name, action.Request);
}

} // namespace Verdalis
