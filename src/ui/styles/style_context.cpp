#include "ui/styles/style_context.hpp"

#include "ui/styles/style_manager.hpp"

namespace Quor
{

void StyleContext::Apply(std::string_view modifier)
{
    if (StyleManager)
        StyleManager->StyleActivator->ApplyStyle(GetObject(), Style, *this, modifier);
}

Value StyleContext::GetCustom(const std::string& key) const
{
    const Value* value = Custom.Find(key);
    return value ? *value : Value();
}

void StyleContext::Describe(Type<StyleContext>& type)
{
    // A copy of a styled element keeps the resting pose, even when it is made in the middle of an animation.
    type.Base<CoreBaseBehaviour>()
        .Field("InitialPosition", &StyleContext::InitialPosition)
        .Field("InitialScale", &StyleContext::InitialScale)
        .Field("InitialRotation", &StyleContext::InitialRotation);
}

} // namespace Quor
