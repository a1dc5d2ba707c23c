#include "ui/styles/ui_style.hpp"

#include <algorithm>

namespace Quor
{
namespace
{

template <class T>
void Override(std::optional<T>& value, const std::optional<T>& other)
{
    if (other)
        value = other;
}

} // namespace

UIStyle& UIStyle::Append(const UIStyle& other)
{
    if (&other == this)
        return Append(Clone());

    Override(Color, other.Color);
    Override(BackgroundColor, other.BackgroundColor);
    Override(FontSize, other.FontSize);
    Override(FontWeight, other.FontWeight);
    Override(TriggerDelay, other.TriggerDelay);
    Animations.insert(Animations.end(), other.Animations.begin(), other.Animations.end());
    for (const auto& [key, pseudoStyle] : other.PseudoStyles)
        PseudoStyles[key].Append(pseudoStyle);
    return *this;
}

UIStyle UIStyle::Clone() const
{
    UIStyle copy;
    copy.Append(*this);
    return copy;
}

const UIStyle* UIStyle::GetPseudoStyle(std::string_view modifier) const
{
    return modifier.empty() ? this : PseudoStyles.Find(std::string(modifier));
}

float UIStyle::GetAnimationLength() const
{
    float length = 0;
    for (const UIAnimationStyle& animation : Animations)
        length = std::max(length, animation.Delay + animation.Duration);
    return length;
}

} // namespace Quor
