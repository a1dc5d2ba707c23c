#include "remote/dashboards/dashboard_manager.hpp"

#include "engine/engine.hpp"

namespace Quor::Web
{
namespace
{

constexpr const char* LayersIcon = "nc-layers-3";
constexpr const char* VectorIcon = "nc-vector";
constexpr const char* WatchIcon = "nc-watch-time";

Widget Tile(std::string_view type, std::string title, std::optional<std::string> icon, Value props,
            int size = FullWidth)
{
    Widget widget(type, std::move(title));
    widget.Icon = std::move(icon);
    widget.Props = std::move(props);
    widget.Size = size;
    return widget;
}

Widget Graph(std::string title, SeriesGraphProps props)
{
    return Tile(WidgetTypes::LinearGraph, std::move(title), std::nullopt, std::move(props));
}

Widget FrameRate(int size)
{
    return Tile(WidgetTypes::Value, "Frame rate", WatchIcon, KeyWithUnitProps{"fps", ""}, size);
}

Dashboard MainDashboard()
{
    Column status(6);
    status.AddWidget(Tile(WidgetTypes::Value, "Version", "nc-tag-content", KeyProps{"version"}, 4))
        .AddWidget(Tile(WidgetTypes::Value, "Running time", WatchIcon, KeyWithUnitProps{"vessa_time", "s"}, 4))
        .AddWidget(FrameRate(4))
        .AddWidget(Tile(WidgetTypes::Logs, "Logs", VectorIcon, KeyProps{"vessa"}));

    Column graphs(6);
    graphs.AddWidget(Graph("FPS", {"FPS", "fps", "false", "192,75,75", "600"}))
        .AddWidget(Graph("GC Memory", {"Managed memory", "memory", "true", "75,192,75", "200"}))
        .AddWidget(Graph("Injections count", {"Injections count", "injections_count", "true", "75,75,192", "200"}));

    return Dashboard{"main-dashboard", "Main Dashboard", "nc-spaceship"}.AddColumn(status).AddColumn(graphs);
}

Dashboard FlowDashboard()
{
    const Widget chart = Tile(WidgetTypes::Flowchart, "UI Flow", VectorIcon, KeyProps{"ui_flow_graph"});
    const Widget models = Tile(WidgetTypes::Json, "View Models", VectorIcon, KeyProps{"ui_flow_models"});
    return Dashboard{"ui-flow", "UI Flow", VectorIcon}
        .AddColumn(Column(9).AddWidget(chart))
        .AddColumn(Column(3).AddWidget(models));
}

Dashboard InjectionDashboard()
{
    const Widget chart =
        Tile(WidgetTypes::Flowchart, "Dependency graph", LayersIcon, KeyWithClassProps{"di_graph", "mermaid-zoomable"});
    const Widget count = Tile(WidgetTypes::Value, "Injections count", LayersIcon, KeyProps{"di_amount"});
    const Widget time = Tile(WidgetTypes::Value, "Injection time", WatchIcon, KeyWithUnitProps{"di_time", "s"});
    return Dashboard{"di", "Dependency Injection", LayersIcon}
        .AddColumn(Column(10).AddWidget(chart))
        .AddColumn(Column(2).AddWidget(count).AddWidget(time));
}

Dashboard LiveDashboard()
{
    const Widget picture = Tile(WidgetTypes::Capture, "Application capture", LayersIcon, EmptyProps{});
    return Dashboard{"live", "Live", LayersIcon}
        .AddColumn(Column(10).AddWidget(picture))
        .AddColumn(Column(2).AddWidget(FrameRate(FullWidth)));
}

Dashboard MonitoringDashboard()
{
    Column monitors;
    monitors.AddWidget(Tile(WidgetTypes::Json, "Observable monitor", LayersIcon, KeyProps{"observables"}, 6))
        .AddWidget(Tile(WidgetTypes::Json, "Pub/Sub monitor", "nc-bullet-list-67", KeyProps{"pubsubs"}, 6));
    return Dashboard{"monitoring", "Monitoring", LayersIcon}.AddColumn(monitors);
}

} // namespace

void DashboardManager::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    RegisterDefaultDashboard();
    RegisterCommand(
        "web.dashboard.list", [this] { return Dashboards; }, "web", "Retrieves the list of dashboards");
}

void DashboardManager::RegisterDefaultDashboard()
{
    Dashboards.insert(Dashboards.end(),
                      {MainDashboard(), FlowDashboard(), InjectionDashboard(), LiveDashboard(), MonitoringDashboard()});
}

void DashboardManager::Describe(Type<DashboardManager>& type)
{
    type.Base<CoreBaseBehaviour>();
}

} // namespace Quor::Web
