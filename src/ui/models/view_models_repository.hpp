// The one view model of each class, made when it is first asked for. A shared service; main thread only.
#pragma once

#include "ui/models/base_view_model.hpp"

namespace Quor
{

class ViewModelsRepository : public CoreBase
{
public:
    using Dictionary = OrderedMap<std::string, OrderedMap<std::string, Value>>;

    const OrderedMap<const TypeInfo*, std::shared_ptr<BaseViewModel>>& ViewModels() const { return viewModels; }

    /// No class gives a new plain model that is not kept; a class that is no view model gives null. Throws for one that
    /// has no constructor without arguments.
    std::shared_ptr<BaseViewModel> Get(const TypeInfo* type);

    template <std::derived_from<BaseViewModel> Model>
    std::shared_ptr<Model> Get()
    {
        return std::static_pointer_cast<Model>(Get(&TypeOf<Model>()));
    }

    /// Each model's raw values under the name of its class, the oldest model first.
    Dictionary ToDictionary() const;

private:
    OrderedMap<const TypeInfo*, std::shared_ptr<BaseViewModel>> viewModels;
};

} // namespace Quor
