/*
 * Checks what reflection reports about described classes, from the cache that collects a type's
 * annotated members, methods and updatables to the helpers that search types, wrap members, name a
 * caller and find a component. Classes state their members and attributes in Describe, and the
 * tests compare the lists built from that. Animal, Dog and Puppy form the shared hierarchy, in
 * which an override can take over attributes from its base. NamesOf flattens cache entries to
 * "Type.Member", so a test sees both their order and the declaring class.
 */
#include "engine/graphics/collider.hpp"
#include "kernel/reflection/accessor.hpp"
#include "kernel/reflection/object_method_utils.hpp"
#include "kernel/reflection/reflection_utils.hpp"
#include "kernel/scheduling/updatable.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs, testing::StartsWith;
using namespace Utils::ReflectionUtils;
using Testing::KernelWorld;

struct IPet
{
    virtual ~IPet() = default;
};

struct Animal
{
    virtual ~Animal() = default;

    int Secret = 0;
    int Legs = 4;
    virtual int Age() const { return 1; }
    virtual void Speak() {}
    void Eat() {}
    void EatMuch(int) {}

    static void Describe(Type<Animal>& type)
    {
        // NonPublic hides Secret from reflection's public view although the C++ member is public.
        // Eat is described twice under one name, to give an overload of which the first entry,
        // Bowl, is the one that counts.
        type.Attribute(ServiceAttribute{.FromScene = true})
            .Field("Secret", &Animal::Secret, InjectAttribute{}, NonPublic{})
            .Field("Legs", &Animal::Legs, InjectAttribute{})
            .Property("Age", &Animal::Age, nullptr, InjectAttribute{"Calendar"})
            .Method("Speak", &Animal::Speak, OnClickAttribute{{"Mouth"}})
            .Method("Eat", &Animal::Eat, OnClickAttribute{{"Bowl"}})
            .Method("Eat", &Animal::EatMuch, OnClickAttribute{{"Trough"}});
    }
};

struct Dog : Animal, IPet
{
    int Tricks = 0;
    int Age() const override { return 7; }
    void Speak() override {}

    static void Describe(Type<Dog>& type)
    {
        // Age and Speak are described again without attributes, so what the cache finds on them
        // has to come from Animal.
        type.Base<Animal>()
            .Implements<IPet>()
            .Field("Tricks", &Dog::Tricks, InjectAttribute{}, NonPublic{})
            .Property("Age", &Dog::Age, nullptr)
            .Method("Speak", &Dog::Speak);
    }
};

// Adds no description, yet is expected to count as an Animal, as an IPet and as annotated with
// ServiceAttribute.
struct Puppy : Dog
{
};

template <class Entries>
std::vector<std::string> NamesOf(const Entries& entries)
{
    std::vector<std::string> names;
    for (const auto& entry : entries)
    {
        if constexpr (requires { entry.ClassMember; })
            names.push_back(entry.ClassMember->Info().DeclaringType->Name() + "." + entry.ClassMember->Name());
        else
            names.push_back(entry.MethodInfo->DeclaringType->Name() + "." + entry.MethodInfo->Name);
    }
    return names;
}

TEST(ReflectionCache, BuildsOneRecordForEachClass)
{
    ReflectionCache cache;
    // Whichever call runs first is the miss, and the other gets the same record as a hit.
    EXPECT_EQ(&cache.Get(TypeOf<Dog>()), &cache.Get(TypeOf<Dog>()));
    EXPECT_EQ(cache.Hits, 1);
    EXPECT_EQ(cache.Misses, 1);
}

TEST(ReflectionCache, ListsPropertiesFirstAndWhatABaseKeepsToItselfLast)
{
    ReflectionCache cache;
    const auto& members = cache.Get(TypeOf<Dog>()).InjectableMembers;

    // Properties come before fields, and within them the class before its base. Animal.Secret is
    // last because it is the base's non-public member, while Dog's own non-public Tricks keeps its
    // place before Animal.Legs.
    EXPECT_THAT(NamesOf(members), ElementsAre("Dog.Age", "Animal.Age", "Dog.Tricks", "Animal.Legs", "Animal.Secret"));
    EXPECT_EQ(members[0].Attribute.ObjectName, "Calendar");
    // With false the base is not searched, which shows that Calendar was inherited from
    // Animal.Age.
    EXPECT_FALSE(members[0].ClassMember->IsDefined(typeid(InjectAttribute), false));
    EXPECT_EQ(members[0].ClassMember->Category(), "property");
    EXPECT_EQ(members[2].ClassMember->Category(), "field");
}

TEST(ReflectionCache, AnOverrideInheritsItsDeclarationAndOnlyTheFirstOverloadCounts)
{
    ReflectionCache cache;
    const auto& methods = cache.Get(TypeOf<Dog>()).OnClickEventMethods;

    EXPECT_THAT(NamesOf(methods), ElementsAre("Dog.Speak", "Animal.Speak", "Animal.Eat"));
    EXPECT_THAT(methods.back().Attribute.Names, ElementsAre("Bowl"));
}

struct Pendulum : IFrameUpdatable, ILateUpdatable
{
    void Update() override {}
    void LateUpdate() override {}

    static void Describe(Type<Pendulum>& type) { type.Implements<IFrameUpdatable>().Implements<ILateUpdatable>(); }
};

struct Clockwork
{
    // The pointers stay null: sorting goes by the declared type, not by an object.
    std::shared_ptr<Pendulum> Swing;
    std::shared_ptr<IUpdatable> Everything;
    std::shared_ptr<IFrameUpdatable> Bare;

    static void Describe(Type<Clockwork>& type)
    {
        type.Field("Swing", &Clockwork::Swing, UpdatableAttribute{})
            .Field("Everything", &Clockwork::Everything, UpdatableAttribute{})
            .Field("Bare", &Clockwork::Bare, UpdatableAttribute{});
    }
};

TEST(ReflectionCache, SplitsUpdatablesByTheInterfacesTheirTypeExtends)
{
    KernelWorld world({.Configure = [](auto& configuration) { configuration.Logging.DisplayUpdatableLogs = true; }});
    const CachedType& record = world.Kernel()->ReflectionCache()->Get(TypeOf<Clockwork>());

    // Swing's type extends two interfaces and lands in two lists, and Everything lands in three.
    // Bare, declared as the plain interface itself, lands in none and is reported.
    EXPECT_THAT(NamesOf(record.FrameUpdatables), ElementsAre("Clockwork.Swing", "Clockwork.Everything"));
    EXPECT_THAT(NamesOf(record.FixedUpdatables), ElementsAre("Clockwork.Everything"));
    EXPECT_THAT(NamesOf(record.LateUpdatables), ElementsAre("Clockwork.Swing", "Clockwork.Everything"));
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre(StartsWith("Type [Cached] Clockwork contains propery or field Bare which has an")));
}

TEST(ReflectionUtils, AnswersForTheRegisteredClasses)
{
    const Testing::TestWorld world({.Types = [](TypeRegistry& types) { types.Add<Puppy, Animal, Dog>(); }});

    // Results come in the order of registration, Puppy before Dog, without Animal itself.
    EXPECT_THAT(GetDerivedFrom<Animal>(), ElementsAre(&TypeOf<Puppy>(), &TypeOf<Dog>()));
    // An interface yields no derived types here, although Implements says yes for Puppy.
    EXPECT_THAT(GetDerivedFrom<IPet>(), IsEmpty());
    EXPECT_TRUE(Implements<IPet>(TypeOf<Puppy>()));
    EXPECT_FALSE(Implements<IPet>(TypeOf<Animal>()));
    EXPECT_THAT(GetAnnotatedTypes<ServiceAttribute>(), SizeIs(3));
    EXPECT_EQ(GetType("Dog"), &TypeOf<Dog>());
    EXPECT_EQ(GetType("dog"), nullptr);
}

TEST(ReflectionUtils, WrapsThePublicMembers)
{
    Animal animal;
    const auto members = GetPropertiesAndFields(TypeOf<Animal>());
    ASSERT_THAT(members, SizeIs(2));
    EXPECT_EQ(members[0]->GetName(), "Age");
    // Age was described with a null setter, so writing to it throws.
    EXPECT_ANY_THROW(members[0]->SetValue(Instance::Of(animal), 3));
    members[1]->SetValue(Instance::Of(animal), 2);
    EXPECT_EQ(animal.Legs, 2);
    EXPECT_THAT(GetPropertiesAndFields(TypeOf<Animal>(), MemberSelection::All), SizeIs(3));
}

// A default argument is evaluated where the call is written, so caller points at the function that
// calls Caller and not at Caller itself.
std::string Caller(std::source_location caller = std::source_location::current())
{
    return GetCallingClassName(caller) + "." + GetCallingMethodName(caller);
}

// Its signatures are hard to take a name from: they hold commas, angle brackets and nested
// parentheses, operators made of brackets, and a lambda that should count as its enclosing Peek.
template <class T>
struct Crate
{
    static std::pair<std::string, std::function<void(int)>> Open(const std::vector<T>&) { return {Caller(), {}}; }
    std::string operator()() const { return Caller(); }
    std::string operator<(const Crate&) const { return Caller(); }
    static std::string Peek()
    {
        return [] { return Caller(); }();
    }
};

TEST(ReflectionUtils, NamesTheCallerWhateverItsSignature)
{
    using Box = Crate<std::pair<int, int>>;
    EXPECT_EQ(Box::Open({}).first, "Crate.Open");
    EXPECT_EQ(Box()(), "Crate.operator()");
    EXPECT_EQ(Box() < Box(), "Crate.operator<");
    EXPECT_EQ(Box::Peek(), "Crate.Peek");
}

TEST(ObjectMethodUtils, AnOverloadIsAmbiguousAndAnOverrideIsNot)
{
    Dog dog;
    EXPECT_TRUE(ObjectMethodUtils::HasFunction(Instance::Of(dog), "Speak"));
    EXPECT_FALSE(ObjectMethodUtils::HasFunction(Instance::Of(dog), "Fly"));
    // Eat has two signatures, so the name alone cannot choose and the call throws; Speak is
    // overridden with the same signature and counts once.
    EXPECT_THROW(ObjectMethodUtils::HasFunction(Instance::Of(dog), "Eat"), InvalidOperationException);
}

TEST(Accessor, PrefersTheOwnersComponentThenTheGeneratorsAndAddsOneAtMost)
{
    KernelWorld world;
    const auto owner = world.Spawn<CoreBaseBehaviour>();
    const auto foreign = world.Spawn<Collider>();
    const auto generator = [&foreign] { return foreign; };
    // The generator's collider is used without adding one to the owner, as the single component
    // found further down shows.
    EXPECT_EQ(Utils::Accessor<Collider>(owner, generator).Value(), foreign);

    Utils::Accessor<Collider> accessor(owner);
    const Ref<Collider> added = accessor;
    EXPECT_EQ(accessor.Value(), added);
    EXPECT_THAT(owner->GetObject().GetComponents<Collider>(), ElementsAre(added));
    EXPECT_EQ(Utils::Accessor<Collider>(owner, generator).Value(), added);
}

} // namespace
} // namespace Quor
