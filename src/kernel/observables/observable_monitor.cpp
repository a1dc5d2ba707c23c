/*
 * Keeps a list of records, grouped by class and enclosing class, and publishes the whole list as
 * indented JSON. Records enter by two paths: a single observable enrols itself when it is
 * constructed, and the members of a model are inserted together. A record holds its observable
 * weakly, and the listener on the observable holds the record weakly, so neither keeps the other
 * alive. A change in a model's member is published at once, while a change in a single observable
 * only refreshes the record's text, which goes out with the next publication.
 */
#include "kernel/observables/observable_monitor.hpp"

#include "engine/engine.hpp"
#include "engine/types/serialization.hpp"
#include "kernel/diagnostics/analyzer_service.hpp"
#include "kernel/reflection/class_member.hpp"
#include "kernel/reflection/reflection_utils.hpp"
#include "kernel/startup/base_engine.hpp"
#include "kernel/startup/core_engine.hpp"

#include <algorithm>

namespace Quor::Monitors
{
namespace
{

constexpr std::string_view UnnamedMember = "nyi";

/// The registered class whose name ends a scope such as "void Quor::Shop" or "Quor.Shop".
std::optional<std::string> ClassEnding(std::string_view scope)
{
    // Without a separator, find_last_of gives npos, and npos + 1 wraps to 0, so the whole scope is
    // taken as the name.
    const std::string name(scope.substr(scope.find_last_of(":. ") + 1));
    return Utils::ReflectionUtils::GetType(name) ? std::optional(name) : std::nullopt;
}

// Cuts the qualified name before the first place of `ownPart` and looks up the class that ends the
// rest. "Quor.Shop.Cart." with ".Cart." leaves "Quor.Shop", so the result is "Shop" if that class
// is registered and nothing if it is not.
std::optional<std::string> EnclosingClass(std::string_view qualifiedName, const std::string& ownPart)
{
    const std::size_t place = qualifiedName.find(ownPart);
    return place == std::string_view::npos ? std::nullopt : ClassEnding(qualifiedName.substr(0, place));
}

/// `fetched` keeps what a property has returned, which may be the only hold on the observable.
ObservableBase& ObservableIn(Instance model, const IClassMember& member, Value& fetched)
{
    const MemberInfo& info = member.Info();
    // A field is read in place inside the model. What a property returns must be stored in
    // `fetched`, because the reference returned here may point into it.
    if (!info.IsField())
        fetched = info.GetValue(model);
    const Instance place = (info.IsField() ? info.FieldOf(model) : fetched.Held()).Target();
    auto* observable = place ? place.As<ObservableBase>() : nullptr;
    if (!observable)
        throw NullReferenceException(model.Type->Name() + "." + member.Name() + " holds no observable");
    return *observable;
}

std::shared_ptr<ObservableRecord> NewRecord(const ObservableBase& observable, std::string name)
{
    return std::make_shared<ObservableRecord>(ObservableRecord{
        .DeclaringName = std::move(name),
        .ObservedType = ObservableRecord::ExtractTypeFromValue(observable.Held()),
        .ObservedValue = ObservableRecord::ValueToString(observable.Held()),
        .Observable = observable.Watch(),
    });
}

/// Tells whether there was still an observable to read.
bool Refresh(ObservableRecord& record)
{
    // The observable's own pointer has a deleter that does nothing, so this lock shows that the
    // observable exists but does not prolong its life.
    const auto observable = record.Observable.lock();
    if (observable)
        record.ObservedValue = ObservableRecord::ValueToString(observable->Held());
    return observable != nullptr;
}

template <class Reaction>
void Follow(ObservableBase& observable, std::weak_ptr<ObservableRecord> record, Reaction react)
{
    observable.AddEmptyListener(
        [record = std::move(record), react]
        {
            // The listener can outlast its record: inserting a model's class again clears the old
            // records, while their observables still carry these listeners, which then do nothing.
            if (const auto current = record.lock())
                std::invoke(react, *current);
        });
}

} // namespace

std::shared_ptr<ObservableRecord> ObservableRecord::FromObservable(ObservableBase& obs, std::optional<std::string> name)
{
    // An observable does not know the member that holds it, so one that enrols itself is listed
    // under the placeholder.
    auto record = NewRecord(obs, std::move(name).value_or(std::string(UnnamedMember)));
    Follow(obs, record, Refresh);
    return record;
}

void ObservableRecord::OnValueChanged()
{
    // On the notice of destruction this is false, because LeaveMonitor() has run before the
    // listeners, and so nothing is published then.
    if (Refresh(*this))
        ObservableMonitor::Instance().OnRecordsDirty();
}

std::string ObservableRecord::ExtractTypeFromValue(Instance value)
{
    const Instance target = value ? value.Target() : value;
    if (!target)
        return "null";
    if (target.Type->Kind() != TypeKind::Float)
        return target.Type->Name();
    // A float gives "Float", a double "Double", and whatever else is of this kind "Decimal".
    return *target.Type == TypeOf<float>() ? "Float" : *target.Type == TypeOf<double>() ? "Double" : "Decimal";
}

std::string ObservableRecord::ValueToString(Instance value)
{
    return value && value.Target() ? Vessa::ToString(value.Target()) : "null";
}

void ObservableRecord::Describe(Type<ObservableRecord>& type)
{
    // The observable's text stands for it: its value may be anything, even something that has no JSON.
    const auto text = [](const ObservableRecord& record)
    {
        const auto observable = record.Observable.lock();
        return observable ? std::optional(observable->ToString()) : std::nullopt;
    };
    type.Field("DeclaringName", &ObservableRecord::DeclaringName)
        .Field("ObservedType", &ObservableRecord::ObservedType)
        .Field("ObservedValue", &ObservableRecord::ObservedValue)
        .Property("Observable", text, nullptr);
}

void ObservedObject::Describe(Type<ObservedObject>& type)
{
    type.Field("Class", &ObservedObject::Class)
        .Field("Owner", &ObservedObject::Owner)
        .Field("Records", &ObservedObject::Records);
}

ObservableMonitor& ObservableMonitor::Instance()
{
    return World::Current().Get<ObservableMonitor>();
}

void ObservableMonitor::InsertModelObservables(Vessa::Instance model,
                                               const std::vector<std::shared_ptr<const IClassMember>>& observables)
{
    Log::Guard(
        [&]
        {
            const std::string& className = model.Type->Name();
            // The dots on both sides let only a whole part of the name match, so ".Cart." is not
            // found in "Quor.CartModel.".
            const auto owner = EnclosingClass(model.Type->FullName() + ".", "." + className + ".");
            ObjectFor(className, owner).Records.clear();
            for (const auto& member : observables)
            {
                // Must live until the record is made and the listener attached, since the record
                // itself has only a weak hold on the observable.
                Value fetched;
                ObservableBase& observable = ObservableIn(model, *member, fetched);
                const auto record = NewRecord(observable, member->Name());
                Follow(observable, record, &ObservableRecord::OnValueChanged);

                // Looked up again: a getter that makes its observable adds to the list, and so may move it.
                ObjectFor(className, owner).Records.push_back(record);
            }
            OnRecordsDirty();
        });
}

void ObservableMonitor::InsertObservable(ObservableBase& obs, const std::source_location& creator)
{
    Log::Guard(
        [&]
        {
            if (HasRecordEqualTo(obs))
                return;
            const std::string className = Utils::ReflectionUtils::GetCallingClassName(creator);
            const bool isModel =
                className.find("model") != std::string::npos || className.find("Model") != std::string::npos;
            // With the class name "CartModel", the function name
            // "Quor::Shop::CartModel::CartModel()" is cut to "Quor::Shop", which gives the owner
            // "Shop" if that class is registered.
            const auto owner =
                isModel ? EnclosingClass(creator.function_name(), "::" + className + "::") : std::nullopt;

            // The monitor outlasts every scene, and would otherwise grow with each.
            auto& records = ObjectFor(className, owner).Records;
            // Drops the expired records of this class only.
            std::erase_if(records, [](const auto& record) { return record->Observable.expired(); });
            records.push_back(ObservableRecord::FromObservable(obs));
            OnRecordsDirty();
        });
}

// Compares type and present value, not identity: an Observable<int> made with 0 counts as recorded
// while a live recorded one holds 0. Expired records do not match.
bool ObservableMonitor::HasRecordEqualTo(const ObservableBase& obs) const
{
    const auto holdsEqual = [&](const std::shared_ptr<ObservableRecord>& record)
    {
        const auto recorded = record->Observable.lock();
        return recorded && recorded->Equals(obs);
    };
    return std::ranges::any_of(observedObjects, [&](const ObservedObject& object)
                               { return std::ranges::any_of(object.Records, holdsEqual); });
}

// Class and owner together are the key, and having no owner is a key of its own. The reference
// points into the vector, so a later call that adds an entry can invalidate it.
ObservedObject& ObservableMonitor::ObjectFor(const std::string& className, const std::optional<std::string>& owner)
{
    const auto found = std::ranges::find_if(observedObjects, [&](const ObservedObject& object)
                                            { return object.Class == className && object.Owner == owner; });
    return found != observedObjects.end() ? *found : observedObjects.emplace_back(ObservedObject{className, owner});
}

void ObservableMonitor::OnRecordsDirty() const
{
    const auto configuration = BaseEngine::Instance()->Configuration();
    const Ref<CoreEngine> engine = CoreEngine::Instance();
    // Tested before serializing, because each publication writes out the whole list again.
    if (configuration->Analyzer.Enabled && configuration->Analyzer.MonitorObservables && engine && engine->Analyzer)
        engine->Analyzer->SetValue("observables", Serialize(observedObjects, {.Indented = true}));
}

} // namespace Quor::Monitors
