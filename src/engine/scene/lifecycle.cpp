/*
 * Moves components through their stages, runs their hooks in execution order, and takes destroyed
 * objects out of the scene before freeing them. A change of activity first sets the flags of whole
 * trees, then refreshes the components it reached. A component that starts running for the first
 * time waits in a queue for OnBegin, and from then on holds a slot in each tick list it wants.
 * Destruction runs the teardown hooks, then moves what is gone to dead lists, which keep the
 * memory valid until FreeDestroyed empties them.
 */
#include "engine/scene/lifecycle.hpp"

#include "engine/core/console.hpp"
#include "engine/scene/scene.hpp"
#include "engine/types/type_info.hpp"

#include <algorithm>

namespace Vessa
{
namespace
{

template <void (Component::*Hook)()>
void TickAll(const std::vector<Component*>& components)
{
    // By index, and only as far as the list went at the start: a tick may make it grow.
    for (std::size_t i = 0, count = components.size(); i < count; ++i)
    {
        if (Component* component = components[i])
            Log::Guard([component] { (component->*Hook)(); });
    }
}

} // namespace

bool Lifecycle::RunsBefore(const Component& left, const Component& right)
{
    return left.executionOrder < right.executionOrder;
}

void Lifecycle::SortByOrder(std::vector<Ref<Component>>& components)
{
    // Empty refs go first, because the comparison dereferences both sides. The sort is stable, so
    // equal orders keep the sequence in which they were collected.
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
    const auto before = [](const Ref<Component>& left, const Ref<Component>& right)
    { return RunsBefore(*left, *right); };
    if (!std::ranges::is_sorted(components, before))
        std::ranges::stable_sort(components, before);
}

void Lifecycle::Call(Component& component, void (Component::*hook)())
{
    const Busy busy(*this);
    Log::Guard([&] { (component.*hook)(); });
}

void Lifecycle::Refresh(Component& component)
{
    using Stage = Component::Stage;
    if (component.stage == Stage::Constructed && component.object->activeInHierarchy)
    {
        // Creating keeps a nested Refresh from calling OnCreate again or activating the component
        // too early. If the hook tears the component down, the stage is TornDown afterwards and
        // must not be set back to Created.
        component.stage = Stage::Creating;
        Call(component, &Component::OnCreate);
        if (component.stage == Stage::Creating)
            component.stage = Stage::Created;
    }
    if (component.stage == Stage::Created)
        SetRunning(component, component.IsActiveAndEnabled());
}

void Lifecycle::SetRunning(Component& component, bool running)
{
    if (std::exchange(component.running, running) == running)
        return;
    // A component that has not begun is queued and gets its tick slots from RunBegins. Switched
    // off and on again before then, it is queued twice; RunBegins skips the second entry because
    // begun is set.
    if (!running)
        LeaveTicks(component);
    else if (component.begun)
        JoinTicks(component);
    else
        beginning.emplace_back(component);
    Call(component, running ? &Component::OnActivate : &Component::OnDeactivate);
}

void Lifecycle::UpdateActivity(SceneObject& object, std::vector<Ref<Component>>& affected)
{
    // A root takes its activity from the role of its scene, so everything in a staging or template
    // scene is inactive.
    const bool active = object.activeSelf && (object.parent ? object.parent->activeInHierarchy
                                                            : object.scene->GetRole() == Scene::Role::Playing);
    // From above, children depend on this flag alone, so an unchanged flag ends the walk for the
    // whole branch.
    if (std::exchange(object.activeInHierarchy, active) == active)
        return;
    for (const auto& component : object.components)
    {
        if (!active)
            component->StopAllRoutines();
        affected.emplace_back(*component);
    }
    for (const auto& child : object.children)
        UpdateActivity(*child, affected);
}

void Lifecycle::Refresh(std::span<const Ref<SceneObject>> trees)
{
    // Every flag is right before the first hook runs, so that a hook sees the whole change.
    std::vector<Ref<Component>> affected;
    for (const Ref<SceneObject>& tree : trees)
    {
        if (tree)
            UpdateActivity(*tree, affected);
    }
    SortByOrder(affected);
    for (const Ref<Component>& component : affected)
    {
        if (component)
            Refresh(*component);
    }
}

void Lifecycle::Refresh(SceneObject& tree)
{
    const Ref<SceneObject> trees[] = {tree};
    Refresh(trees);
}

void Lifecycle::RunBegins()
{
    while (!beginning.empty())
    {
        // Taking the batch out lets OnBegin activate further components: they land in the emptied
        // queue and get their turn in the next round.
        auto batch = std::exchange(beginning, {});
        SortByOrder(batch);
        for (const Ref<Component>& component : batch)
        {
            if (!component || !component->running || component->begun)
                continue;
            // Set before the hook, with the slots joined as well, so that an OnBegin that
            // deactivates its own component finds slots to leave, and a later activation goes
            // straight to JoinTicks.
            component->begun = true;
            JoinTicks(*component);
            Call(*component, &Component::OnBegin);
        }
    }
}

void Lifecycle::JoinTicks(Component& component)
{
    const auto& wanted = *component.type->FindAttribute<Component::WantedTicks>();
    const std::array wants = {wanted.Fixed, wanted.Frame, wanted.Late};
    for (std::size_t tick = 0; tick < ticks.size(); ++tick)
    {
        if (!wants[tick])
            continue;
        TickList& list = ticks[tick];
        // Appending keeps the list sorted as long as no order is below the highest so far: 0, 10,
        // 10 stays sorted, while a 5 after that marks the list for sorting in Tidy.
        if (list.Components.empty() || component.executionOrder >= list.HighestOrder)
            list.HighestOrder = component.executionOrder;
        else
            list.IsSorted = false;
        component.tickSlots[tick] = static_cast<int>(list.Components.size());
        list.Components.push_back(&component);
    }
}

void Lifecycle::LeaveTicks(Component& component)
{
    for (std::size_t tick = 0; tick < ticks.size(); ++tick)
    {
        if (const int slot = std::exchange(component.tickSlots[tick], -1); slot >= 0)
        {
            ticks[tick].Components[static_cast<std::size_t>(slot)] = nullptr;
            ++ticks[tick].Gaps;
        }
    }
}

// Closes the gaps and restores the order before a walk. A sorted list of 100 entries is left alone
// with 25 gaps and rebuilt with 26.
void Lifecycle::Tidy(Tick tick)
{
    const auto index = static_cast<std::size_t>(tick);
    TickList& list = ticks[index];
    // A few gaps cost less to step over than to close.
    if (list.IsSorted && list.Gaps * 4 <= list.Components.size())
        return;

    std::erase(list.Components, nullptr);
    std::ranges::stable_sort(list.Components,
                             [](Component* left, Component* right) { return RunsBefore(*left, *right); });
    // Erasing and sorting both move entries, so each component must learn its new slot, or
    // LeaveTicks would blank another's.
    for (std::size_t slot = 0; slot < list.Components.size(); ++slot)
        list.Components[slot]->tickSlots[index] = static_cast<int>(slot);
    list.Gaps = 0;
    list.IsSorted = true;
}

void Lifecycle::RunTicks(Tick tick)
{
    Tidy(tick);
    const auto& components = ticks[static_cast<std::size_t>(tick)].Components;
    if (tick == Tick::Fixed)
        TickAll<&Component::OnFixedTick>(components);
    else if (tick == Tick::Frame)
        TickAll<&Component::OnTick>(components);
    else
        TickAll<&Component::OnLateTick>(components);
}

void Lifecycle::RunQuitHooks(std::vector<Ref<Component>> components)
{
    SortByOrder(components);
    for (const Ref<Component>& component : components)
    {
        if (component && component->IsCreated())
            Call(*component, &Component::OnQuit);
    }
}

void Lifecycle::TearDown(Component& component)
{
    // The stage is set first, so a hook that destroys the same component again causes no second
    // teardown. One still Constructed never had OnCreate and goes without OnTeardown.
    const Component::Stage stage = std::exchange(component.stage, Component::Stage::TornDown);
    if (stage == Component::Stage::TornDown || stage == Component::Stage::Constructed)
        return;
    SetRunning(component, false);
    Call(component, &Component::OnTeardown);
}

void Lifecycle::DestroyNow(std::span<const Ref<SceneObject>> trees)
{
    // A teardown hook may add to a tree that is going, so look again until nothing is left.
    std::vector<Ref<Component>> remaining;
    const auto collect = [&remaining](SceneObject& object)
    {
        object.dying = true;
        for (const auto& component : object.components)
        {
            if (component->stage != Component::Stage::TornDown)
                remaining.emplace_back(*component);
        }
        return false;
    };
    // Each pass leaves its components TornDown, so the loop ends with the first pass that finds no
    // new one.
    do
    {
        remaining.clear();
        for (const Ref<SceneObject>& tree : trees)
        {
            if (tree)
                tree->Search(Include::Inactive, collect);
        }
        SortByOrder(remaining);
        for (const Ref<Component>& component : remaining)
        {
            if (component)
                TearDown(*component);
        }
    } while (!remaining.empty());

    for (const Ref<SceneObject>& tree : trees)
    {
        if (tree)
            Bury(*tree);
    }
}

void Lifecycle::Bury(SceneObject& tree)
{
    tree.Search(Include::Inactive,
                [](SceneObject& object)
                {
                    object.MarkDestroyed();
                    object.activeInHierarchy = false;
                    for (const auto& component : object.components)
                        component->MarkDestroyed();
                    return false;
                });
    // Splicing moves the list node itself, so the object stays at its address. Siblings() is asked
    // before the parent is cleared.
    deadObjects.splice(deadObjects.end(), tree.Siblings(), tree.place);
    tree.parent = nullptr;
}

void Lifecycle::DestroyNow(Component& component)
{
    if (component.stage == Component::Stage::TornDown)
        return;
    TearDown(component);
    component.MarkDestroyed();

    auto& siblings = component.object->components;
    const auto place = std::ranges::find(siblings, &component, &std::shared_ptr<Component>::get);
    // The shared_ptr moves to the dead list before its emptied place is erased; erasing it
    // directly could free the component while one of its hooks is still on the stack.
    deadComponents.push_back(std::move(*place));
    siblings.erase(place);
}

void Lifecycle::DestroyDoomed()
{
    while (!doomed.empty())
    {
        for (const Ref<Object>& next : std::exchange(doomed, {}))
        {
            if (const auto object = next.As<SceneObject>())
                object->DestroyImmediate();
            else if (const auto component = next.As<Component>())
                component->DestroyImmediate();
        }
    }
}

void Lifecycle::FreeDestroyed()
{
    // Taken out first: a destructor may destroy something more.
    while (!deadComponents.empty() || !deadObjects.empty())
    {
        // Locals die in reverse order, so the components are released before the objects.
        const SiblingList objects = std::exchange(deadObjects, {});
        const auto components = std::exchange(deadComponents, {});
    }
}

} // namespace Vessa
