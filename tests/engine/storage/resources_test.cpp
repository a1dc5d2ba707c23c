/*
 * Looks up files of a package by name and turns them into shared assets, plain text or records
 * read from JSON. Files are first added to a test world, then loaded through its Resources, and
 * pointers are compared to show that repeated loads give the same object.
 */
#include "engine/core/thread_pool.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/resources.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>

namespace Vessa
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Part is another asset, written in JSON as that asset's name, so loading one record can lead to
// loading the next.
struct Item : Asset
{
    int Price = 0;
    std::shared_ptr<Item> Part;

    static void Describe(Type<Item>& type)
    {
        type.Base<Asset>().Field("Price", &Item::Price).Field("Part", &Item::Part);
    }
};

struct Egg : Item
{
};

TEST(Resources, AreFoundWithoutExtensionIgnoringCaseAndOnlyInsideThePackage)
{
    Testing::TestWorld world;
    // The name contains a dot of its own, so only the last extension may be dropped.
    world.AddFile("resources/Data/Config/Framework.Configuration.json", "{}");
    world.AddFile("resources/Data/en.txt", "hello");
    // This name begins with the same letters as the folder, yet it must not turn up when "data" is
    // listed.
    world.AddFile("resources/Database.txt", "");
    world.AddFile("secret.txt", "");
    Resources& resources = world.GetResources();

    EXPECT_EQ(resources.Load<TextAsset>("data/EN")->Text, "hello");
    EXPECT_EQ(resources.Load<TextAsset>("data/config/framework.configuration")->Name(), "Framework.Configuration");
    EXPECT_FALSE(resources.Load<TextAsset>("Data/en.txt"));
    EXPECT_FALSE(resources.Load<TextAsset>("../secret"));
    EXPECT_THAT(resources.List("data"), ElementsAre("Data/Config/Framework.Configuration", "Data/en"));
}

TEST(Resources, ARecordIsOneObjectOfTheClassItNames)
{
    Testing::TestWorld world({.Types = [](TypeRegistry& types) { types.Add<Egg>(); }});
    world.AddFile("resources/Egg.json", R"({"Type": "Egg", "Price": 3, "Part": "Shell"})");
    world.AddFile("resources/Shell.json", R"({"Price": 1})");
    // Hen is its own Part. Loading it has to end in an exception that names the file and the
    // field, where following the name would go round for ever.
    world.AddFile("resources/Hen.json", R"({"Part": "Hen"})");
    Resources& resources = world.GetResources();

    // Both calls must give the same pointer, despite the different class and case. The record's
    // Type decides what is made, not the class asked for.
    EXPECT_EQ(resources.Load<Item>("Egg"), resources.Load<Egg>("egg"));
    EXPECT_EQ(resources.Load<Egg>("Egg")->Part->Price, 1);
    // Shell names no Type and was made as an Item, so as an Egg there is nothing to return.
    EXPECT_FALSE(resources.Load<Egg>("Shell"));
    EXPECT_THAT([&] { resources.Load<Item>("Hen"); }, ThrowsMessage<ContentException>(HasSubstr("Hen.json: Part: ")));
}

TEST(ResourcesThreads, AnyThreadMayLoadAndReadTheDataFolder)
{
    Testing::TestWorld world;
    world.AddFile("resources/Text.txt", "shared");
    world.AddFile("data/plain.txt", "plain");
    std::array<std::shared_ptr<TextAsset>, 8> loaded;
    for (auto& slot : loaded)
    {
        // Every task fills a slot of its own, so the slots need no lock. The array outlives the
        // tasks because of the wait below.
        world.Threads().Run(
            [&]
            {
                slot = world.GetResources().Load<TextAsset>("Text");
                EXPECT_EQ(Files::Read(world.GetResources().DataFolder() + "/plain.txt"), "plain");
            });
    }
    world.Threads().WaitUntilIdle();
    EXPECT_THAT(loaded, ::testing::Each(world.GetResources().Load<TextAsset>("Text")));
}

} // namespace
} // namespace Vessa
