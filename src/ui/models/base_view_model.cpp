/*
 * When a model is constructed, its described members are searched for observables, and each one
 * found gets a listener that marks the model dirty. The list of members is kept, and ToRaw goes
 * through it again to read the values of that moment.
 */
#include "ui/models/base_view_model.hpp"

#include "kernel/observables/observable_monitor.hpp"
#include "kernel/reflection/class_member.hpp"
#include "kernel/startup/base_engine.hpp"

#include <fmt/format.h>

namespace Quor
{
namespace
{

template <class Member>
void CollectObservables(const TypeInfo& type, std::vector<std::shared_ptr<const IClassMember>>& found)
{
    for (const MemberInfo* info : type.Members())
    {
        // Each pass takes one kind of member: with ClassField the fields, with ClassProperty the
        // others. Members marked NonPublic are left out of both.
        if (info->IsField() != std::same_as<Member, ClassField> || info->Attributes.Has<NonPublic>())
            continue;
        if (auto member = std::make_shared<Member>(*info); member->MemberType().template IsA<ObservableBase>())
            found.push_back(std::move(member));
    }
}

/// Nothing when the member holds no observable.
Instance ObservableIn(Instance model, const IClassMember& member)
{
    return member.Info().IsField() ? member.Info().FieldOf(model).Target() : member.GetValue(model).Held().Target();
}

} // namespace

void BaseViewModel::Change(const std::function<void()>& action)
{
    if (action)
        action();
    // Not reached when the action throws.
    NotifyDirty();
}

OrderedMap<std::string, Value> BaseViewModel::ToRaw() const
{
    OrderedMap<std::string, Value> raw;
    for (const auto& member : observables)
    {
        const Instance observable = ObservableIn(Instance::Of(*this), *member);
        // A member without an observable keeps its key, with an empty Value.
        raw.Set(member->Name(), observable ? observable.Type->FindMember("Value")->GetValue(observable) : Value());
    }
    return raw;
}

void BaseViewModel::Describe(Type<BaseViewModel>& type)
{
    type.Base<CoreBase>();
}

void BaseViewModel::OnConstructed()
{
    const Instance self = Instance::Of(*this);
    // The order of these two passes is the order of the entries in ToRaw.
    CollectObservables<ClassField>(*self.Type, observables);
    CollectObservables<ClassProperty>(*self.Type, observables);

    // An observable that is held by pointer may outlive the model.
    const std::weak_ptr<BaseViewModel> weak = std::static_pointer_cast<BaseViewModel>(shared_from_this());
    for (const auto& member : observables)
    {
        const MemberInfo* value = member->MemberType().FindMember("Value");
        if (value && BaseEngine()->Configuration()->Logging.DisplayUIFlowLogs)
            Log::Message(fmt::format("Found observable {} of type {}", member->Name(), value->Type().Name()));
        // A member that holds nothing yet gets no listener, and none is added when it is filled
        // later, although ToRaw will read it then.
        if (auto* observable = ObservableIn(self, *member).As<ObservableBase>())
        {
            observable->AddEmptyListener(
                [weak]
                {
                    // Once the model is gone the lock gives null, and the change is ignored.
                    if (const auto model = weak.lock())
                        model->NotifyDirty();
                });
        }
    }

    // A plain BaseViewModel, such as the repository makes when no class is given, stays out of the
    // monitor.
    if (*self.Type != TypeOf<BaseViewModel>())
        Monitors::ObservableMonitor::Instance().InsertModelObservables(self, observables);
}

} // namespace Quor
