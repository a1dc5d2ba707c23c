#include "remote/dashboards/dashboard.hpp"

#include "engine/types/type.hpp"

namespace Quor::Web
{

Column& Column::AddWidget(Widget widget)
{
    Widgets.push_back(std::move(widget));
    return *this;
}

void Column::Describe(Type<Column>& type)
{
    type.Field("Size", &Column::Size).Field("Widgets", &Column::Widgets);
}

Dashboard& Dashboard::AddColumn(Column column)
{
    Columns.push_back(std::move(column));
    return *this;
}

void Dashboard::Describe(Type<Dashboard>& type)
{
    type.Field("Id", &Dashboard::Id)
        .Field("Name", &Dashboard::Name)
        .Field("Icon", &Dashboard::Icon)
        .Field("Columns", &Dashboard::Columns);
}

} // namespace Quor::Web
