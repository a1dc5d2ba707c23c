/*
 * Holds an element's components in a map keyed by the class under which each was added, ticks
 * them, and stores and restores their state. The header's templates turn a class or an id into a
 * key through KeyFor, and Under and Remove then work on that key, where null means no match. Ticks
 * and StoreComponents go through ForEachComponent, which lets components add or remove others
 * while they are visited.
 */
#include "data/elements/base_element.hpp"

#include "engine/engine.hpp"
#include "foundation/scene/transform_utils.hpp"
#include "kernel/injection/instantiation_container.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Quor
{
namespace
{

using Persistence::BaseElementComponentContract;
using Persistence::BaseElementPersistenceContract;
using PersistentComponent = Persistence::IPersistent<BaseElementComponentContract>;

/// One for all the elements of a world, filled when it is first asked for.
struct ElementComponentRegistry : InstantiationContainer<BaseElementComponent>
{
    ElementComponentRegistry() { LoadFromAssembly(false); }
};

/// Also in braces or parentheses. What is no GUID gives the empty one.
Guid ReadGuid(std::string_view text)
{
    // One matching pair of brackets is stripped after trimming; a mixed pair such as "{...)" is
    // left for Parse to judge.
    text = Trim(text);
    if ((text.starts_with('{') && text.ends_with('}')) || (text.starts_with('(') && text.ends_with(')')))
        text = text.substr(1, text.size() - 2);
    return Guid::Parse(text).value_or(Guid{});
}

} // namespace

void BaseElement::OnTick()
{
    ForEachComponent(&BaseElementComponent::Update);
}

void BaseElement::OnFixedTick()
{
    ForEachComponent(&BaseElementComponent::FixedUpdate);
}

void BaseElement::OnLateTick()
{
    ForEachComponent(&BaseElementComponent::LateUpdate);
}

void BaseElement::Describe(Type<BaseElement>& type)
{
    type.Base<CoreBaseBehaviour>();
}

void BaseElement::StoreInto(BaseElementPersistenceContract& state, bool storeTransform) const
{
    state.Guid = Guid.ToString();
    state.Name = Name();
    // Without the flag, the record's Transform is left as it was.
    if (storeTransform)
        state.Transform = Utils::TransformUtils::ToContract(GetTransform());
}

void BaseElement::LoadFrom(const BaseElementPersistenceContract& state, bool setTransform)
{
    GetObject().SetName(state.Name);
    // The transform is applied only if the caller wants it and the record has one.
    if (setTransform && state.Transform)
        Utils::TransformUtils::FromContract(GetTransform(), *state.Transform);
    // Replaces the generated identity even when the stored text cannot be read, in which case the
    // element ends up with the empty GUID.
    Guid = ReadGuid(state.Guid);
}

std::vector<BaseElementComponentContract> BaseElement::StoreComponents() const
{
    std::vector<BaseElementComponentContract> states;
    ForEachComponent(
        [&states](BaseElementComponent& component)
        {
            // Components that are not persistent are passed over, so there may be fewer states
            // than components.
            if (auto* persistent = dynamic_cast<PersistentComponent*>(&component))
                states.push_back(persistent->StoreState());
        });
    return states;
}

void BaseElement::LoadComponents(const std::vector<BaseElementComponentContract>& states) const
{
    // States are matched by id, not by position. One with an empty or unknown id is ignored, and
    // the others go to the first persistent component with that id.
    for (const BaseElementComponentContract& state : states)
    {
        for (const auto& [key, component] : components)
        {
            const auto persistent = std::dynamic_pointer_cast<PersistentComponent>(component);
            if (persistent && !state.Id.empty() && component->Id() == state.Id)
            {
                persistent->LoadState(state);
                // Leaves the map right after LoadState, so no iterator is used again if that call
                // added or removed components.
                break;
            }
        }
    }
}

std::shared_ptr<BaseElementComponent> BaseElement::CreateComponent(const TypeInfo& type)
{
    // The element itself is the only constructor argument, so the class needs a constructor that
    // takes it.
    const Value controller[] = {Ref(this)};
    return Make(type, controller).As<BaseElementComponent>();
}

std::shared_ptr<BaseElementComponent> BaseElement::CreateComponent(std::string_view componentId)
{
    const Value controller[] = {Ref(this)};
    return GetWorld().Get<ElementComponentRegistry>().Instantiate(componentId, controller);
}

void BaseElement::Add(const TypeInfo& key, std::shared_ptr<BaseElementComponent> component)
{
    // The key may be a base class of the component, and uniqueness goes by the key alone. When it
    // is taken, the earlier component stays.
    if (!components.TryAdd(&key, std::move(component)))
        throw ArgumentException(fmt::format("'{}' already has an element component under {}", Name(), key.Name()));
}

void BaseElement::Remove(const TypeInfo* key)
{
    // This copy of the pointer keeps the component alive until the end, even after the map has let
    // go of it. If OnDestroy asks for the same removal again, the key is found in leaving and the
    // call returns, which prevents endless recursion.
    const auto component = Under(key);
    if (!component || std::ranges::count(leaving, key) > 0)
        return;

    // Works as a stack: if OnDestroy removes another component, that call pushes and pops its own
    // key, so the last one is this key again. The component stays in the map, and can be found,
    // until OnDestroy is done.
    leaving.push_back(key);
    Log::Guard([&component] { component->OnDestroy(); });
    leaving.pop_back();
    components.Remove(key);
}

const TypeInfo* BaseElement::KeyFor(const TypeInfo& wanted) const
{
    // An exact key wins over an earlier entry that merely derives from the wanted class; without
    // one, the first match in map order is taken.
    if (components.Contains(&wanted))
        return &wanted;
    const auto found = std::ranges::find_if(components, [&](const auto& entry) { return entry.first->IsA(wanted); });
    return found == components.end() ? nullptr : found->first;
}

const TypeInfo* BaseElement::KeyFor(std::string_view componentName) const
{
    // The comparison respects case, unlike the lookup that makes a component from an id.
    const auto found =
        std::ranges::find_if(components, [&](const auto& entry) { return entry.second->Id() == componentName; });
    return found == components.end() ? nullptr : found->first;
}

std::shared_ptr<BaseElementComponent> BaseElement::Under(const TypeInfo* key) const
{
    // A null key finds nothing, because Add takes its key by reference and so never stores a null
    // one.
    const auto* component = components.Find(key);
    return component ? *component : nullptr;
}

void BaseElement::ForEachComponent(const std::function<void(BaseElementComponent&)>& visit) const
{
    // Walks a copy, so changes to the map cannot upset the loop, and a component that removes
    // itself lives on until its visit ends.
    for (const auto& [key, component] : std::vector(components.begin(), components.end()))
    {
        // Skips what has left the map or been replaced since the copy was made. If A's Update
        // removes B, Under gives null for B's key and B is not visited; a new component under that
        // key differs from B and waits for the next round.
        if (Under(key) == component)
            visit(*component);
    }
}

} // namespace Quor
