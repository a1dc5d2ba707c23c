// A scene component that carries plain behaviour objects, one under each class, and passes its ticks on to them.
#pragma once

#include "data/elements/base_element_component.hpp"
#include "engine/core/guid.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Quor
{

class BaseElement : public CoreBaseBehaviour
{
public:
    using ComponentMap = OrderedMap<const TypeInfo*, std::shared_ptr<BaseElementComponent>>;

    /// A copy of an element gets one of its own.
    Vessa::Guid Guid = Vessa::Guid::NewGuid();

    /// By the class under which each was added, which need not be its own.
    const ComponentMap& Components() const { return components; }

    // Each addition throws ArgumentException when there is a component under that class already.

    /// Makes one with its constructor that takes the element.
    template <std::derived_from<BaseElementComponent> Key>
    std::shared_ptr<Key> AddElementComponent()
    {
        return AddElementComponent<Key>(std::dynamic_pointer_cast<Key>(CreateComponent(TypeOf<Key>())));
    }

    /// Makes one of the registered class with that id, ignoring case. Null when there is none, or it is no Key.
    template <std::derived_from<BaseElementComponent> Key = BaseElementComponent>
    std::shared_ptr<Key> AddElementComponent(std::string_view componentId)
    {
        return AddElementComponent<Key>(std::dynamic_pointer_cast<Key>(CreateComponent(componentId)));
    }

    /// Null adds nothing.
    template <std::derived_from<BaseElementComponent> Key>
    std::shared_ptr<Key> AddElementComponent(std::shared_ptr<Key> component)
    {
        if (component)
            Add(TypeOf<Key>(), component);
        return component;
    }

    /// The one under that class, or else the first under a class that derives from it or implements it.
    template <class Wanted>
    std::shared_ptr<Wanted> GetElementComponent() const
    {
        return std::dynamic_pointer_cast<Wanted>(Under(KeyFor(TypeOf<Wanted>())));
    }

    /// The first whose id is exactly that name.
    template <class Wanted>
    std::shared_ptr<Wanted> GetElementComponent(std::string_view componentName) const
    {
        return std::dynamic_pointer_cast<Wanted>(Under(KeyFor(componentName)));
    }

    /// Under exactly that class.
    template <class Key>
    bool HasElementComponent() const
    {
        return components.Contains(&TypeOf<Key>());
    }
    bool HasElementComponent(std::string_view componentName) const { return KeyFor(componentName) != nullptr; }

    /// The one under that class, or else the first under a class that derives from it. An interface removes nothing.
    template <class Key>
    void RemoveElementComponent()
    {
        if constexpr (std::derived_from<Key, BaseElementComponent>)
            Remove(KeyFor(TypeOf<Key>()));
    }
    void RemoveElementComponent(std::string_view componentName) { Remove(KeyFor(componentName)); }

    // A component that is added during a tick waits for the next one; one that is removed is passed over.
    void OnTick() override;
    void OnFixedTick() override;
    void OnLateTick() override;

    static void Describe(Type<BaseElement>& type);

protected:
    // What a PersistentBaseElement does, whatever its record.
    void StoreInto(Persistence::BaseElementPersistenceContract& state, bool storeTransform) const;
    void LoadFrom(const Persistence::BaseElementPersistenceContract& state, bool setTransform);
    std::vector<Persistence::BaseElementComponentContract> StoreComponents() const;
    void LoadComponents(const std::vector<Persistence::BaseElementComponentContract>& states) const;

private:
    std::shared_ptr<BaseElementComponent> CreateComponent(const TypeInfo& type);
    std::shared_ptr<BaseElementComponent> CreateComponent(std::string_view componentId);
    void Add(const TypeInfo& key, std::shared_ptr<BaseElementComponent> component);
    void Remove(const TypeInfo* key);
    const TypeInfo* KeyFor(const TypeInfo& wanted) const;
    const TypeInfo* KeyFor(std::string_view componentName) const;
    std::shared_ptr<BaseElementComponent> Under(const TypeInfo* key) const;
    void ForEachComponent(const std::function<void(BaseElementComponent&)>& visit) const;

    ComponentMap components;
    /// The keys of the components whose OnDestroy is running, which may ask for their own removal again.
    std::vector<const TypeInfo*> leaving;
};

} // namespace Quor
