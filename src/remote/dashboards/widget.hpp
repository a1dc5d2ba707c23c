// One tile of a dashboard, and the shapes of its settings. The front end draws it, from the analyzer's store.
#pragma once

#include "engine/types/value.hpp"
#include "foundation/quor.hpp"

#include <optional>
#include <string>

namespace Quor::Web
{

inline constexpr int FullWidth = 12;

namespace WidgetTypes
{

inline constexpr std::string_view Value = "value";
inline constexpr std::string_view LinearGraph = "linear-graph";
inline constexpr std::string_view Flowchart = "flowchart";
inline constexpr std::string_view Json = "json";
inline constexpr std::string_view Logs = "logs";
inline constexpr std::string_view Capture = "capture";

} // namespace WidgetTypes

struct Widget
{
    /// A new GUID for each one constructed.
    std::string Id;
    std::string WidgetType;
    std::string Title;
    std::optional<std::string> Icon;
    std::optional<std::string> Description;
    /// One of the shapes below.
    Value Props;
    /// Its share of the column's width, in twelfths.
    int Size = FullWidth;

    Widget();
    Widget(std::string_view type, std::string title);

    static void Describe(Type<Widget>& type);
};

/// Names a value of the analyzer, or a channel of the log.
struct KeyProps
{
    std::string Value;

    static void Describe(Type<KeyProps>& type);
};

struct KeyWithUnitProps
{
    std::string Value;
    std::string Suffix;

    static void Describe(Type<KeyWithUnitProps>& type);
};

struct KeyWithClassProps
{
    std::string Value;
    /// A style class for the drawing.
    std::string ExtraClass;

    static void Describe(Type<KeyWithClassProps>& type);
};

struct SeriesGraphProps
{
    std::string Label;
    /// Names a series of the analyzer.
    std::string Metric;
    /// "true" or "false".
    std::string Fill;
    /// Such as "192,75,75".
    std::string Color;
    std::string MaxValue;

    static void Describe(Type<SeriesGraphProps>& type);
};

struct EmptyProps
{
};

} // namespace Quor::Web
