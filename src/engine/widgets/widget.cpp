/*
 * Makes sure that a widget's object has a RectTransform when the widget is created, and finds it
 * on request.
 */
#include "engine/widgets/widget.hpp"

#include "engine/engine.hpp"

namespace Vessa
{

void Widget::OnCreate()
{
    if (!RectTransform::Of(GetObject()))
        GetObject().AddComponent<RectTransform>();
}

// Looks the transform up at each call and keeps no pointer to it.
RectTransform& Widget::GetRectTransform() const
{
    RectTransform* transform = RectTransform::Of(GetObject());
    if (!transform)
        throw InvalidOperationException("'" + GetObject().Path() + "' has no RectTransform");
    return *transform;
}

void Widget::Describe(Type<Widget>& type)
{
    type.Base<Component>();
}

} // namespace Vessa
