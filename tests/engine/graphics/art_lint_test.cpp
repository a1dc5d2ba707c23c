// The rasteriser passes over some SVG features without a word, so that art which looks right in an editor can be wrong
// in the game. This refuses them in every packaged picture.
#include "engine/graphics/bitmap.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/storage/files.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <filesystem>
#include <regex>
#include <set>

namespace Vessa
{
namespace
{

using Names = std::set<std::string_view>;

// Decides by the kind of attribute: paints by their value, gradient positions by their unit, and
// the rest by name. An attribute that is on no list passes, so a newly found gap in the rasteriser
// has to be added to dropped.
bool IsSupported(std::string_view element, std::string_view attribute, const std::string& value)
{
    static const Names dropped = {"class",       "style",         "clip-path",     "mask",
                                  "filter",      "marker-start",  "marker-mid",    "marker-end",
                                  "paint-order", "vector-effect", "mix-blend-mode"};
    static const Names paints = {"fill", "stroke", "stop-color"};
    static const Names gradientPlaces = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};
    // regex_match needs the whole value to fit. Colours with eight digits, names such as teal and
    // rgba() therefore fail, while a url() may only point to an id in the same picture.
    static const std::regex paint(R"(none|#[0-9a-fA-F]{3}|#[0-9a-fA-F]{6}|url\(#[\w-]+\))");

    if (paints.contains(attribute))
        return std::regex_match(value, paint);
    // Of the plain numbers only 0 is allowed, so y2="1" or "0.5" has to be written as a
    // percentage.
    if (element.ends_with("Gradient") && gradientPlaces.contains(attribute))
        return value.ends_with('%') || value == "0";
    return !dropped.contains(attribute);
}

// Adds the faults of the element and then of its descendants. It goes on below an unsupported
// element, so one run lists everything.
void Inspect(const pugi::xml_node& element, std::vector<std::string>& faults)
{
    static const Names elements = {
        "svg",     "g",    "defs",     "title",   "path",           "rect",           "circle",
        "ellipse", "line", "polyline", "polygon", "linearGradient", "radialGradient", "stop"};
    if (!elements.contains(element.name()))
        faults.push_back(fmt::format("<{}>", element.name()));
    for (const pugi::xml_attribute& attribute : element.attributes())
    {
        if (!IsSupported(element.name(), attribute.name(), attribute.value()))
            faults.push_back(fmt::format("{}=\"{}\"", attribute.name(), attribute.value()));
    }
    for (const pugi::xml_node& child : element.children())
    {
        // Text and comments are nodes without an element name and would otherwise be reported as
        // unknown elements.
        if (child.type() == pugi::node_element)
            Inspect(child, faults);
    }
}

std::vector<std::string> FindFaults(const std::string& svg)
{
    pugi::xml_document document;
    document.load_string(svg.c_str());
    std::vector<std::string> faults;
    // A document without a root gives a null node with an empty name. That is on no list, so the
    // result is a fault instead of a pass.
    Inspect(document.document_element(), faults);
    return faults;
}

TEST(ArtLint, KnowsWhatFailsSilently)
{
    // Each snippet must give exactly one fault: none means the check has a hole, two that it also
    // refuses something harmless, such as the svg or defs around it.
    for (const std::string shape : {"<use/>", "<text>a</text>", "<defs><pattern/></defs>", "<g filter='url(#f)'/>",
                                    "<rect class='a b'/>", "<rect fill='#ff000080'/>", "<rect stroke='rgba(0,0,0,1)'/>",
                                    "<stop stop-color='teal'/>", "<linearGradient y2='1'/>"})
        EXPECT_EQ(FindFaults("<svg>" + shape + "</svg>").size(), 1U) << shape;
}

TEST(ArtLint, EveryPackagedPictureIsSound)
{
    // Counted so that a wrong or empty folder fails the test instead of passing it with nothing
    // checked.
    int pictures = 0;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(Files::ExecutableFolder() + "/content/resources"))
    {
        if (file.path().extension() != ".svg")
            continue;
        // Adds the file name to a failure, which would otherwise show only the fault.
        SCOPED_TRACE(file.path());
        ++pictures;
        const std::string svg = Files::Read(file.path());
        EXPECT_THAT(FindFaults(svg), ::testing::IsEmpty());
        // A picture can parse and still draw nothing. At least one pixel other than 0 proves that
        // something was drawn.
        EXPECT_NO_THROW(EXPECT_GT(std::ranges::max(Sprite::Parse(svg)->Rasterize(32, 32).Pixels()), 0U));
    }
    EXPECT_GT(pictures, 0);
}

} // namespace
} // namespace Vessa
