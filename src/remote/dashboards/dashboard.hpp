// A page of the web front end: columns of widgets on a grid of twelve. It only names what each widget shows.
#pragma once

#include "remote/dashboards/widget.hpp"

#include <vector>

namespace Quor::Web
{

struct Column
{
    /// Its share of the dashboard's width, in twelfths.
    int Size = FullWidth;
    std::vector<Widget> Widgets;

    Column() = default;
    explicit Column(int size) : Size(size) {}

    Column& AddWidget(Widget widget);

    static void Describe(Type<Column>& type);
};

struct Dashboard
{
    std::string Id;
    std::string Name;
    std::string Icon;
    std::vector<Column> Columns;

    Dashboard& AddColumn(Column column);

    static void Describe(Type<Dashboard>& type);
};

} // namespace Quor::Web
