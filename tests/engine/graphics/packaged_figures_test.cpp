// Clips reach their parts and sprites by name, so a slip in a template would otherwise show only when that clip plays.
#include "engine/graphics/animator.hpp"
#include "engine/storage/files.hpp"
#include "tests/engine/graphics/picture_world.hpp"

#include <filesystem>

namespace Vessa
{
namespace
{

using namespace Testing;
using ::testing::IsEmpty;

// Reads the folder itself, so a template added later is tested without a change here. The
// extension is dropped because a template is named by folder and stem. A missing folder makes the
// iterator throw, which fails the test.
std::vector<std::string> TemplatesIn(const std::string& folder)
{
    std::vector<std::string> paths;
    for (const auto& file :
         std::filesystem::directory_iterator(Files::ExecutableFolder() + "/content/resources/" + folder))
        paths.push_back(folder + "/" + file.path().stem().string());
    return paths;
}

// The doubled braces are how fmt writes a single one. The effects test looks for the name "Placed"
// to see whether the object is gone.
void Place(PictureWorld& world, const std::string& path)
{
    world.Show(fmt::format(R"({{"Name": "Placed", "Template": "{}"}})", path));
}

TEST(PackagedFigures, EveryClipFindsItsPartsAndDraws)
{
    for (const std::string& path : TemplatesIn("Figures"))
    {
        PictureWorld world({.ShippedContent = true});
        Place(world, path);
        Animator& animator = world.The<Animator>();
        EXPECT_EQ(animator.CurrentState(), "idle") << path;

        for (const auto& clip : animator.Clips)
        {
            SCOPED_TRACE(path + ": " + clip->Name());
            // Tracks are keyed by the part's path, which is looked up from the animator's object.
            // An empty Next is allowed, but a filled one must name a state that exists.
            for (const auto& [part, track] : clip->Tracks)
                EXPECT_NE(animator.GetObject().Find(part), nullptr) << part;
            EXPECT_TRUE(clip->Next.empty() || animator.HasState(clip->Next));

            animator.Play(clip->Name());
            // Stopping halfway catches the figure in the middle of its movement.
            world.RunFor(clip->Length / 2);
            // LitArea starts with Right at 0 and raises it only for a lit pixel, so 0 means that
            // nothing was drawn.
            EXPECT_GT(LitArea(world.Capture()).Right, 0);
            EXPECT_THAT(world.TakeErrors(), IsEmpty());
        }
    }
}

TEST(PackagedFigures, EveryEffectShowsAndThenRemovesItself)
{
    for (const std::string& path : TemplatesIn("Effects"))
    {
        SCOPED_TRACE(path);
        PictureWorld world({.ShippedContent = true});
        Place(world, path);
        world.RunFor(0.1);
        EXPECT_GT(LitArea(world.Capture()).Right, 0);
        // Waits for the object to disappear and fails if it is still there when the limit of 3
        // runs out.
        EXPECT_TRUE(world.RunUntil([&] { return !world.Scenes().Find("Placed"); }, 3));
    }
}

} // namespace
} // namespace Vessa
