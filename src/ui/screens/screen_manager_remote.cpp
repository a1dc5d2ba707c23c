// What the screen manager offers to the dashboard: its three commands and its flowchart.
#include "kernel/diagnostics/analyzer_service.hpp"
#include "kernel/facade/vessa_service.hpp"
#include "kernel/startup/base_engine.hpp"
#include "kernel/startup/core_engine.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/wiring/ui_actions.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quor
{
namespace
{

constexpr std::size_t TypicalFlowchartLength = 500;

// Turns {"id": "Lobby"} into Lobby, and throws if the entry is missing or not a string. It is
// called inside the queued step, so the exception arises on the main thread and not in the command
// itself.
std::string IdIn(const Value& parameter)
{
    const Json dictionary = parameter.ToJson();
    if (!dictionary.contains("id") || !dictionary["id"].is_string())
        throw ArgumentException("The command needs a dictionary with the name of a class under \"id\"");
    return dictionary["id"].get<std::string>();
}

// For Home and remote.showScreen this writes: click Home remote.showScreen "Show Home screen";
void WriteClick(std::string& chart, const std::string& name, std::string_view callback)
{
    fmt::format_to(std::back_inserter(chart), "click {0} {1} \"Show {0} screen\";", name, callback);
}

// Draws a dotted arrow for each timeout, labelled with its seconds, and a solid one for each
// mapped action that shows a screen, labelled with the action's id. Other kinds of action, and
// those without a target screen, add nothing.
void WriteEdges(std::string& chart, const CoreBaseScreen& screen)
{
    const auto out = std::back_inserter(chart);
    const std::string& name = screen.GetType().Name();
    for (const auto& action : screen.ScheduledActions)
    {
        if (const auto* timeout = dynamic_cast<const TimeoutUIAction*>(action.get()); timeout && timeout->Screen)
            fmt::format_to(out, "{}-. fa:fa-clock-o<br/>{}s .->{};", name, timeout->Duration, timeout->Screen->Name());
    }
    for (const auto& [id, action] : screen.ActionMappings)
    {
        if (const auto* show = dynamic_cast<const ShowScreenUIAction*>(action.get()); show && show->Screen)
            fmt::format_to(out, "{}-- fa:fa-hand-pointer-o<br/>{} --->{};", name, id, show->Screen->Name());
    }
}

} // namespace

std::string ScreenManager::GenerateFlowchart()
{
    // The member is reused so that its capacity survives from one chart to the next. The
    // assignment below drops the previous text, and the inserter stays valid across it because it
    // refers to the string and not to a position in it.
    std::string& chart = flowchartBuilder;
    chart.reserve(TypicalFlowchartLength);
    const auto out = std::back_inserter(chart);
    const auto markOf = [this](const TypeInfo* type)
    { return ActiveScreen && ActiveScreen->GetType() == *type ? ":::uiFlowActive" : ""; };

    chart = "graph TD;subgraph Panels;";
    for (const auto& [type, panel] : Panels)
    {
        // Doubled braces print as single ones, so an open panel Shop becomes
        // Shop{{Shop}}:::uiPanelOpen; and a closed one ends in :::uiPanel; instead. Both names
        // must match the class definitions at the end of the chart.
        fmt::format_to(out, "{0}{{{{{0}}}}}:::uiPanel{1};", type->Name(), panel && panel->IsScreenActive ? "Open" : "");
        WriteClick(chart, type->Name(), "remote.openPanel");
    }

    chart += "end;subgraph Master Screens;";
    for (const auto& [type, master] : MasterScreens)
        fmt::format_to(out, "{0}{1}[[{0}]];", type->Name(), markOf(type));
    chart += "end;";

    for (const auto& [type, screen] : Screens)
    {
        // Masters and panels have their nodes from the loops above, so only plain screens get one
        // here. The arrows are still written for all three kinds.
        if (!MasterScreens.Contains(type) && !Panels.Contains(type))
        {
            fmt::format_to(out, "{}{};", type->Name(), markOf(type));
            WriteClick(chart, type->Name(), "remote.showScreen");
        }
        if (screen)
            WriteEdges(chart, *screen);
    }

    chart += "classDef uiFlowActive fill:Salmon;classDef uiPanel fill:LemonChiffon;"
             "classDef uiPanelOpen fill:LightGreen;";
    return chart;
}

void ScreenManager::PublishFlowchart()
{
    // Checked first, so that no chart is built while the analyzer is off.
    if (const Ref<CoreEngine> engine = Engine(); engine && BaseEngine()->Configuration()->Analyzer.Enabled)
        engine->Analyzer->SetValue("ui_flow_graph", GenerateFlowchart());
}

void ScreenManager::RegisterCommands()
{
    RegisterFlowCommand("ui.flow.screen.show", &ScreenManager::ShowByName);
    RegisterFlowCommand("ui.flow.panel.open", &ScreenManager::TogglePanel);

    // The models change on the main thread without a lock, so that is also where they are read.
    constexpr bool OnMainThread = true;
    RegisterCommand(
        "ui_flow_models", [this] { return ViewModels->ToDictionary(); }, {}, {}, OnMainThread);
}

void ScreenManager::RegisterFlowCommand(std::string id, void (ScreenManager::*step)(const std::string&))
{
    // The command runs on the thread that asks for it, and so does nothing but queue the step.
    RegisterCommand(std::move(id),
                    [queue = BaseEngine()->Vessa()->Queue(), manager = Ref(this), step](const Value& parameter)
                    {
                        // The parameter is copied, since the step runs after the command has
                        // returned. The manager is checked only then, because it may have gone in
                        // the meantime.
                        queue->RunOnMainThread(
                            [manager, step, parameter]
                            {
                                if (manager)
                                    (*manager.*step)(IdIn(parameter));
                            });
                    });
}

// Closes the panel if it is open and opens it if not. A name that matches no panel does nothing.
void ScreenManager::TogglePanel(const std::string& typeName)
{
    const Ref<CoreBasePanel> panel = GetPanel(typeName);
    if (panel && panel->IsScreenActive)
        ClosePanel(&panel->GetType());
    else if (panel)
        OpenPanel(typeName);
}

} // namespace Quor
