/*
 * Covers the binding generator from both ends. One test binds a view through code that was
 * generated during the build and checks which component each member got. The others run the
 * generator itself, as text to copy and as a file beside the view's header.
 */
#include "engine/storage/files.hpp"
#include "generated/sample_view.hpp"
#include "tests/kernel/kernel_world.hpp"
#include "tests/ui/generator/sample_objects.hpp"
#include "ui/generator/binding_generator.hpp"
#include "ui/register_types.hpp"

#include <gmock/gmock.h>

#include <filesystem>

namespace Quor
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Views::SampleView;

struct BindingGeneration : testing::Test
{
    Testing::KernelWorld World{{.Types = RegisterUITypes}};
    // Spawned from World, which must stay declared above it.
    BindingGenerator& Generator = *World.Spawn<BindingGenerator>();
};

TEST_F(BindingGeneration, TheGeneratedCodeBindsEachChildToItsMostUsefulComponent)
{
    World.LoadWithKernel(Testing::SampleViewObjects);
    SceneObject& menu = *World.Scenes().Find("Menu");
    // The view is added after its children exist, as binding looks them up by name. "Play Button"
    // and "Play_Button" both turn into playButton, so the second gets a 2. A C++ keyword or a
    // leading digit cannot be a member name, hence the prefix in childContinue and child3oddSigns.
    const SampleView& view = *menu.AddComponent<SampleView>();

    // Comparing pointers checks the members' types as well.
    EXPECT_EQ(view.playButton.Get(), &*menu.Child(0).GetComponent<Button>());
    EXPECT_EQ(view.playButton2.Get(), &*menu.Child(1).GetComponent<Text>());
    EXPECT_EQ(view.item1.Get(), &*menu.Child(2).GetComponent<RectTransform>());
    EXPECT_EQ(view.styled.Get(), &*menu.Child(3).GetComponent<RectTransform>());
    EXPECT_EQ(view.childContinue.Get(), &*menu.Child(4).GetComponent<Image>());
    EXPECT_EQ(view.child3oddSigns.Get(), &*menu.Child(5).GetComponent<Toggle>());
    // Only direct children get a member, and Grandchild sits one level deeper.
    EXPECT_EQ(view.GetType().FindMember("grandchild"), nullptr);
}

TEST_F(BindingGeneration, PlainBindingsAreTextToCopy)
{
    Generator.GetObject().CreateChild("Play Button").AddComponent<Button>();
    Generator.GeneratePlainBindings();
    EXPECT_EQ(Generator.OutputBindings,
              "Vessa::Ref<Vessa::Button> playButton;\n\ntype.Field(\"playButton\", &View::playButton, "
              "Quor::BindAttribute{.Path = \"Play Button\"}, Vessa::NonPublic{});\n");

    Generator.GetObject().Child(0).DestroyImmediate();
    Generator.GeneratePlainBindings();
    // Without children the earlier text has to be cleared, not left to be copied by mistake.
    EXPECT_EQ(Generator.OutputBindings, "");
}

TEST_F(BindingGeneration, AFileIsWrittenOnlyForAViewThatIsReadyForIt)
{
    // The output name comes from the target: menu.h gives menu.bindings.h in the same folder.
    const std::string output = World.Content / "menu.bindings.h";
    Generator.GetObject().CreateChild("Title");
    Generator.TargetScript = World.Content / "menu.h";
    // The header does not exist yet, and a missing target throws instead of logging.
    EXPECT_THROW(Generator.GenerateFileBindings("Menu"), IOException);

    World.Content.Write("menu.h", "class Menu : public MenuBindings {};");
    Generator.GenerateFileBindings(TypeOf<SampleView>());
    // The header exists but defines only Menu, so asking for SampleView logs an error and must not
    // create the file.
    EXPECT_THAT(World.TakeErrors(), ElementsAre(HasSubstr("menu.h does not define a partial class.")));
    EXPECT_FALSE(std::filesystem::exists(output));

    Generator.GenerateFileBindings("Menu");
    // Title has no component besides its transform, so that is what the member refers to.
    EXPECT_THAT(Files::Read(output),
                HasSubstr("\n\nclass MenuBindings\n{\nprotected:\n\tVessa::Ref<Vessa::Transform> title;"));

    World.Content.Write("menu.h", "class SampleView : public SampleViewBindings {};");
    Generator.GenerateFileBindings(TypeOf<SampleView>());
    // Given a type, the generator wraps the class in that type's namespace and indents it. The
    // plain name "Menu" above had none.
    EXPECT_THAT(Files::Read(output), HasSubstr("namespace Testing::Views\n{\n\tclass SampleViewBindings\n"));
}

} // namespace
} // namespace Quor
