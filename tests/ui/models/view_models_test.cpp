/*
 * Checks how view models report changes and how screens obtain them. A model describes its members
 * through reflection, and from that description come its dirty mark, its entry in the repository's
 * listing and its record in the observable monitor. A typed screen uses its own model if the class
 * fits and otherwise the repository's shared one. The final test covers the visibility and sprites
 * of a UI element.
 */
#include "engine/graphics/sprite.hpp"
#include "engine/types/serialization.hpp"
#include "engine/widgets/image.hpp"
#include "kernel/observables/observable_monitor.hpp"
#include "tests/ui/screens/screen_world.hpp"
#include "ui/models/core_ui_base_behaviour.hpp"

namespace Quor
{
namespace
{

struct MatchModel : BaseViewModel
{
    Observable<int> Score{3};
    Observable<std::string> Title{"Final"};
    // Described through a getter rather than as a field, so tracking has to follow the pointer
    // that the getter returns.
    std::shared_ptr<Observable<bool>> Shared = std::make_shared<Observable<bool>>(false);
    int Plain = 0;

    static void Describe(Type<MatchModel>& type)
    {
        type.Base<BaseViewModel>()
            .Property(
                "Over", [](const MatchModel& model) { return model.Shared; }, nullptr)
            .Field("Score", &MatchModel::Score)
            .Field("Plain", &MatchModel::Plain)
            .Field("Title", &MatchModel::Title);
    }
};

struct MatchScreen : CoreBaseScreenOf<MatchModel>
{
};

TEST(ViewModels, EachKindOfObservableMemberMarksTheModelDirty)
{
    Testing::KernelWorld world;
    auto model = Make<MatchModel>();
    EXPECT_FALSE(model->IsDirty);
    const std::function<void()> changes[] = {[&] { model->Score.Set(4); }, [&] { model->Shared->Set(true); },
                                             [&] { model->Change({}); }};
    for (const auto& change : changes)
    {
        change();
        EXPECT_TRUE(std::exchange(model->IsDirty, false));
    }

    // The observable outlives its model here, so the change below must no longer reach the
    // destroyed model.
    const auto survivor = model->Shared;
    model.reset();
    survivor->Set(false);
}

TEST(ViewModels, TheRepositoryKeepsOneOfEachClassAndListsItsValues)
{
    Testing::KernelWorld world;
    const auto repository = Make<ViewModelsRepository>();
    // Without a type there is nothing to share a model by, so the two calls give different ones.
    EXPECT_NE(repository->Get(nullptr), repository->Get(nullptr));
    EXPECT_EQ(repository->Get(&TypeOf<Vector2>()), nullptr);
    EXPECT_EQ(repository->Get<MatchModel>(), repository->Get(&TypeOf<MatchModel>()));
    // Plain is no observable and stays out. Fields are listed before properties, although Over is
    // described first.
    EXPECT_EQ(Serialize(repository->ToDictionary()), R"({"MatchModel":{"Score":3,"Title":"Final","Over":false}})");

    const auto& observed = Monitors::ObservableMonitor::Instance().ObservedObjects();
    const auto record = std::ranges::find(observed, "MatchModel", &Monitors::ObservedObject::Class);
    ASSERT_NE(record, observed.end());
    EXPECT_EQ(record->Records.at(1)->DeclaringName, "Title");
}

TEST(ViewModels, ATypedScreenFallsBackOnTheRepositoryWithItsOwnDirtyMark)
{
    Testing::ScreenWorld world;
    const Ref<MatchScreen> screen = world.Add<MatchScreen>();
    auto& own = screen->CoreBaseScreen::ViewModel;
    // This class is not a MatchModel, so the typed accessor turns to the repository's model and
    // carries the dirty mark over to it.
    own = Make<BaseViewModel>();
    own->NotifyDirty();
    EXPECT_TRUE(screen->ViewModel()->IsDirty);
    EXPECT_EQ(screen->ViewModel(), world.Manager->ViewModels->Get<MatchModel>());

    own = Make<MatchModel>();
    EXPECT_EQ(screen->ViewModel(), own);
}

TEST(UIElements, HideThemselvesAndSetTheSpritesOfTheirImages)
{
    Testing::ScreenWorld world;
    world.AddFile("resources/Sprites/Icons/heart.svg", R"(<svg width="8" height="8"><circle r="4"/></svg>)");
    const auto element = world.Add<CoreUIBaseBehaviour>();
    const Ref<Image> image = world.AddWidget(element->GetObject(), "Icon").AddComponent<Image>();

    element->SetVisibility(false);
    EXPECT_FALSE(element->IsVisible() || element->GetObject().ActiveSelf());
    // The name finds the "Icon" widget regardless of case; the next call names no widget and
    // leaves the image alone.
    element->SetSprite("icon", element->IconFullPath("heart"));
    element->SetSprite("absent", "Sprites/Icons/heart");
    EXPECT_NE(image->Sprite, nullptr);
    EXPECT_EQ(element->IconFullPath(""), "Sprites/Icons/icon.empty");
    EXPECT_EQ(element->IconFullPath("Old/Sprites/Icons/heart"), "Old/Sprites/Icons/heart");
}

} // namespace
} // namespace Quor
