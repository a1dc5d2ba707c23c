// The part of a load of style sheets that happens off the main thread: from files to finished rules. It knows neither
// the scene nor the style manager, so it does not matter which of them ends first.
#pragma once

#include "foundation/promises/promise.hpp"
#include "ui/css/parser.hpp"
#include "ui/styles/ui_style.hpp"

namespace Quor
{

struct ParsedStylesheets
{
    std::vector<UIStyle> Rules;
    /// As written, before those of one selector were folded into one.
    std::size_t WrittenRuleCount = 0;
    std::size_t FileCount = 0;
};

namespace StylesheetReading
{

/// The path of the index of the sheets in a folder.
std::string IndexPath(const std::string& folder);

/// Throws FormatException for an animation that cannot be read.
ParsedStylesheets Parse(const Css::Parser& parser, std::string_view text, std::size_t fileCount);

/// Reads the files of the folder's index all at once, and parses them as one text, in the order of the index. One that
/// cannot be read is logged and left out. Gives none when there is no index. Call it on the main thread.
IPromise<std::optional<ParsedStylesheets>> Read(const Css::Parser& parser, const std::string& folder);

} // namespace StylesheetReading
} // namespace Quor
