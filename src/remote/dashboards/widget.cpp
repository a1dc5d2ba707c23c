#include "remote/dashboards/widget.hpp"

#include "engine/core/guid.hpp"
#include "engine/types/type.hpp"

namespace Quor::Web
{

Widget::Widget() : Widget({}, {}) {}

Widget::Widget(std::string_view type, std::string title)
    : Id(Guid::NewGuid().ToString()), WidgetType(type), Title(std::move(title))
{
}

void Widget::Describe(Type<Widget>& type)
{
    type.Field("Id", &Widget::Id)
        .Field("WidgetType", &Widget::WidgetType)
        .Field("Title", &Widget::Title)
        .Field("Icon", &Widget::Icon)
        .Field("Description", &Widget::Description)
        .Field("Props", &Widget::Props)
        .Field("Size", &Widget::Size);
}

void KeyProps::Describe(Type<KeyProps>& type)
{
    type.Field("Value", &KeyProps::Value);
}

void KeyWithUnitProps::Describe(Type<KeyWithUnitProps>& type)
{
    type.Field("Value", &KeyWithUnitProps::Value).Field("Suffix", &KeyWithUnitProps::Suffix);
}

void KeyWithClassProps::Describe(Type<KeyWithClassProps>& type)
{
    type.Field("Value", &KeyWithClassProps::Value).Field("ExtraClass", &KeyWithClassProps::ExtraClass);
}

void SeriesGraphProps::Describe(Type<SeriesGraphProps>& type)
{
    type.Field("Label", &SeriesGraphProps::Label)
        .Field("Metric", &SeriesGraphProps::Metric)
        .Field("Fill", &SeriesGraphProps::Fill)
        .Field("Color", &SeriesGraphProps::Color)
        .Field("MaxValue", &SeriesGraphProps::MaxValue);
}

} // namespace Quor::Web
