#include "engine/core/guid.hpp"
#include "tests/remote/http/serving_world.hpp"

#include <gmock/gmock.h>

namespace Quor::Web
{
namespace
{

using Testing::ServingWorld;

constexpr std::string_view ListCommand = "/api/web.dashboard.list";
constexpr std::string_view Scene = R"([{"Name": "Web", "Components": {"DashboardManager": {}}}])";

TEST(DashboardManagerThreads, TheListLastsAsLongAsTheComponent)
{
    ServingWorld world;
    EXPECT_EQ(world.Ask(ListCommand).Body, "Command not found");

    world.LoadWithKernel(Scene);
    const std::string first = world.Ask(ListCommand).Body;
    EXPECT_EQ(world.Ask(ListCommand).Body, first);

    world.LoadWithKernel(Scene);
    const std::string second = world.Ask(ListCommand).Body;
    EXPECT_NE(second, first);
    EXPECT_EQ(second.size(), first.size());
}

TEST(DashboardManagerThreads, WritesWhatTheFrontEndReads)
{
    ServingWorld world;
    world.LoadWithKernel(Scene);
    Json list = ParseJson(world.Ask(ListCommand).Body);

    std::vector<std::string> ids;
    for (Json& dashboard : list)
    {
        ids.push_back(dashboard["Id"]);
        for (Json& column : dashboard["Columns"])
        {
            for (Json& widget : column["Widgets"])
            {
                EXPECT_TRUE(Guid::Parse(widget["Id"].get<std::string>()));
                widget.erase("Id");
            }
        }
    }
    ASSERT_THAT(ids, ::testing::ElementsAre("main-dashboard", "ui-flow", "di", "live", "monitoring"));

    EXPECT_EQ(list[0]["Columns"][1]["Widgets"][0], ParseJson(R"(
        {"WidgetType": "linear-graph", "Title": "FPS", "Icon": null, "Description": null, "Props":
         {"Label": "FPS", "Metric": "fps", "Fill": "false", "Color": "192,75,75", "MaxValue": "600"}, "Size": 12})"));
    EXPECT_EQ(list[3], ParseJson(R"({"Id": "live", "Name": "Live", "Icon": "nc-layers-3", "Columns": [
        {"Size": 10, "Widgets": [{"WidgetType": "capture", "Title": "Application capture", "Icon": "nc-layers-3",
                                  "Description": null, "Props": {}, "Size": 12}]},
        {"Size": 2, "Widgets": [{"WidgetType": "value", "Title": "Frame rate", "Icon": "nc-watch-time",
                                 "Description": null, "Props": {"Value": "fps", "Suffix": ""}, "Size": 12}]}]})"));
}

} // namespace
} // namespace Quor::Web
