/*
 * Drives the start menu, the credits and the game over scene through simulated input and time, and
 * checks what the player would then see, hear or find in the store. A test puts files and saved
 * values in place, loads a scene, lets time run until the screen is ready, sends keys, clicks or
 * touches, and reads the outcome from the scene's objects, the preferences or the sound. The
 * fixture swaps the game scene for a bare one, so reaching it proves only that the menu led there.
 */
#include "engine/audio/audio.hpp"
#include "engine/widgets/canvas.hpp"
#include "game/menus/localized_text.hpp"
#include "game/menus/single_screen_flow.hpp"
#include "game/menus/ui_main_menu_screen.hpp"
#include "game/menus/ui_presentation_screen.hpp"
#include "game/menus/ui_settings_panel.hpp"
#include "game/startup/constants.hpp"
#include "game/startup/engine.hpp"
#include "kits/tools/sound_manager.hpp"
#include "tests/system/game_world.hpp"

#include <gmock/gmock.h>

namespace Verdalis
{
namespace
{

using namespace Constants::Scenes;
using Constants::PlayerData::SAVE_EXISTS;
using Testing::GameWorld;
using Testing::TestInput;

constexpr std::string_view GameOverScene = "GameOverScene";
// Seconds to let pass after the settings are told to open or close, before the state of the panel
// is read.
constexpr double PanelSeconds = 0.6;

class Menus : public ::testing::Test
{
protected:
    Menus()
    {
        // What the game makes of the save is not the menus' business.
        world.AddFile("scenes/GameScene V2.json", R"({"Objects": [{"Template": "Prefabs/Framework"}]})");
        // Binding issues go to the log, so that those logged as warnings fail the test in the
        // destructor.
        world.Configure([](FrameworkConfiguration& configuration)
                        { configuration.Logging.DisplayBindingIssues = true; });
    }
    // Runs after each test's body, while the world still exists, so a warning fails a test that
    // never looks at the log. A test that causes a warning on purpose can't use this fixture.
    ~Menus() override { EXPECT_THAT(world.Logged(LogType::Warning), ::testing::IsEmpty()); }

    // Call it before the menu is loaded. "Anything" is a marker: it is still "else" after a game
    // is continued, and gone after a new one has emptied the store.
    void SaveAGame()
    {
        saved.SetInt(SAVE_EXISTS, 1);
        saved.SetString("Anything", "else");
    }

    // Needs the main menu on the screen. A failed assertion here leaves only this helper: the
    // failure is recorded, but the calling test goes on.
    void OpenSettings()
    {
        player.Tap(world.Named("SettingsButton"));
        world.RunFor(PanelSeconds);
        ASSERT_TRUE(SettingsAreOpen());
    }

    bool SettingsAreOpen() { return world.The<UISettingsPanel>().GetObject().ActiveSelf(); }
    std::string TextOf(std::string_view name) { return world.Named(name).GetComponent<RichText>()->GetText(); }

    // Must stay the first member, since the two references below are initialized from it.
    GameWorld world;
    TestInput& player = world.Player;
    Preferences& saved = world.Get<Preferences>();
};

TEST_F(Menus, EverySceneStartsTheFramework)
{
    // The scenes follow each other in one world, so an engine left over from the scene before
    // would make the count two.
    for (const std::string_view scene : {MAIN_MENU_SCENE, CREDITS_SCENE, GameOverScene})
    {
        world.Scenes().LoadNow(scene);
        const auto engines = world.Scenes().FindComponents<Verdalis::Engine>();
        ASSERT_EQ(engines.size(), 1u) << scene;
        EXPECT_EQ(engines[0], CoreEngine::Instance());
        EXPECT_EQ(engines[0]->Name(), "Engine");
        EXPECT_EQ(world.Kernel()->Configuration()->Serialization.DataSource, DataSource::Resources);
        EXPECT_FALSE(world.Get<Input>().ScreenMaySleep());
    }
}

TEST_F(Menus, TheFirstStartLeadsToAMenuWithoutContinueAndWithNoWayBack)
{
    world.Scenes().LoadNow(MAIN_MENU_SCENE);
    ScreenManager& screens = world.The<ScreenManager>();
    // The presentation gives way to the menu after 1 s: at 0.9 s it must still be there, and at
    // 2.4 s it must be gone.
    world.RunFor(0.9);
    EXPECT_TRUE(screens.ActiveScreen.As<UIPresentationScreen>());

    world.RunFor(1.5);
    player.Press(Key::Escape);
    EXPECT_EQ(world.Scenes().Find("ContinueButton"), nullptr);
    EXPECT_EQ(world.Scenes().Find("PresentationScreen"), nullptr);
    // The text is compared whole, order and colours included. Its uiFlowActive mark sits on the
    // main menu, which shows that Escape has not led back to the presentation.
    EXPECT_EQ(screens.GenerateFlowchart(),
              "graph TD;subgraph Panels;UISettingsPanel{{UISettingsPanel}}:::uiPanel;"
              "click UISettingsPanel remote.openPanel \"Show UISettingsPanel screen\";end;subgraph Master Screens;end;"
              "UIPresentationScreen;click UIPresentationScreen remote.showScreen \"Show UIPresentationScreen screen\";"
              "UIPresentationScreen-. fa:fa-clock-o<br/>1s .->UIMainMenuScreen;UIMainMenuScreen:::uiFlowActive;"
              "click UIMainMenuScreen remote.showScreen \"Show UIMainMenuScreen screen\";"
              "classDef uiFlowActive fill:Salmon;classDef uiPanel fill:LemonChiffon;"
              "classDef uiPanelOpen fill:LightGreen;");

    player.Press(Key::Enter);
    EXPECT_TRUE(world.RunUntilScene(GAME_SCENE));
}

TEST_F(Menus, AnImpatientEnterContinuesTheSavedGame)
{
    SaveAGame();
    world.Scenes().LoadNow(MAIN_MENU_SCENE);
    // The presses begin while the presentation may still be showing. The limit of 200 ends the
    // loop if no press ever leads on.
    for (int frame = 0; frame < 200 && world.SceneName() == MAIN_MENU_SCENE; ++frame)
        player.Press(Key::Enter);
    EXPECT_EQ(world.SceneName(), GAME_SCENE);
    EXPECT_EQ(saved.GetString("Anything"), "else");
}

TEST_F(Menus, NewGameEmptiesTheStore)
{
    SaveAGame();
    world.StartInMenu();
    player.Click(world.Named("NewGameButton"));
    ASSERT_TRUE(world.RunUntilScene(GAME_SCENE));
    EXPECT_THAT(saved.Keys(), ::testing::ElementsAre(SAVE_EXISTS));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(saved.GetInt(SAVE_EXISTS, -1), 0);
}

TEST_F(Menus, AFingerThatAlsoBrushesNewGameLosesNothing)
{
    SaveAGame();
    world.StartInMenu();
    PointerId finger = 1;
    // Two touches in a row, with pointer 1 on Continue and pointer 2 on New Game. The first must
    // win: had the second counted too, the marker would be gone.
    for (const char* name : {"ContinueButton", "NewGameButton"})
    {
        player.PointerDown(TestInput::CenterOf(world.Named(name)), finger);
        player.PointerUp(TestInput::CenterOf(world.Named(name)), finger++);
    }
    ASSERT_TRUE(world.RunUntilScene(GAME_SCENE));
    EXPECT_EQ(saved.GetString("Anything"), "else");
}

TEST_F(Menus, TheStyleSheetsSlideTheButtonsInAndPulseThem)
{
    world.Scenes().LoadNow(MAIN_MENU_SCENE);
    ASSERT_TRUE(world.RunUntil([&] { return world.The<UIMainMenuScreen>().HasBegun(); }));
    ASSERT_TRUE(world.RunUntilStyled());
    world.RunFrames();
    SceneObject& button = world.Named("ExitButton");
    // Taken as soon as the style rules apply, while the button is still below its place. A later
    // reading would leave too little of the slide to measure.
    const float start = TestInput::CenterOf(button).y;
    world.RunFor(1);
    EXPECT_GT(TestInput::CenterOf(button).y, start + 50);

    player.Click(button);
    world.RunFrames(4);
    EXPECT_GT(button.GetTransform().LocalScale().x, 1.01f);
    EXPECT_TRUE(world.RunUntilScene(CREDITS_SCENE));
}

TEST_F(Menus, AButtonThatIsPressedWhileItSlidesInEndsInItsPlace)
{
    world.StartInMenu();
    // The resting place, read from a menu that has finished sliding, is the measure for both
    // presses below.
    const Vector2 place = TestInput::CenterOf(world.Named("NewGameButton"));
    // Each press looks its button up when it is called, because every load of the scene makes a
    // new one.
    const std::function<void()> presses[] = {[&] { player.Press(Key::Enter); },
                                             [&] { player.Tap(world.Named("NewGameButton")); }};
    for (const auto& press : presses)
    {
        world.Scenes().LoadNow(MAIN_MENU_SCENE);
        ASSERT_TRUE(world.RunUntil([&] { return world.The<UIMainMenuScreen>().HasBegun(); }));
        ASSERT_TRUE(world.RunUntilStyled());
        world.RunFor(0.1);
        // Makes sure that the press really falls within the slide; otherwise the check after it
        // would prove nothing.
        ASSERT_LT(TestInput::CenterOf(world.Named("NewGameButton")).y, place.y - 20);
        press();
        EXPECT_NEAR(TestInput::CenterOf(world.Named("NewGameButton")).y, place.y, 0.01f);
        EXPECT_TRUE(world.RunUntilScene(GAME_SCENE));
    }
}

TEST_F(Menus, TheSlidersChangeWhatIsHeardAndAreFoundAsTheyWereLeft)
{
    world.StartInMenu();
    const SoundManager& sound = world.Get<SoundManager>();
    const float fullLevel = world.Get<Audio>().MusicLevel();
    ASSERT_GT(fullLevel, 0);

    OpenSettings();
    // The keys reach the music slider without a touch, and two steps bring it to 0.8. The tap
    // lands on the middle of the other slider, hence 0.5 for the three volumes that it sets.
    player.Press(Key::Left);
    player.Press(Key::Left);
    player.Tap(world.Named("SFXSlider"));
    EXPECT_NEAR(sound.MusicVolume(), 0.8f, 1e-4f);
    for (const float volume : {sound.MasterVolume(), sound.UIVolume(), sound.EffectsVolume()})
        EXPECT_NEAR(volume, 0.5f, 1e-4f);
    // Takes both sliders: as factors, 0.8 alone stays above half and 0.5 alone is just half, but
    // together they give 0.4.
    EXPECT_LT(world.Get<Audio>().MusicLevel(), fullLevel / 2);

    world.StartInMenu();
    OpenSettings();
    const auto& view = *world.The<UISettingsPanel>().View;
    EXPECT_NEAR(view.MusicSettingMusicSlider->GetValue(), 0.8f, 1e-4f);
    EXPECT_NEAR(view.SFXSettingSFXSlider->GetValue(), 0.5f, 1e-4f);
}

TEST_F(Menus, TheSettingsCoverTheMenuAndCloseByButtonOrKey)
{
    world.StartInMenu();
    OpenSettings();
    // This click must be stopped by the panel. If it reached the button, the game would start and
    // the menu would not be there for the steps that follow.
    player.Click(world.Named("NewGameButton"));
    player.Click(world.Named("BackButton"));
    world.RunFor(PanelSeconds);
    EXPECT_FALSE(SettingsAreOpen());

    OpenSettings();
    player.Press(Key::Escape);
    world.RunFor(PanelSeconds);
    EXPECT_FALSE(SettingsAreOpen());
    EXPECT_TRUE(world.The<UIMainMenuScreen>().IsScreenActive);
}

TEST_F(Menus, CreditsAndGameOverLeadBackByKeyBackKeyOrTouch)
{
    const std::function<void()> ways[] = {[&] { player.Press(Key::Enter); }, [&] { player.Press(Key::Escape); },
                                          [&] { player.Tap(world.Named("ReturnButton")); }};
    for (const std::string_view scene : {CREDITS_SCENE, GameOverScene})
    {
        for (const auto& leave : ways)
        {
            world.Scenes().LoadNow(scene);
            world.RunFor(1.5);
            leave();
            EXPECT_TRUE(world.RunUntilScene(MAIN_MENU_SCENE)) << scene;
        }
    }
}

TEST_F(Menus, EveryControlIsOnTheScreenAndLargeEnoughForAFinger)
{
    // With a save, the Continue button is there to be measured as well.
    SaveAGame();
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(2340, 1080), std::pair(2048, 1536)})
    {
        world.SetScreenSize(width, height);
        const Rect screen = Rect::FromCorners({}, world.ScreenSize());
        for (const std::string_view scene : {MAIN_MENU_SCENE, CREDITS_SCENE, GameOverScene})
        {
            world.Scenes().LoadNow(scene);
            // The buttons slide in once the style rules have arrived, which another thread reads.
            ASSERT_TRUE(world.RunUntilStyled()) << scene;
            world.RunFor(GameWorld::MenuSeconds);
            if (scene == MAIN_MENU_SCENE)
                OpenSettings();
            for (const Ref<Selectable>& control : world.Scenes().FindComponents<Selectable>())
            {
                SCOPED_TRACE(control->Name() + " at width " + std::to_string(width));
                const auto corners = control->GetRectTransform().WorldCorners();
                EXPECT_TRUE(screen.Contains({corners[0].x, corners[0].y}));
                EXPECT_TRUE(screen.Contains({corners[2].x, corners[2].y}));
                // The shorter side counts, and must be at least a ninth of the screen's height: 80
                // of 720, 120 of 1080.
                EXPECT_GE(std::min(corners[2].x - corners[0].x, corners[2].y - corners[0].y), screen.height / 9);
            }
        }
    }
}

TEST_F(Menus, TheEnglishFileAgreesWithTheScenes)
{
    for (const std::string_view scene : {MAIN_MENU_SCENE, CREDITS_SCENE, GameOverScene})
    {
        // Until its screen is first shown, a text is still the scene's own.
        world.Scenes().LoadNow(scene);
        // Inactive objects are included, so that texts on closed panels are compared too. A key
        // that the file lacks gives "none", which differs from the label and fails.
        for (const auto& label : world.Scenes().FindComponents<LocalizedText>(Include::Inactive))
            EXPECT_EQ(CoreBaseBehaviour::T(label->Key, "none"), label->GetComponent<RichText>()->GetText());
    }
}

TEST_F(Menus, TextsComeFromTheLanguageFile)
{
    // The file has one key only, so the other button must keep its default text.
    world.AddFile("resources/Data/Localization/en.json", R"({"menu.new-game": "Set out"})");
    world.StartInMenu();
    EXPECT_EQ(TextOf("NewGameText"), "Set out");
    EXPECT_EQ(TextOf("ExitText"), "Credits");
}

TEST_F(Menus, ABrokenLanguageFileGivesTheDefaultTexts)
{
    // The JSON breaks off inside a string, so even the entry that it began must not show.
    world.AddFile("resources/Data/Localization/en.json", R"({"menu.new-game": "Set o)");
    world.StartInMenu();
    EXPECT_EQ(TextOf("NewGameText"), "New Game");
}

} // namespace
} // namespace Verdalis
