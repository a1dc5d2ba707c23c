// Says which class the injector supplies for an interface: `container.Bind<IClock>().To<Sundial>().AsService()`.
// The main thread adds the relations; other threads may be asking for them meanwhile.
#pragma once

#include "engine/types/type.hpp"
#include "foundation/quor.hpp"

#include <atomic>
#include <deque>
#include <mutex>

namespace Quor
{

class DependencyContainer
{
public:
    enum class InstancingType
    {
        Transient,
        Single,
        Service,
    };

    struct DependencyRelation
    {
        std::atomic<const TypeInfo*> FromType = nullptr;
        std::atomic<const TypeInfo*> ResolveToType = nullptr;
        /// A note for readers: whether a class is shared is decided by its InjectableAttribute.
        InstancingType Instancing = InstancingType::Transient;

        DependencyRelation& From(const TypeInfo& type);
        template <class T>
        DependencyRelation& From()
        {
            return From(TypeOf<T>());
        }

        DependencyRelation& To(const TypeInfo& type);
        template <class T>
        DependencyRelation& To()
        {
            return To(TypeOf<T>());
        }

        DependencyRelation& AsTransient() { return As(InstancingType::Transient); }
        DependencyRelation& AsSingle() { return As(InstancingType::Single); }
        DependencyRelation& AsService() { return As(InstancingType::Service); }

    private:
        DependencyRelation& As(InstancingType instancing);
    };

    /// In the order added. Main thread only.
    const std::deque<DependencyRelation>& Relations() const { return relations; }

    DependencyRelation& Bind();
    template <class T>
    DependencyRelation& Bind()
    {
        return Bind().From<T>();
    }

    /// What the first relation from that type leads to, or else the type itself.
    const TypeInfo& GetResolvedFor(const TypeInfo& type) const;

private:
    mutable std::mutex mutex;
    std::deque<DependencyRelation> relations;
};

} // namespace Quor
