// The transitions of the screens and panels that have none of their own. Without one they come and go at once.
#pragma once

#include "ui/transitions/transition.hpp"

namespace Quor
{

struct ScreenManagerConfiguration
{
    std::shared_ptr<Transition> DefaultScreenInTransition;
    std::shared_ptr<Transition> DefaultScreenOutTransition;
    std::shared_ptr<Transition> DefaultPanelInTransition;
    std::shared_ptr<Transition> DefaultPanelOutTransition;

    /// The one with which every manager of the current world starts.
    static std::shared_ptr<ScreenManagerConfiguration> Default();
};

} // namespace Quor
