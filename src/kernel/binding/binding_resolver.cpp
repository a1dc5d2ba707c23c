/*
 * Binds a component to its object tree by walking the members and methods that the reflection
 * cache lists for its class. Members are filled by a search of the children, whose results are
 * kept in a NameTable for one pass, so a later pass sees children added since. Methods are
 * connected to buttons by path and called back through reflection at each click. Every member and
 * button has its own Log::Guard, so that the work goes on after an error.
 */
#include "kernel/binding/binding_resolver.hpp"

#include "engine/core/text.hpp"
#include "engine/engine.hpp"
#include "engine/widgets/button.hpp"
#include "kernel/components/core_base_behaviour.hpp"
#include "kernel/reflection/reflection_cache.hpp"
#include "kernel/startup/base_engine.hpp"

#include <fmt/format.h>

namespace Quor
{
namespace
{

using ComponentsByName = std::unordered_map<std::string, Ref<Component>>;

/// What one pass over a component's members has found so far, so that each class is searched for only once.
using NameTable = std::unordered_map<const TypeInfo*, ComponentsByName>;

bool DisplaysBindingIssues()
{
    return BaseEngine::Instance()->Configuration()->Logging.DisplayBindingIssues;
}

/// The last one of that name, ignoring case. Enters every candidate into the table under its exact name.
Ref<Component> SearchChildren(const CoreBaseBehaviour& behaviour, const TypeInfo& type, const std::string& name,
                              NameTable& table)
{
    Ref<Component> found;
    int matches = 0;
    for (const Ref<Component>& candidate : behaviour.GetObject().GetComponentsInChildren(type, Include::Inactive))
    {
        // The table keeps the first candidate of each exact name, whereas the search itself
        // returns the last match. All candidates go in, not just the matches, because later
        // members of this class look theirs up here.
        table[&type].try_emplace(candidate->Name(), candidate);
        if (EqualsIgnoreCase(candidate->Name(), name))
        {
            found = candidate;
            ++matches;
        }
    }
    if (matches > 1)
    {
        Log::Error(fmt::format("You have multiple components with name '{}' in the scene hierarchy of your '{}'. This "
                               "will lead to undefined behaviour.",
                               name, behaviour.Name()));
    }
    return found;
}

void BindMember(CoreBaseBehaviour& behaviour, const IClassMember& member, const BindAttribute& bind, NameTable& table)
{
    const std::string& path = bind.Path.empty() ? behaviour.Name() : bind.Path;
    const TypeInfo& type = member.MemberType();

    Ref<Component> found;
    // A full path is resolved directly and leaves the table alone. Otherwise the first member of a
    // class searches the children and fills the table, and those after it read from the table by
    // exact name.
    if (bind.IsFullyQualifiedPath)
        found = behaviour.GetSubComponentAtPath(type, path);
    else if (!table.contains(&type))
        found = SearchChildren(behaviour, type, path, table);
    else if (table[&type].contains(path))
        found = table[&type][path];
    else
    {
        if (!bind.Optional && DisplaysBindingIssues())
        {
            Log::Warning(fmt::format("Bind Error: {} couldn't be bound to any componentof type {} with the path {}",
                                     member.Name(), type.FullName(), bind.Path));
        }
        // The member keeps the value it had.
        return;
    }

    if (!found && !bind.Optional && DisplaysBindingIssues())
    {
        Log::Warning(fmt::format("Bind Error: {} couldn't be bound to any component of type {} with the path [{}]",
                                 member.Name(), type.FullName(), bind.Path));
    }
    // A path or search that found nothing still comes here and sets the member to a null Ref.
    member.SetValue(Instance::Of(behaviour), found);
    // Hidden only after binding. Other members can still find the child, as the search includes
    // inactive objects.
    if (found && ClassMemberExtensions::GetCustomAttribute<HideAttribute>(member))
        found->GetObject().SetActive(false);
}

void BindButton(CoreBaseBehaviour& behaviour, const CachedAttributableMethod<OnClickAttribute>& handler,
                const std::string& path)
{
    const MethodInfo* method = handler.MethodInfo;
    const Ref<Button> button = behaviour.GetSubComponentAtPath<Button>(path);
    if (!button)
    {
        if (DisplaysBindingIssues())
        {
            Log::Warning(fmt::format("OnClick Error: Method [{}.{}] couldn't be bound to any Button at path [{}]",
                                     behaviour.GetType().Name(), method->Name, path));
        }
        return;
    }

    // The other parameters get their declared defaults when the method is invoked.
    std::vector<Value> arguments;
    // Only a first parameter of exactly this type is filled; with any other, the list stays empty.
    if (!handler.ParameterInfos.empty() && *handler.ParameterInfos.front() == TypeOf<Ref<Button>>())
        arguments.emplace_back(button);

    // The listener stays on the button when the behaviour is gone, so it checks its target at each
    // click. The method is held by a plain pointer, and the reflection data must therefore outlive
    // the button.
    button->Clicked.Add(
        [target = Ref(behaviour), method, arguments = std::move(arguments)]
        {
            if (target)
                method->Invoke(Instance::Of(*target), arguments);
            else
            {
                Log::Error(fmt::format("Clicked on a button that's bound to a null behaviour ({}.{})",
                                       method->DeclaringType->Name(), method->Name));
            }
        });
}

} // namespace

void BindingResolver::BindSceneElements(CoreBaseBehaviour& behaviour, BindStage stage) const
{
    NameTable table;
    for (const auto& entry : reflectionCache->Get(behaviour.GetType()).BindableMembers)
    {
        // Members of the other stage are left for the call with that stage.
        if (entry.Attribute.Stage == stage)
            Log::Guard([&] { BindMember(behaviour, *entry.ClassMember, entry.Attribute, table); });
    }
}

void BindingResolver::BindEvents(CoreBaseBehaviour& behaviour) const
{
    for (const auto& handler : reflectionCache->Get(behaviour.GetType()).OnClickEventMethods)
    {
        // A method with several paths gets a listener on each of the buttons.
        for (const std::string& path : handler.Attribute.Names)
            Log::Guard([&] { BindButton(behaviour, handler, path); });
    }
}

} // namespace Quor
