// The style of one element, and the pose that it had when it was first styled. The style tagger adds it.
#pragma once

#include "kernel/components/core_base_behaviour.hpp"
#include "ui/styles/ui_style.hpp"

namespace Quor
{

class StyleManager;

class StyleContext : public CoreBaseBehaviour
{
public:
    /// A copy of the rules that matched at the last tagging; none when none did.
    std::optional<UIStyle> Style;
    std::shared_ptr<Quor::StyleManager> StyleManager;

    /// The position and the scale are local; the rotation is the world's.
    Vector3 InitialPosition;
    Vector3 InitialScale = Vector3::One();
    Quaternion InitialRotation;

    /// Free for animations to use.
    OrderedMap<std::string, Value> Custom;

    /// Has its manager's activator apply its style, or the pseudo-style with that key, to its object.
    void Apply(std::string_view modifier = {});

    void SetCustom(const std::string& key, Value value) { Custom.Set(key, std::move(value)); }
    Value GetCustom(const std::string& key) const;

    /// Throws InvalidCastException for a value of another type.
    template <class Wanted>
    std::optional<Wanted> GetCustom(const std::string& key) const
    {
        const Value value = GetCustom(key);
        return value.IsNull() ? std::nullopt : std::optional<Wanted>(value.As<Wanted>());
    }

    static void Describe(Type<StyleContext>& type);
};

} // namespace Quor
