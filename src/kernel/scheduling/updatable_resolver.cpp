/*
 * Takes the updatable members that the reflection cache lists for a component, one list per kind
 * of tick, and registers each with an UpdateRunner. How a member is held decides who owns the
 * updatable and whose end drops it from the runner.
 */
#include "kernel/scheduling/updatable_resolver.hpp"

#include "engine/core/console.hpp"
#include "kernel/components/core_base_behaviour.hpp"
#include "kernel/reflection/reflection_cache.hpp"
#include "kernel/scheduling/update_runner.hpp"

namespace Quor
{
namespace
{

/// A pointer to something that lives as long as an object of the scene, which the runner watches.
template <class Updatable>
std::shared_ptr<Updatable> Borrow(Updatable* updatable)
{
    // The aliasing constructor with an empty owner gives a pointer that counts no references and
    // never deletes, so the owner passed to the runner must be what bounds its use.
    return {std::shared_ptr<void>(), updatable};
}

template <class Updatable>
void Register(UpdateRunner& runner, CoreBaseBehaviour& target, const MemberInfo& member)
{
    const Instance owner = Instance::Of(target);
    const TypeKind kind = member.Type().Kind();
    if (kind == TypeKind::Shared)
        runner.Register(member.GetValue(owner).As<std::shared_ptr<Updatable>>(), target);
    else if (kind == TypeKind::Reference)
    {
        // The component referred to is its own owner here, as it may be destroyed before or after
        // the target.
        const auto component = member.GetValue(owner).As<Ref<Object>>();
        runner.Register(Borrow(component.As<Updatable>().Get()), component);
    }
    else
        runner.Register(Borrow(member.FieldOf(owner).Target().As<Updatable>()), target);
}

template <class Updatable>
void RegisterAll(const std::vector<CachedAttributableMember<UpdatableAttribute>>& members, CoreBaseBehaviour& target,
                 Ref<UpdateRunner>& runner)
{
    for (const auto& member : members)
    {
        Log::Guard(
            [&]
            {
                // The runner comes in by reference, so one made for the first member serves the
                // later ones and the other two kinds as well.
                if (!runner)
                    runner = target.GetObject().AddComponent<UpdateRunner>();
                Register<Updatable>(*runner, target, member.ClassMember->Info());
            });
    }
}

} // namespace

void UpdatableResolver::BindUpdatables(CoreBaseBehaviour& target, Ref<UpdateRunner>& updateRunner) const
{
    const CachedType& type = reflectionCache->Get(target.GetType());
    RegisterAll<IFrameUpdatable>(type.FrameUpdatables, target, updateRunner);
    RegisterAll<IFixedUpdatable>(type.FixedUpdatables, target, updateRunner);
    RegisterAll<ILateUpdatable>(type.LateUpdatables, target, updateRunner);
}

} // namespace Quor
