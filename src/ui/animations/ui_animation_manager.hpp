// The shared service that hands out UI animations by name.
#pragma once

#include "kernel/components/core_base.hpp"
#include "ui/animations/ui_animation.hpp"

namespace Quor
{

class UIAnimationManager : public CoreBase
{
public:
    /// In the order of registration.
    UIAnimation::List Animations;

    /// Replaces the animations by new ones, from each registered subclass of UIAnimation.
    void RegisterAnimations();

    /// The first of exactly that name, or null.
    std::shared_ptr<UIAnimation> Get(std::string_view name) const;

protected:
    void OnConstructed() override { RegisterAnimations(); }
};

} // namespace Quor
