// Mirrors observables, class by class, in the analyzer's value "observables". One per application; main thread only.
#pragma once

#include "kernel/observables/observable.hpp"

namespace Quor
{
class IClassMember;
} // namespace Quor

namespace Quor::Monitors
{

struct ObservableRecord
{
    std::string DeclaringName;
    std::string ObservedType;
    std::string ObservedValue;
    /// The record does not keep it alive. In JSON it is null once it has been destroyed.
    std::weak_ptr<const ObservableBase> Observable;

    /// The record follows the observable's value, without publishing it.
    static std::shared_ptr<ObservableRecord> FromObservable(ObservableBase& obs, std::optional<std::string> name = {});

    /// Takes the observable's present value, and publishes.
    void OnValueChanged();

    static std::string ExtractTypeFromValue(Instance value);
    static std::string ValueToString(Instance value);

    static void Describe(Type<ObservableRecord>& type);
};

struct ObservedObject
{
    std::string Class;
    /// The class that encloses it. Only a registered class can be told from a namespace.
    std::optional<std::string> Owner;
    std::vector<std::shared_ptr<ObservableRecord>> Records;

    static void Describe(Type<ObservedObject>& type);
};

class ObservableMonitor
{
public:
    static ObservableMonitor& Instance();

    const std::vector<ObservedObject>& ObservedObjects() const { return observedObjects; }

    /// Replaces the records of the model's class by these members, each an observable or a pointer to one. Every change
    /// of theirs is published. A failure is logged, and the records made before it stay.
    void InsertModelObservables(Vessa::Instance model,
                                const std::vector<std::shared_ptr<const IClassMember>>& observables);

    /// Records it under the class whose code is at `creator`, unless an equal observable has a record already.
    void InsertObservable(ObservableBase& obs, const std::source_location& creator = std::source_location::current());

    /// Publishes the records, if there is an engine component and the configuration asks for them.
    void OnRecordsDirty() const;

private:
    ObservedObject& ObjectFor(const std::string& className, const std::optional<std::string>& owner);
    bool HasRecordEqualTo(const ObservableBase& obs) const;

    std::vector<ObservedObject> observedObjects;
};

} // namespace Quor::Monitors
