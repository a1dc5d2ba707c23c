// The base of the animations that style rules play by name. One object serves every element.
//
// A subclass is found when its type is registered and it has a `static UIAnimation::List Register()`, which gives its
// instances, each with a name of its own.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/types/type.hpp"
#include "ui/styles/ui_animation_style.hpp"

namespace Quor
{

class StyleContext;

class UIAnimation
{
public:
    using List = std::vector<std::shared_ptr<UIAnimation>>;
    using Completion = std::function<void(Component&)>;

    /// On each subclass that has a usable Register.
    struct Registration
    {
        List (*Register)() = nullptr;
    };

    UIAnimation() = default;
    explicit UIAnimation(std::string name) : Name(std::move(name)) {}
    virtual ~UIAnimation() = default;

    std::string Name;

    /// Puts the target where the animation starts. Animate follows at once.
    virtual void Prepare(Component& /*target*/, const UIAnimationStyle& /*animationStyle*/, StyleContext& /*context*/)
    {
    }
    virtual void Animate(Component& /*target*/, const UIAnimationStyle& /*animationStyle*/, StyleContext& /*context*/,
                         const Completion& /*onComplete*/)
    {
    }
    virtual void Configure(std::span<const Value> /*parameters*/) {}

    static void Describe(Type<UIAnimation>& type) { type.Field("Name", &UIAnimation::Name); }

    template <class Subclass>
    static void DescribeSubclass([[maybe_unused]] Type<Subclass>& type)
    {
        if constexpr (requires { Registration{&Subclass::Register}; })
            type.Attribute(Registration{&Subclass::Register});
    }

protected:
    /// That parameter of the entry: none when it is left out, and 0 when it is not a number.
    static std::optional<float> NumberParameter(const UIAnimationStyle& animationStyle, std::size_t index);
};

} // namespace Quor
