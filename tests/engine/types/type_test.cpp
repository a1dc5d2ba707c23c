/*
 * Exercises the type table, the Value container and the JSON serialization built around described
 * types. Small classes state their members in Describe; the tests then reach those members by
 * name, cast them inside a Value, or write them to JSON and read them back. Many checks go through
 * a base or interface pointer, where a lookup that ignored the real class would fail.
 */
#include "engine/core/guid.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/types/serialization.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>

namespace Vessa
{
namespace
{

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

struct Label
{
    std::string Text;
};

struct INamed
{
    virtual ~INamed() = default;
    virtual std::string Title() const = 0;
};

struct Animal
{
    virtual ~Animal() = default;
    int Legs = 4;

    // The result shows both inputs at once: with 2 legs, "x" and 3 give "x6".
    std::string Greet(const std::string& who, int times) const { return who + std::to_string(times * Legs); }

    static void Describe(Type<Animal>& type)
    {
        // The default belongs to the last parameter, so times may be left out and becomes 10,
        // while who must be given.
        type.Attribute(Label{"animal"})
            .Field("Legs", &Animal::Legs, Label{"legs"})
            .Method("Greet", &Animal::Greet, DefaultArguments{{10}});
    }
};

// The interface comes first, so that every cast to Animal has to move the pointer.
struct Duck : INamed, Animal
{
    Duck() = default;
    explicit Duck(int legs) { Legs = legs; }
    std::string Title() const override { return "Duck"; }

    static void Describe(Type<Duck>& type)
    {
        // Passing nullptr as the setter makes Title read-only. The int constructor becomes
        // available to Create next to the one without arguments.
        type.Base<Animal>().Implements<INamed>().Constructor<int>().Property("Title", &Duck::Title, nullptr);
    }
};

// With no description of its own, this class can reach members only through Duck and, beyond it,
// Animal.
struct Duckling : Duck
{
};

TEST(TypeTable, ASubclassReachesTheMembersMethodsAndAttributesOfItsBases)
{
    const TypeInfo& type = TypeOf<Duckling>();
    EXPECT_EQ(type.FullName(), "Vessa.Duckling");
    EXPECT_TRUE(type.IsA<INamed>());
    EXPECT_FALSE(TypeOf<Animal>().IsA(type));
    EXPECT_EQ(type.FindAttribute<Label>()->Text, "animal");
    // Members of the nearer class come first: Title from Duck, then Legs from Animal.
    EXPECT_EQ(type.Members().at(0)->Name, "Title");
    EXPECT_EQ(type.Members().at(1)->Attributes.Find<Label>()->Text, "legs");

    const auto named = type.Create().As<INamed>();
    // The instance is taken through the interface, so setting Legs has to find the whole object
    // first and then its Animal part.
    const Instance instance = Instance::Of(*named);
    type.FindMember("Legs")->SetValue(instance, 2);
    const MethodInfo& greet = *type.FindMethod("Greet");
    EXPECT_EQ(greet.Invoke(instance, std::vector<Value>{"x", 3}), Value("x6"));
    // The 2 legs set above times the default of 10 make 20.
    EXPECT_EQ(greet.Invoke(instance, std::vector<Value>{"x"}), Value("x20"));
    EXPECT_EQ(TypeOf<Duck>().Create(std::vector<Value>{1}).As<Animal>()->Legs, 1);
}

TEST(TypeTable, MisuseThrows)
{
    Duck duck;
    Label stranger;
    const TypeInfo& type = TypeOf<Duck>();
    EXPECT_THROW(type.FindMember("Legs")->SetValue(Instance::Of(duck), "two"), InvalidCastException);
    EXPECT_THROW(type.FindMember("Legs")->GetValue(Instance::Of(stranger)), InvalidCastException);
    EXPECT_THROW(type.FindMember("Title")->SetValue(Instance::Of(duck), "Drake"), InvalidOperationException);
    // No arguments are passed, and who has no default to fall back on.
    EXPECT_THROW(type.FindMethod("Greet")->Invoke(Instance::Of(duck)), ArgumentException);
    EXPECT_THROW(TypeOf<INamed>().Create(), InvalidOperationException);
}

TEST(Value, CastsPointersRefsAndListsButNotNumbers)
{
    // Behind a pointer to its base, a class is known only once it has been registered.
    TypeRegistry().Add<Duck>();
    const auto duck = std::make_shared<Duck>();
    // The Value is given an Animal pointer but must still know the Duck behind it: it casts across
    // to INamed, which Animal does not have, and refuses Duckling.
    const Value held = std::shared_ptr<Animal>(duck);
    EXPECT_EQ(held.As<std::shared_ptr<INamed>>(), duck);
    EXPECT_FALSE(held.TryAs<std::shared_ptr<Duckling>>());
    EXPECT_EQ(held.TypeName(), "Duck");

    Testing::TestWorld world;
    SceneObject& object = world.Scenes().CreateObject("Crate");
    const Value components = std::vector<Ref<Component>>{object.GetTransform()};
    // A list is cast element by element, here from references to components into references to
    // transforms.
    EXPECT_EQ(components.As<std::vector<Ref<Transform>>>().at(0), &object.GetTransform());
    const Value ref = Ref(object);
    EXPECT_FALSE(ref.TryAs<Ref<Transform>>());
    object.DestroyImmediate();
    // The Value keeps a reference and does not hold the object alive, so it turns null with the
    // destruction.
    EXPECT_TRUE(ref.IsNull());

    EXPECT_THROW(Value(1).As<float>(), InvalidCastException);
    EXPECT_THROW(Value().As<int>(), InvalidCastException);
    // An optional takes either the exact type or nothing, whereas a plain int refuses an empty
    // Value.
    EXPECT_EQ(Value(1).As<std::optional<int>>(), 1);
    EXPECT_EQ(Value().As<std::optional<int>>(), std::nullopt);
}

TEST(Value, HasAText)
{
    // UINT64_MAX would come out as -1 if it passed through a signed type, and 0.8f would show
    // stray digits if it were widened to double first. The number 9 names no LogType and is
    // written as it is.
    const std::pair<Value, std::string> cases[] = {
        {{}, ""},
        {true, "True"},
        {-3, "-3"},
        {UINT64_MAX, "18446744073709551615"},
        {0.8f, "0.8"},
        {2.0, "2"},
        {"text", "text"},
        {LogType::Warning, "Warning"},
        {static_cast<LogType>(9), "9"},
        {Label{}, "Vessa.Label"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.ToString(), text);
}

struct Record
{
    std::int8_t Small = 1;
    float Ratio = 0.8f;
    LogType Level = LogType::Log;
    std::optional<std::string> Note;
    std::vector<bool> Flags;
    std::map<int, Vector2> Places;
    std::shared_ptr<Record> Next;
    // JsonIgnore works in both directions: the field is neither written nor changed by reading.
    std::string Secret = "kept";

    static void Describe(Type<Record>& type)
    {
        type.Field("Small", &Record::Small)
            .Field("Ratio", &Record::Ratio)
            .Field("Level", &Record::Level)
            .Field("Note", &Record::Note)
            .Field("Flags", &Record::Flags)
            .Field("Places", &Record::Places)
            .Field("Next", &Record::Next)
            .Field("Secret", &Record::Secret, JsonIgnore{});
    }
};

TEST(Serialization, WritesCompactlyInDeclaredOrderAndReadsItBack)
{
    const Record record{.Flags = {true, false}, .Places = {{-1, {1.5f, 2}}}};
    // Enums are written as numbers by default, map keys become strings, and empty members stay in
    // the text as null.
    const std::string text = R"({"Small":1,"Ratio":0.8,"Level":3,"Note":null,"Flags":[true,false],)"
                             R"("Places":{"-1":{"x":1.5,"y":2.0}},"Next":null})";
    EXPECT_EQ(Serialize(record), text);
    EXPECT_EQ(Serialize(Deserialize<Record>(text)), text);
    EXPECT_THAT(Serialize(record, {.EnumsAsNames = true}), HasSubstr(R"("Level":"Log")"));

    const Guid guid = Guid::NewGuid();
    EXPECT_EQ(Deserialize<Guid>(Serialize(guid)), guid);
}

TEST(Serialization, PlainReadingIsForgivingAndStrictReadingIsNot)
{
    // Each entry is off in its own way: an unknown type name, wrong case, a number as text, text
    // as a number, an unknown member, an ignored one, and a list wrapped with its type, whose 1 is
    // read as true.
    const Record record = Deserialize<Record>(R"({"$type":"X","small":"7","Level":"warning","Note":12,"Other":[],)"
                                              R"("Secret":"stolen","Flags":{"$type":"L","$values":[1]}})");
    EXPECT_EQ(Serialize(record),
              R"({"Small":7,"Ratio":0.8,"Level":2,"Note":"12","Flags":[true],"Places":{},"Next":null})");
    EXPECT_EQ(record.Secret, "kept");

    // Strict reading must refuse each of these alone, so every text carries a single deviation.
    for (const char* text : {R"({"small":7})", R"({"Small":"7"})", R"({"Note":12})", R"({"Flags":[1]})", "null"})
        EXPECT_THROW(Deserialize<Record>(text, {.Strict = true}), FormatException) << text;
}

TEST(Serialization, AnErrorNamesTheMember)
{
    // 128 is one more than an 8-bit signed integer holds, and 1e300 is beyond the range of float.
    // The hundred thousand brackets must be refused for their depth and not exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Next":{"Small":128}})", "Next.Small: cannot read 128"},
        {R"({"Small":1.5})", "Small: "},
        {R"({"Small":null})", "Small: "},
        {R"({"Ratio":1e300})", "Ratio: "},
        {R"({"Level":"Loud"})", "Level: "},
        {R"({"Flags":[true,{}]})", "Flags[1]: "},
        {R"({"Places":{"one":[1,2]}})", "Places.one: "},
        {R"({"Places":{"1":[1]}})", "list of 2 numbers"},
        {"[]", "as Record"},
        {R"({"Small":)", "line 1"},
        {std::string(100'000, '['), "nested"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { Deserialize<Record>(each.first); }, ThrowsMessage<FormatException>(HasSubstr(each.second)));
}

TEST(Serialization, NamesTypesWhereAsked)
{
    const OrderedMap<std::string, Value> values{{"n", 1}, {"list", std::vector<int>{1}}, {"at", Vector2{}}};
    const Json needed = ToJson(Instance::Of(values), {.Annotate = TypeNames::WhereNeeded});
    // The outer map is left unmarked, while the list and the vector inside it carry their types,
    // since a Value does not tell a reader what to expect.
    EXPECT_FALSE(needed.contains("$type"));
    EXPECT_EQ(needed["list"]["$values"], Json::array({1}));
    EXPECT_EQ(WriteJson(needed["at"]), R"({"$type":"Vessa.Vector2","x":0.0,"y":0.0})");
    // With Objects the outer map is marked as well, and the type name comes before its entries.
    EXPECT_EQ(ToJson(Instance::Of(values), {.Annotate = TypeNames::Objects}).begin().key(), "$type");
}

TEST(Serialization, RefusesARecordThatLeadsBackToItself)
{
    const auto loop = std::make_shared<Record>();
    loop->Next = loop;
    EXPECT_THROW(Serialize(loop), InvalidOperationException);
    // The record owns itself through Next. Unless the ring is broken here, its count never reaches
    // zero and it is never freed.
    loop->Next = nullptr;
}

} // namespace
} // namespace Vessa
