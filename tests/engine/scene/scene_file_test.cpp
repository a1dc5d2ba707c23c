/*
 * Loads scene objects from JSON text and checks the outcome: references that are resolved,
 * templates that are placed and overridden, copies, and the wording of errors. Lever is the
 * component that most of the data sets up; its OnCreate records what its twin held at that moment,
 * so that a later check can tell whether the data was complete before the hook ran. LeverMap turns
 * an import into a further object. The fixture gives every test a fresh world holding a manual and
 * a gate template, and results are read back by object path.
 */
#include "engine/scene/scene_importer.hpp"
#include "engine/storage/resources.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Vessa
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// This is neither a component nor an asset but nested data, so a copied Lever needs a Wiring of
// its own, with Lamps that point into the copy.
struct Wiring
{
    int Id = 0;
    std::vector<Ref<SceneObject>> Lamps;

    static void Describe(Type<Wiring>& type) { type.Field("Id", &Wiring::Id).Field("Lamps", &Wiring::Lamps); }
};

struct Lever : Component
{
    int Force = 0;
    Ref<Lever> Twin;
    Ref<SceneObject> Spawns;
    std::shared_ptr<Wiring> Wires;
    std::shared_ptr<TextAsset> Manual;
    // Describe leaves this out, so JSON cannot set it. It is -1 until OnCreate has run; 0 also
    // results when there is no Twin.
    int TwinForceAtCreation = -1;

    void OnCreate() override { TwinForceAtCreation = Twin ? Twin->Force : 0; }

    static void Describe(Type<Lever>& type)
    {
        type.Base<Component>()
            .Field("Force", &Lever::Force)
            .Field("Twin", &Lever::Twin)
            .Field("Spawns", &Lever::Spawns)
            .Field("Wires", &Lever::Wires)
            .Field("Manual", &Lever::Manual);
    }
};

struct LeverMap : SceneImporter
{
    std::string Twin;

    // The Origin given here replaces the name of the loaded file in error messages, which is why a
    // bad Twin is reported against map.tmx below.
    Json Import(World&) override
    {
        return Json::array({{{"Origin", "map.tmx"}, {"Components", {{"Lever", {{"Twin", Twin}}}}}}});
    }

    static void Describe(Type<LeverMap>& type) { type.Base<SceneImporter>().Field("Twin", &LeverMap::Twin); }
};

struct SceneFiles : ::testing::Test
{
    SceneFiles()
    {
        Game.AddFile("resources/Manual.txt", "Pull.");
        // Paths start at the object that holds them: "Spare" is a child, ".." the parent and "."
        // the object itself, while "/Spare" starts at the root of the template. Gate and Spare end
        // up as each other's Twin.
        Game.AddFile("resources/Prefabs/Gate.json", R"({
            "Tag": "Gate",
            "Components": {"Lever": {"Force": 1, "Twin": "Spare", "Spawns": "@prefabs/gate", "Manual": "manual",
                                     "Wires": {"Id": 5, "Lamps": ["/Spare", "."]}}},
            "Children": [{"Name": "Spare", "Components": {"Lever": {"Force": 2, "Twin": ".."}}}]})");
    }

    // The path must lead to an object with a Lever, since neither result is checked before it is
    // dereferenced.
    Lever& LeverOf(const char* path) { return *Game.Scenes().Find(path)->GetComponent<Lever>(); }

    Testing::TestWorld Game{{.Types = [](TypeRegistry& types) { types.Add<Lever, LeverMap>(); }}};
};

TEST_F(SceneFiles, EveryReferenceAndFieldIsSetBeforeTheFirstHook)
{
    // Three Levers point at C, by path or by Id, although C comes last in the text. Links can
    // therefore be set only once all the objects exist, including the imported one.
    Game.LoadObjects(R"([{"Name": "A", "Components": {"Lever": {"Twin": "/B/C"}, "Lever#2": {"Twin": "#deep"}}},
                         {"Name": "Map", "Import": {"Type": "LeverMap", "Twin": "#deep"}},
                         {"Name": "B", "Children": [{"Name": "C", "Id": "deep", "Components": {"Lever": {"Force": 9}}}]}])");
    std::vector<int> seen;
    for (const Ref<Lever>& lever : Game.Scenes().FindComponents<Lever>())
        seen.push_back(lever->TwinForceAtCreation);
    // C has Force 9, which its three admirers saw in OnCreate. C itself has no Twin and records 0.
    EXPECT_THAT(seen, ElementsAre(9, 9, 9, 0));
}

TEST_F(SceneFiles, APlacedTemplateTakesOverridesAndLeavesTheTemplateAlone)
{
    Game.LoadObjects(R"([{"Name": "North", "Template": "Prefabs/Gate", "Components": {"Lever": {"Wires": {"Id": 6}}},
                          "Overrides": {"Spare": {"Components": {"Lever": {"Force": 3}}}}},
                         {"Template": "Prefabs/Gate"}])");
    const Lever& north = LeverOf("North");
    // A Lever given beside Template changes the template's Lever field by field and adds no second
    // one. Wires is merged likewise: Id turns from 5 into 6 while both Lamps stay.
    EXPECT_EQ(north.GetObject().GetComponents<Lever>().size(), 1U);
    EXPECT_TRUE(north.CompareTag("Gate"));
    // Spare has Force 2 in the template and 3 through Overrides, which must be applied before
    // OnCreate reads it.
    EXPECT_EQ(north.TwinForceAtCreation, 3);
    EXPECT_EQ(north.Wires->Id, 6);
    EXPECT_EQ(north.Wires->Lamps.size(), 2U);
    // The second gate was placed after the first one's overrides, and still gets the template's
    // own 2 and 5.
    EXPECT_EQ(LeverOf("Gate").TwinForceAtCreation, 2);
    EXPECT_EQ(LeverOf("Gate").Wires->Id, 5);
}

TEST_F(SceneFiles, ACopyPointsIntoItselfAndSharesWhatLiesOutside)
{
    const Ref<Lever> original = Game.Scenes().LoadTemplate("Prefabs/Gate")->GetComponent<Lever>();
    // A loaded template is only a pattern: its hooks have not run, and a search of the scene does
    // not find it even when inactive objects are included.
    EXPECT_FALSE(original->IsCreated());
    EXPECT_FALSE(Game.Scenes().FindComponent<Lever>(Include::Inactive));

    const Ref<Lever> first = Game.Scenes().Instantiate(*original, Vector3(3, 4));
    SceneObject& outside = Game.Scenes().CreateObject("Outside");
    // Spawns led to the template before. Now it leads to an object outside the gate, so the next
    // copy has to keep it as it is while Twin and Lamps move to the copy's own objects.
    first->Spawns = outside;
    const Ref<Lever> copy = Game.Scenes().Instantiate(*first, &outside);

    EXPECT_EQ(copy->Twin->GetObject().Path(), "Outside/Gate/Spare");
    EXPECT_EQ(copy->Twin->Twin, copy);
    EXPECT_THAT(copy->Wires->Lamps, ElementsAre(&copy->Twin->GetObject(), &copy->GetObject()));
    // Had the copy shared the Wiring through its pointer, redirecting the copy's Lamps would have
    // changed these too. Manual, being an asset, is shared on purpose.
    EXPECT_EQ(first->Wires->Lamps[1], &first->GetObject());
    EXPECT_EQ(copy->Spawns, &outside);
    EXPECT_EQ(copy->Manual, original->Manual);
    EXPECT_EQ(copy->GetTransform().Position(), Vector3(3, 4));
    EXPECT_EQ(copy->TwinForceAtCreation, 2);
}

TEST_F(SceneFiles, AMistakeNamesTheFileAndTheObjectAndLeavesTheSceneAsItWas)
{
    // The first file names an unknown layer, the second places itself among its own children and
    // the third is based on itself. The last two would never end if they were followed blindly.
    Game.AddFile("resources/Broken.json", R"({"Children": [{"Name": "Bolt", "Layer": "Attic"}]})");
    Game.AddFile("resources/Nest.json", R"({"Children": [{"Template": "Nest"}]})");
    Game.AddFile("resources/Loop.json", R"({"Template": "Loop"})");
    const Ref<SceneObject> old = Game.Scenes().CreateObject("Old");

    // Each first text is spliced into object B, a child of A, and each second text must occur in
    // the message. "../../.." climbs three levels although B is only two deep, and the Id "a" is
    // already taken by A.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Components": {"Laver": {}})", R"(Test.json: object "A/B": Components: there is no component "Laver")"},
        {R"("Components": {"LeverMap": {}})", "is no component"},
        {R"("Components": {"Lever": {"Farce": 1}})",
         R"(Test.json: object "A/B": Lever: Farce: Lever has no such field)"},
        {R"("Components": {"Lever": {"Force": "much"}})", R"("A/B": Lever: Force: cannot read "much")"},
        {R"("Components": {"Lever": {"Twin": "../C"}})", R"("A/B": Lever: Twin: "../C" leads to no object)"},
        {R"("Components": {"Lever": {"Twin": "../../.."}})", "leads to no object"},
        {R"("Components": {"Lever": {"Twin": ".."}})", R"("A" has no Lever)"},
        {R"("Components": {"Lever": {"Manual": "Novel"}})", R"(there is no TextAsset "Novel")"},
        {R"("Components": [])", R"("A/B": Components: expected a JSON object)"},
        {R"("Positon": [1, 2])", R"("A/B": Positon)"},
        {R"("Id": "a")", R"("a" is used twice)"},
        {R"("Template": "Gate")", R"(the template of "B": there is no template "Gate")"},
        {R"("Template": "Broken")", R"(Broken.json: object "Broken/Bolt": Layer)"},
        {R"("Template": "Nest")", "inside itself"},
        {R"("Template": "Loop")", "made from itself"},
        {R"("Template": "Prefabs/Gate", "Overrides": {"Spar": {}})", R"(there is no "Spar")"},
        {R"("Import": {"Type": "LeverMap", "Twin": "#b"})", R"(map.tmx: object "A/B/Object")"},
        {R"("Children": [3])", "expected a JSON object"},
        {R"("Tag": )", "Test.json: parse error at line 1"},
    };
    for (const auto& each : cases)
    {
        const std::string objects = R"([{"Name": "A", "Id": "a", "Children": [{"Name": "B", )" + each.first + "}]}]";
        EXPECT_THAT([&] { Game.LoadObjects(objects); }, ThrowsMessage<ContentException>(HasSubstr(each.second)));
    }
    // The reference would be empty if one of the failed loads had cleared the scene before finding
    // its mistake.
    EXPECT_TRUE(old);
    // The template already failed as part of a scene above. Asking for it again must fail too, and
    // not hand out a half-read one.
    EXPECT_THROW(Game.Scenes().LoadTemplate("Broken"), ContentException);
}

} // namespace
} // namespace Vessa
