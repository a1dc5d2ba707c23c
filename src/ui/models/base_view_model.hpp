// The data behind a screen. It marks itself dirty whenever one of the observables that its table lists changes:
//
//     void ScoreModel::Describe(Type<ScoreModel>& type)
//     {
//         type.Base<BaseViewModel>().Field("Score", &ScoreModel::Score);
//     }
#pragma once

#include "engine/core/ordered_map.hpp"
#include "kernel/components/core_base.hpp"
#include "kernel/observables/observable.hpp"

namespace Quor
{

class IClassMember;

class BaseViewModel : public CoreBase
{
public:
    /// Cleared by whoever has processed the model.
    bool IsDirty = false;

    /// Runs the action, if there is one, and marks the model dirty.
    void Change(const std::function<void()>& action);
    void NotifyDirty() { IsDirty = true; }

    /// A copy of each observable's value under its member's name, fields before properties.
    OrderedMap<std::string, Value> ToRaw() const;

    static void Describe(Type<BaseViewModel>& type);

protected:
    /// Starts listening to the observables that the members hold now. An override calls this one first.
    void OnConstructed() override;

private:
    std::vector<std::shared_ptr<const IClassMember>> observables;
};

} // namespace Quor
