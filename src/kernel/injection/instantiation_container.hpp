// An open family of classes picked by id: it finds them among the registered types, keeps one prototype of each, and
// makes new objects of them. Load it before anything looks into it; from then on any thread may.
#pragma once

#include "engine/core/console.hpp"
#include "engine/core/exceptions.hpp"
#include "engine/core/text.hpp"
#include "kernel/components/make.hpp"
#include "kernel/injection/instantiable.hpp"
#include "kernel/reflection/reflection_utils.hpp"

#include <algorithm>

namespace Quor
{

/// Every class of the family is an IInstantiable, and names Family in its table as a base or an interface.
template <class Family>
class InstantiationContainer
{
public:
    /// A repeated id is only warned about.
    static constexpr bool IsStrict = false;

    /// The prototypes, in the order of registration.
    const std::vector<std::shared_ptr<Family>>& Instantiables() const { return instantiables; }

    /// Makes the prototypes afresh. A class that cannot be made is logged and left out.
    bool LoadFromAssembly(bool includeBaseClass)
    {
        instantiables.clear();
        const auto belongs = [&](const TypeInfo& type)
        {
            if constexpr (std::is_abstract_v<Family>)
                return type.IsA<Family>() && !type.IsAbstract();
            else
                return type.IsA<Family>() && (includeBaseClass || type != TypeOf<Family>());
        };
        for (const TypeInfo* type : Utils::ReflectionUtils::GetTypes(belongs))
            AddPrototype(*type);
        return true;
    }

    /// A new object of the first class with that id, ignoring case; null when there is none. The parameters go to a
    /// constructor that the class's table declares.
    std::shared_ptr<Family> Instantiate(std::string_view id, std::span<const Value> instantiationParams = {}) const
    {
        const std::shared_ptr<Family> prototype = GetInstantiable(id);
        return prototype ? Make(*Instance::Of(*prototype).Type, instantiationParams).template As<Family>() : nullptr;
    }

    /// The prototype itself.
    std::shared_ptr<Family> GetInstantiable(std::string_view id) const
    {
        const auto found = std::ranges::find_if(instantiables, [id](const auto& prototype)
                                                { return EqualsIgnoreCase(IdOf(prototype), id); });
        return found == instantiables.end() ? nullptr : *found;
    }

private:
    static std::string IdOf(const std::shared_ptr<Family>& prototype)
    {
        return dynamic_cast<const IInstantiable&>(*prototype).Id();
    }

    void AddPrototype(const TypeInfo& type)
    {
        try
        {
            auto prototype = Make(type).As<Family>();
            const std::string id = IdOf(prototype);
            if (std::ranges::find(instantiables, id, IdOf) != instantiables.end())
                Log::Warning("Instantiatable with the same Id already exists: " + id);
            instantiables.push_back(std::move(prototype));
        }
        catch (...)
        {
            Log::Error("Error creating instantiable: " + ToString(std::current_exception()));
        }
    }

    std::vector<std::shared_ptr<Family>> instantiables;
};

} // namespace Quor
