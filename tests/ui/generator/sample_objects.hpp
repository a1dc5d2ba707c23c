// The objects for which the build generates the bindings of SampleView, and to which a test then binds it.
#pragma once

#include <string_view>

namespace Testing
{

inline constexpr std::string_view SampleViewObjects = R"json([{"Name": "Menu", "Children": [
    {"Name": "Play Button", "Components": {"Image": {}, "Button": {}}},
    {"Name": "Play_Button", "Components": {"Text": {}}},
    {"Name": "Item (1)", "Components": {"RectTransform": {}}, "Children": [{"Name": "Grandchild"}]},
    {"Name": "Styled", "Components": {"QuorButton": {}}},
    {"Name": "Continue", "Components": {"Slider": {}, "Image": {}}},
    {"Name": "3 \"odd\" \\ signs\n", "Components": {"Toggle": {}}},
    {"Name": "Type"}
]}])json";

} // namespace Testing
