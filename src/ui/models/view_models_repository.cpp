/*
 * Makes view models on demand and keeps them by their class, so that later requests share one
 * instance.
 */
#include "ui/models/view_models_repository.hpp"

namespace Quor
{

std::shared_ptr<BaseViewModel> ViewModelsRepository::Get(const TypeInfo* type)
{
    if (!type)
        return Make<BaseViewModel>();
    if (const auto* stored = viewModels.Find(type))
        return *stored;

    auto model = Make(*type).As<BaseViewModel>();
    // Null is not stored, so a class that is no view model is made anew at each request.
    if (model)
        viewModels.Set(type, model);
    return model;
}

ViewModelsRepository::Dictionary ViewModelsRepository::ToDictionary() const
{
    Dictionary dictionary;
    for (const auto& [type, model] : viewModels)
        dictionary.Set(type->Name(), model->ToRaw());
    return dictionary;
}

} // namespace Quor
