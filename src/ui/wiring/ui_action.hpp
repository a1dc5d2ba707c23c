// A step of the screen flow, which a screen takes when an action is dispatched to it or when it is shown.
#pragma once

#include "engine/core/ref.hpp"
#include "foundation/quor.hpp"

namespace Quor
{

class ScreenManager;

class IUIAction
{
public:
    virtual ~IUIAction() = default;

    Ref<Quor::ScreenManager> ScreenManager;

    /// False only when it names no target; a target that is not registered still gives true.
    virtual bool Execute() = 0;

protected:
    explicit IUIAction(Ref<Quor::ScreenManager> screenManager) : ScreenManager(std::move(screenManager)) {}
};

/// Several mappings of a screen may share an id.
struct ActionMapping
{
    std::string Id;
    std::shared_ptr<IUIAction> Action;
};

} // namespace Quor
