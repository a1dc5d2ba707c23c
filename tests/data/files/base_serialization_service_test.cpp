/*
 * Exercises how BaseSerializationService finds data files in the content folder or among the
 * resources and turns them into definitions, lists, properties or values. The same service is
 * reconfigured in the middle of a test, and later reads follow the new source. Loading a
 * definition does not throw on bad input but logs an error, which the tests collect with
 * TakeErrors.
 */
#include "data/files/base_serialization_service.hpp"
#include "tests/data/data_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DataFiles : public testing::Test
{
protected:
    void UseResources() { files->Configure(SerializationConfiguration{"data", DataSource::Resources}); }

    DataWorld world;
    std::shared_ptr<BaseSerializationService> files = Make<BaseSerializationService>();
};

TEST_F(DataFiles, FindsAFileWhereItsSourceSays)
{
    world.AddFile("data/ab.json", "folder");
    // The text starts with the UTF-8 byte order mark, which must not appear in what is read.
    world.AddFile("resources/data/ab.json", "\xEF\xBB\xBFresource");
    // Each spelling leads to ab.json: the extension is taken out wherever it stands, so a.jsonb
    // becomes ab too, and is then added once.
    for (const char* source : {"ab", "ab.json", "ab.json.json", "a.jsonb"})
        EXPECT_EQ(files->ReadJson(source), "folder") << source;
    EXPECT_THROW(files->ReadJson("missing"), IOException);
    EXPECT_EQ(files->GetFullDataPath(), world.Content / "data/data/");

    UseResources();
    EXPECT_EQ(files->ReadJson("ab.json"), "resource");
    // A missing resource is merely absent, whereas a missing file in the folder throws.
    EXPECT_EQ(files->ReadJson("missing"), std::nullopt);
    EXPECT_EQ(files->GetFullDataPath(), world.Saves / "Resources/data");

    // Without a configuration the service goes back to the folder.
    files->Configure(std::nullopt);
    EXPECT_EQ(files->ReadJson("ab"), "folder");
}

TEST_F(DataFiles, ADefinitionThatCannotBeReadIsLoggedAndAbsent)
{
    UseResources();
    world.AddFile("resources/data/good.json", R"({"DataSource": "StreamingAssets", "Unknown": 1})");
    EXPECT_EQ(files->LoadDefinitionFromFile<SerializationConfiguration>("good").value().DataSource,
              DataSource::StreamingAssets);

    world.AddFile("resources/data/empty.json", "");
    // Nesting this deep has to end as a logged error and not exhaust the stack.
    world.AddFile("resources/data/deep.json", std::string(100'000, '['));
    world.AddFile("resources/data/unfit.json", R"({"x": []})");
    for (const char* source : {"empty.json", "deep", "unfit", "missing"})
        EXPECT_EQ(files->LoadDefinitionFromFile<Point>(source), std::nullopt) << source;
    EXPECT_THAT(world.TakeErrors(), ElementsAre("Cannot load definition file <empty.json.json>", HasSubstr("deep.json"),
                                                HasSubstr("unfit.json"), HasSubstr("data/missing")));
    // Asked for as text, a file is not parsed, so one that failed as a Point loads here.
    EXPECT_EQ(files->LoadDefinitionFromFile<std::string>("empty"), "");
    EXPECT_EQ(files->LoadDefinitionFromFile<std::string>("missing"), std::nullopt);
}

TEST_F(DataFiles, AListOutlastsItsInitializersFailure)
{
    world.AddFile("data/points.json", R"([{"x": 1}, {"x": 2}, {"x": 3}])");
    world.AddFile("data/none.json", "[]");
    // Throws at the second point. The first has got its 9 by then; the second and third keep 0,
    // but remain in the list.
    const auto initializer = [](Point& point) { point.Y = point.X == 2 ? throw Exception("two") : 9; };
    EXPECT_THAT(files->LoadDefinitionListFromFile<Point>("points", initializer),
                ElementsAre(Point{1, 9}, Point{2, 0}, Point{3, 0}));
    EXPECT_THAT(files->LoadDefinitionListFromFile<Point>("none"), IsEmpty());
    EXPECT_THAT(files->LoadDefinitionListFromFile<Point>("missing"), IsEmpty());
    // An empty list is no error, while a missing file is logged and gives an empty list as well.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("two"), HasSubstr("missing.json")));
}

TEST_F(DataFiles, PropertiesAreFlatTextsInTheirOrder)
{
    world.AddFile("data/flat.json", R"({"z": "text", "n": 1.5, "b": true, "none": null})");
    // Numbers and booleans become texts, but null stays null.
    EXPECT_EQ(Serialize(files->LoadPropertiesFromFile("flat")), R"({"z":"text","n":"1.5","b":"true","none":null})");
    for (const char* bad : {R"({"a": {}})", "[]", "null", "{"})
    {
        world.AddFile("data/bad.json", bad);
        EXPECT_FALSE(files->LoadPropertiesFromFile("bad")) << bad;
        EXPECT_EQ(world.TakeErrors().size(), 1u);
    }
}

TEST_F(DataFiles, NamesATypeOnlyWhereItIsNotTheDeclaredOne)
{
    EXPECT_EQ(files->SerializeObject(std::vector{Point{}}), R"([{"x":0,"y":0}])");
    // A Value hides the type it holds, so the name is written into the JSON; a vector of Point
    // needs none. Reading without a requested type ignores the name and gives plain Json.
    const std::string json = files->SerializeObject(Value(Point{1, 2}));
    EXPECT_EQ(json, R"({"$type":"Testing.Point","x":1,"y":2})");
    EXPECT_EQ(files->DeserializeObject(json, TypeOf<Point>()).As<Point>(), (Point{1, 2}));
    EXPECT_TRUE(files->DeserializeObject(json).Is<Json>());
}

} // namespace
} // namespace Quor
