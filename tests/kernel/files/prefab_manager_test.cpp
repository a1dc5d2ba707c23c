/*
 * Loads templates, components on them and text assets by name, and follows how an outcome kept
 * through the second argument of Load affects later loads.
 */
#include "kernel/files/prefab_manager.hpp"
#include "tests/kernel/kernel_world.hpp"

#include <gtest/gtest.h>

namespace Quor::Loading
{
namespace
{

TEST(PrefabManager, LoadsTemplatesTheirComponentsAndAssets)
{
    Testing::KernelWorld world;
    world.AddFile("resources/Coin.json", R"({"Name": "Coin", "Components": {"CoreBaseBehaviour": {}}})");
    world.AddFile("resources/Note.txt", "hello");
    PrefabManager& table = *world.Engine().Prefabs;

    EXPECT_EQ(table.Load<SceneObject>("Coin")->Name(), "Coin");
    EXPECT_TRUE(table.Load<CoreBaseBehaviour>("Coin"));
    EXPECT_FALSE(table.Load<PrefabManager>("Coin"));
    EXPECT_EQ(table.Load<TextAsset>("Note")->Text, "hello");
    EXPECT_TRUE(table.Prefabs().empty());

    EXPECT_TRUE(table.Load<TextAsset>("Note", true));
    EXPECT_FALSE(table.Load<SceneObject>("Note", true));
    // A load without keeping still succeeds, and after it the table is empty again.
    EXPECT_TRUE(table.Load<TextAsset>("Note"));
    EXPECT_TRUE(table.Prefabs().empty());
}

TEST(PrefabManager, AKeptMissIsServedUntilALoadWithoutKeepingEndsIt)
{
    Testing::KernelWorld world;
    PrefabManager& table = *world.Engine().Prefabs;
    EXPECT_FALSE(table.Load<SceneObject>("Late", true));
    world.AddFile("resources/Late.json", "{}");

    EXPECT_FALSE(table.Load<SceneObject>("Late", true));
    // The miss is kept under the exact spelling "Late", so "LATE" reaches the file. The next load
    // still gets the miss but ends it, and the one after that finds Late.json.
    EXPECT_TRUE(table.Load<SceneObject>("LATE"));
    EXPECT_FALSE(table.Load<SceneObject>("Late"));
    EXPECT_TRUE(table.Load<SceneObject>("Late"));
}

} // namespace
} // namespace Quor::Loading
