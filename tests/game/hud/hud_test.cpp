/*
 * Runs the game with its HUD and checks what the player sees: texts, colours, fades, sizes and the
 * room that the parts leave each other on many screens. Most tests publish a topic or change the
 * game's state, let a measured time pass, and then read a part of the HUD found by its path. The
 * waits are chosen to fall before, at or after the peak or end of a fade, so changing the timing
 * of a fade means changing them too. Some tests read pixels from a captured screen instead.
 */
#include "engine/graphics/bitmap.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/screen_capture.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "game/hud/gameplay_notifier.hpp"
#include "game/hud/hud_layout.hpp"
#include "game/hud/hud_manager.hpp"
#include "game/hud/room_notice.hpp"
#include "game/hud/upgrade_state_controller.hpp"
#include "game/player/player_controller.hpp"
#include "game/startup/topics.hpp"
#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/level/game_manager.hpp"
#include "kits/platformer/level/level_manager.hpp"
#include "kits/platformer/level/room.hpp"
#include "kits/tools/camera_rig.hpp"
#include "kits/tools/progress_bar.hpp"
#include "tests/game/tiny_game.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

namespace Verdalis
{
namespace
{

using namespace Topics::HUD;

// The room holds litter at 5, the gun at 9 and an egg at 12. The game is declared before the
// player, which is taken from it, and has run for a second before a test begins, so what shows at
// the start can settle.
class HudTest : public testing::Test
{
protected:
    HudTest() { game.RunFor(1); }

    // The path starts below the HUD object. It must lead to an object that has a T, as both
    // results are used without a check.
    template <class T>
    T& Part(std::string_view path)
    {
        return *game.Named("HUD").Find(path)->GetComponent<T>();
    }

    TinyGame game{{Litter("PET", 5, 1) + Place("Upgrades/Gun", 9) + Place("Eggs/Cat", 12)}};
    PlayerController& player = game.The<PlayerController>();
};

TEST_F(HudTest, TheToastHasATextForEachTopic)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {AREA_NOT_CLEAN, "Animals need a CLEAN environment. 1 pieces of litter left to pick up!"},
        {AREA_NOT_SAFE, "Animals need a SAFE environment. Destroy the remaining 1 monsters!"},
        {WRONG_ANIMAL, "A different animal lives here!"},
        {AREA_SAFE, "The nearby animal nest is now safe!"},
        {AREA_CLEAN, "The current area is now clean!"},
        {ANIMAL_PLACED, "Yeehaw!"},
    };
    const RichText& toast = Part<RichText>("Toast/Message");
    for (const auto& [topic, text] : cases)
    {
        // The text is read without running a frame, so it has to be set during the publishing
        // itself. The number 1 goes with each topic, also with those whose text has no place for
        // it.
        player.Publish(topic, 1);
        EXPECT_EQ(toast.GetText(), text);
    }
    // Kept out of the table because this topic carries a kind of waste and not a count.
    player.Publish(NOT_UNLOCKED, WasteType::PS);
    EXPECT_EQ(toast.GetText(), "You don't have a container for this plastic type!");
}

TEST_F(HudTest, ASecondMessageStaysForItsOwnFullTime)
{
    const RichText& toast = Part<RichText>("Toast/Message");
    const Image& plate = Part<Image>("Toast/Plate");
    game.The<GameplayNotifier>().ShowMessage("First");
    game.RunFor(2);
    game.The<GameplayNotifier>().ShowMessage("The second, which is longer");
    // The second message is now 2.2 seconds old and the first would be 4.2. If the first one's end
    // were still pending, it would have hidden the toast by now. With the wait below, the second
    // ends between 2.2 and 2.6 seconds.
    game.RunFor(2.2);
    EXPECT_TRUE(toast.IsActiveAndEnabled());
    EXPECT_EQ(toast.Color, Color::White());
    EXPECT_GT(plate.GetRectTransform().SizeDelta().x, toast.PreferredSize().x);

    game.RunFor(0.4);
    EXPECT_FALSE(toast.IsActiveAndEnabled());
    EXPECT_EQ(plate.Color.a, 0);
}

TEST_F(HudTest, ABlockCountsOnlyOnceItsKindIsUnlocked)
{
    const RichText& count = Part<RichText>("Plastics/PVC/Count/Number");
    // The inventory takes the seven pieces although the kind is locked; the block shows 0, dimmed,
    // until the kind is unlocked, and then the full 7.
    game.Give("PVC", 7);
    player.Publish(UPDATE_HUD);
    game.RunFor(1);
    EXPECT_EQ(count.GetText(), "0");
    EXPECT_FLOAT_EQ(count.Color.a, 0.33f);
    EXPECT_EQ(Part<Image>("Plastics/PET/Tile").Color.a, 1);

    // Unlocked in the middle of a refusal's flash.
    player.Publish(NOT_UNLOCKED, WasteType::PVC);
    game.RunFor(0.2);
    player.UnlockWasteCollection(WasteType::PVC);
    game.Named("Found").Find("PVC")->SetActive(false);
    // Outlasts the flash begun above. It must end in the colours of an unlocked block, not go back
    // to the dimmed ones it started from.
    game.RunFor(1.5);
    EXPECT_EQ(count.GetText(), "7");
    EXPECT_EQ(count.Color.a, 1);
    EXPECT_EQ(Part<Image>("Plastics/PVC/Tile").Color, Color::White());
}

TEST_F(HudTest, TheCountFollowsCollectionsAndRewards)
{
    const RichText& count = Part<RichText>("Plastics/PET/Count/Number");
    game.WalkTo(5);
    game.Interact();
    EXPECT_EQ(count.GetText(), "1");
    game.Give("PET", 10);
    // No topic is published here and no frame is run: giving the pieces is enough to bring the
    // count up to date.
    EXPECT_EQ(count.GetText(), "11");
}

TEST_F(HudTest, AFlashTouchesOnlyItsOwnBlockAndEndsAtRest)
{
    auto& pet = Part<UpgradeStateController>("Plastics/PET");
    const Color locked = Color::White().WithAlpha(0.33f);
    // Each case names what starts the flash, the part that shows it, its colour at the peak and
    // its colour at rest. A missing container flashes the tile; the other three flash the count.
    const std::tuple<std::function<void()>, std::string_view, Color, Color> cases[] = {
        {[&] { player.Publish(NOT_ENOUGH_MONEY, WasteType::PET); }, "Plastics/PET/Count", Color::Red(), Color::White()},
        {[&] { player.Publish(NOT_UNLOCKED, WasteType::PP); }, "Plastics/PP/Tile", Color::Red(), locked},
        {[&] { pet.OnWasteCollected(); }, "Plastics/PET/Count", Color::Green(), Color::White()},
        {[&] { pet.OnWasteUsed(); }, "Plastics/PET/Count", Color::Blue(), Color::White()},
    };
    for (const auto& [start, path, peak, rest] : cases)
    {
        start();
        // The peak comes at about 0.75 seconds and the end before 1.1. At the peak just red, green
        // and blue are compared, because the alpha depends on whether the block is locked.
        game.RunFor(0.75);
        const Color shown = Part<Image>(path).Color;
        EXPECT_LT(std::hypot(shown.r - peak.r, shown.g - peak.g, shown.b - peak.b), 0.05f) << path;
        // A neighbour is checked at the peak, when a colour shared between blocks would show.
        EXPECT_EQ(Part<Image>("Plastics/HDPE/Count").Color, locked);
        EXPECT_EQ(Part<Image>("Plastics/HDPE/Tile").Color, locked);
        game.RunFor(0.35);
        EXPECT_EQ(Part<Image>(path).Color, rest) << path;
    }
}

TEST_F(HudTest, TheHealthBarGrowsLongerButNotHigher)
{
    const RectTransform& bar = Part<RectTransform>("Health/Bar");
    const RectTransform& frame = Part<RectTransform>("Health/Frame");
    const Vector2 before = frame.SizeDelta();
    EXPECT_EQ(bar.LocalScale(), Vector3(0.015f, 0.08f, 0.015f));

    // Half of the maximum makes the expected progress 0.5. It also shows that the bar is filled
    // from the health passed in, not simply set to full.
    game.HeroHealth().CurrentHealth = game.HeroHealth().MaximumHealth / 2;
    game.The<HUDManager>().UpdatePlayerMaxHP(game.HeroHealth());
    EXPECT_FLOAT_EQ(Part<ProgressBar>("Health/Bar").Progress(), 0.5f);
    // One upgrade takes this scale from 0.015 to 0.0175 at once. The frame has a second to follow
    // and must widen by the same ratio, about 1.17, while keeping its height.
    EXPECT_FLOAT_EQ(bar.LocalScale().z, 0.0175f);
    game.RunFor(1);
    EXPECT_NEAR(frame.SizeDelta().x, before.x * 0.0175f / 0.015f, 0.01f);
    EXPECT_EQ(frame.SizeDelta().y, before.y);
}

TEST_F(HudTest, LostLivesFadeFromTheRight)
{
    GameManager& lives = game.The<GameManager>();
    lives.LoseLife();
    // The loss is seen in two steps: at 0.4 seconds the icon is still enabled and fading, at 0.8
    // it is off.
    game.RunFor(0.4);
    EXPECT_TRUE(Part<Image>("Lives/Life5").Enabled());
    game.RunFor(0.4);
    EXPECT_FALSE(Part<Image>("Lives/Life5").Enabled());

    // Several at once, as when a saved game is continued; then more lives than there are icons.
    lives.LoseLife();
    // Comes with no time in between, so two fades run together. Of five lives two are left.
    lives.LoseLife();
    game.RunFor(1);
    // Writing the number directly lights no icon again, and the loss of a sixth life has no icon
    // to fade, so the row must still show two.
    lives.CurrentLives = 6;
    lives.LoseLife();
    game.RunFor(1);
    std::vector<float> alphas;
    for (const Ref<Image>& icon : game.Named("Lives").GetComponentsInChildren<Image>())
        alphas.push_back(icon->Color.a);
    EXPECT_EQ(alphas, (std::vector<float>{1, 1, 0, 0, 0}));
}

TEST_F(HudTest, TheCurtainAtADeathCoversTheButtonsToo)
{
    game.HeroHealth().Kill();
    // The picture is taken when the curtain is nearly opaque; the tolerance of 0.05 below allows
    // for what still shines through.
    ASSERT_TRUE(game.RunUntil([&] { return Part<CanvasGroup>("Curtain").Alpha() > 0.97f; }, 3));
    const Bitmap screen = ScreenCapture::Take(game);
    const Color curtain = Part<Image>("Curtain").Color;
    for (const char* button : {"BagButton/Face", "PauseButton/Face", "Health/Heart", "Plastics"})
    {
        const auto corners = Part<RectTransform>(button).WorldCorners();
        // Opposite corners, so their middle is the centre of the part, where its own picture would
        // show if it were drawn over the curtain.
        const Color seen = screen.At(((corners[0] + corners[2]) / 2).XY());
        EXPECT_NEAR(seen.r, curtain.r, 0.05f) << button;
        EXPECT_NEAR(seen.g, curtain.g, 0.05f) << button;
    }
}

TEST_F(HudTest, TheSaveIconComesAndGoes)
{
    const Image& icon = Part<Image>("SaveIcon");
    EXPECT_EQ(icon.Color.a, 0);
    player.Publish(GAME_SAVE);
    // As with the flashes, 0.75 seconds is the peak; 0.8 more and the icon must be gone.
    game.RunFor(0.75);
    EXPECT_NEAR(icon.Color.a, 1, 0.05f);
    game.RunFor(0.8);
    EXPECT_EQ(icon.Color.a, 0);
}

TEST_F(HudTest, FindsOtherThanLitterAreNamedForAWhile)
{
    const RichText& name = Part<RichText>("Find/Card/Name");
    game.WalkTo(5);
    game.Interact();
    // Litter was just collected, yet the card stays hidden: the counters already show such finds.
    EXPECT_FALSE(name.IsActiveAndEnabled());

    game.WalkTo(9);
    EXPECT_EQ(name.GetText(), "Bubble gun");
    game.RunFor(3);
    game.WalkTo(12);
    // The egg's card is still up three seconds after the find and gone after five. The wait before
    // the walk keeps the gun's card from being mistaken for it.
    game.RunFor(3);
    EXPECT_EQ(name.GetText(), "Cat egg");
    EXPECT_TRUE(name.IsActiveAndEnabled());
    game.RunFor(2);
    EXPECT_FALSE(name.IsActiveAndEnabled());
}

// What shows at once on a busy screen: the touch controls with the gun's, a long toast, a find and a room's name.
class HudLayoutTest : public HudTest
{
protected:
    // The tap brings up the touch controls, and unlocking the gun adds its button to them. The
    // tests below count on these being shown.
    HudLayoutTest()
    {
        game.Hands.Tap(Vector2{640, 360});
        player.UnlockGun();
        game.RunFor(0.5);
    }

    /// Buys a heart at a time, from none to all five, and at each health shows every notice on each screen in turn.
    void AtEveryHealthOnEveryScreen(const std::function<void(int hearts, Vector2 screen)>& look)
    {
        // From very wide to taller than wide. With six states of health this makes 48 looks, each
        // about 0.6 seconds of game time.
        const Vector2 screens[] = {{1280, 720}, {2340, 1080}, {2048, 1536}, {800, 600},
                                   {1024, 768}, {3200, 1440}, {1080, 2340}, {1080, 1920}};
        for (int hearts = 0; hearts <= 5; ++hearts)
        {
            if (hearts > 0)
                player.UpgradeMaxHP();
            for (const Vector2 screen : screens)
            {
                // The notices are shown again after the change of size, as those from the last
                // screen may have run out, and the parts have to be measured in the new layout.
                game.SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
                ShowEveryNotice();
                look(hearts, screen);
            }
        }
    }

    void ShowEveryNotice()
    {
        // Ten rather than one makes the number, and so the toast, a little longer.
        player.Publish(AREA_NOT_CLEAN, 10);
        game.Give("EggCat");
        game.The<RoomNotice>().Show(*game.The<LevelManager>().CurrentRoom());
        // Long enough for the notices to be up and short enough for none to have ended.
        game.RunFor(0.6);
    }

    /// On the screen, in pixels; parts made of several pieces as one box around them.
    std::vector<std::pair<std::string, Rect>> ShownParts()
    {
        const std::vector<std::vector<std::string_view>> parts = {{"Health/Frame", "Health/Heart"},
                                                                  {"Lives"},
                                                                  {"Plastics"},
                                                                  {"BagButton", "BagButton/Key"},
                                                                  {"PauseButton", "PauseButton/Key"},
                                                                  {"SaveIcon"},
                                                                  {"Toast/Plate"},
                                                                  {"RoomName/Plate"},
                                                                  {"Find/Card"},
                                                                  {"TouchControls/Left"},
                                                                  {"TouchControls/Right"},
                                                                  {"TouchControls/Jump"},
                                                                  {"TouchControls/Collect"},
                                                                  {"TouchControls/Shoot"}};
        std::vector<std::pair<std::string, Rect>> shown;
        for (const auto& pieces : parts)
        {
            std::optional<Rect> box;
            for (const std::string_view piece : pieces)
            {
                const RectTransform& area = Part<RectTransform>(piece);
                // A piece that is switched off takes no room. The part is then measured by its
                // other pieces.
                if (!area.GetObject().ActiveInHierarchy())
                    continue;
                const auto corners = area.WorldCorners();
                const Rect rect = Rect::FromCorners(corners[0].XY(), corners[2].XY());
                // Grows the box to the smallest one around both, by the least of the lower corners
                // and the greatest of the upper ones.
                box = box ? Rect::FromCorners(
                                {std::min(box->x, rect.x), std::min(box->y, rect.y)},
                                {std::max(box->Max().x, rect.Max().x), std::max(box->Max().y, rect.Max().y)})
                          : rect;
            }
            // A part with no active piece would pass the overlap checks by its absence, so it
            // counts as a failure here.
            EXPECT_TRUE(box) << pieces.front();
            if (box)
                shown.emplace_back(pieces.front(), *box);
        }
        return shown;
    }
};

TEST_F(HudLayoutTest, NoPartLiesOverAnotherAtAnyHealthOnAnyScreen)
{
    AtEveryHealthOnEveryScreen(
        [&](int hearts, Vector2 screen)
        {
            const auto parts = ShownParts();
            const std::string where = fmt::format("{} hearts at {}x{}", hearts, screen.x, screen.y);
            for (std::size_t i = 0; i < parts.size(); ++i)
            {
                const Rect& box = parts[i].second;
                // Allows a hundredth of a pixel for rounding, since parts may sit right at the
                // edge.
                EXPECT_TRUE(box.x >= -0.01f && box.y >= -0.01f && box.Max().x <= screen.x + 0.01f &&
                            box.Max().y <= screen.y + 0.01f)
                    << parts[i].first << " leaves the screen, " << where;
                // Starting after i compares each pair once and no part with itself: 14 parts give
                // 91 pairs.
                for (std::size_t j = i + 1; j < parts.size(); ++j)
                    EXPECT_FALSE(box.Overlaps(parts[j].second))
                        << parts[i].first << " lies over " << parts[j].first << ", " << where;
            }
        });
    // The counters stay readable beside the longest health bar.
    game.SetScreenSize(1280, 720);
    // Gives the HUD two frames to lay itself out for the new size. The health bar still has the
    // five hearts from the loop above.
    game.RunFrames(2);
    EXPECT_GE(Part<RectTransform>("Plastics").LocalScale().x, HudLayout::LEAST_SCALE);
}

// Pictures of the busy HUD at every health and shape, and of the panels in a tall window:
//     HUD_PICTURES=<folder> build/release/game_tests --gtest_also_run_disabled_tests
//         --gtest_filter='HudLayoutTest.DISABLED_Pictures'
TEST_F(HudLayoutTest, DISABLED_Pictures)
{
    const char* folder = std::getenv("HUD_PICTURES");
    // Ends the test here, because the folder is used in the file names below.
    ASSERT_TRUE(folder) << "HUD_PICTURES names no folder";
    AtEveryHealthOnEveryScreen(
        [&](int hearts, Vector2 screen)
        {
            // The save icon is not among the notices. The wait brings it to its peak while the
            // others are still up.
            player.Publish(GAME_SAVE);
            game.RunFor(0.75);
            ScreenCapture::SavePng(game, fmt::format("{}/hearts{}_{}x{}.png", folder, hearts, screen.x, screen.y));
        });
    game.SetScreenSize(1080, 2340);
    // Lets the notices run out, so that the panels are pictured without them.
    game.RunFor(4);
    for (const char* button : {"BagButton", "PauseButton"})
    {
        game.Hands.Tap(*game.Named("HUD").Find(button));
        game.RunFor(0.5);
        ScreenCapture::SavePng(game, fmt::format("{}/tall_{}.png", folder, button));
        // Closes the panel before the next button is tapped.
        game.Hands.Press(Key::Escape);
        game.RunFor(0.5);
    }
    // Its button comes once the presses meant for the hero are past.
    player.UnlockWasteCollection(WasteType::PP);
    game.RunFor(2.5);
    ScreenCapture::SavePng(game, fmt::format("{}/tall_found.png", folder));
}

TEST_F(HudLayoutTest, ATallWindowShowsTheWorldAsAWideScreenDoesAndTheHudAroundIt)
{
    game.SetScreenSize(1280, 720);
    game.RunFrames(2);
    // The size at 16:9 is the measure for the tall window. On this screen the HUD lies over the
    // world, so both covered shares are above zero.
    const float wideSize = game.The<CameraRig>().OrthographicSize();
    EXPECT_GT(game.The<HUDManager>().CoveredShare(), 0.1f);
    EXPECT_GT(game.The<HUDManager>().CoveredShareBelow(), 0.1f);

    game.SetScreenSize(1080, 2340);
    game.RunFrames(2);
    const Camera& camera = *game.The<CameraRig>().GetComponent<Camera>();
    // The camera keeps the wide shape: a width of 1080 gives a band 607.5 pixels high in a window
    // of 2340, and leaves about 866 on each side for the HUD.
    EXPECT_NEAR(camera.Aspect(), 16.0f / 9, 0.01f);
    EXPECT_EQ(game.The<CameraRig>().OrthographicSize(), wideSize);
    // The bars hold the HUD, so none of it lies over the world.
    EXPECT_EQ(game.The<HUDManager>().CoveredShare(), 0);
    EXPECT_EQ(game.The<HUDManager>().CoveredShareBelow(), 0);
    EXPECT_EQ(game.The<CameraRig>().CoveredAbove, 0);

    const Bitmap screen = ScreenCapture::Take(game);
    const Rect band = Camera::ScreenArea(game);
    // At 0.45 of the height from the centre, just inside the band, which ends at 0.5. Bright
    // pixels here and black ones four pixels beyond both edges show where the band ends.
    const Color sky = screen.At(band.Center() + Vector2{0, band.height * 0.45f});
    EXPECT_GT(sky.r + sky.g + sky.b, 0.3f);
    EXPECT_EQ(screen.At({540, band.y - 4}), Color::Black());
    EXPECT_EQ(screen.At({540, band.Max().y + 4}), Color::Black());
}

TEST(RoomNoticeTest, EachRoomNamesItselfWhenTheHeroComesInAndAtAContinue)
{
    // Both games save into this folder. The inner block ends the first game before the second
    // starts, so the second finds what the first has saved.
    const Testing::TempFolder folder;
    const std::vector<Furniture> rooms = {"", Flag(1, 8)};
    {
        TinyGame game(rooms, {.SaveFolder = folder.Path()});
        const RichText& name = *game.Named("RoomName").Find("Name")->GetComponent<RichText>();
        EXPECT_TRUE(name.IsActiveAndEnabled());
        EXPECT_EQ(name.GetText(), "Room0");
        game.RunFor(3.5);
        EXPECT_FALSE(name.IsActiveAndEnabled());

        // Into the second room but short of its flag, which stands at 8.
        game.WalkTo(TinyGame::RoomWidth + 4);
        EXPECT_TRUE(name.IsActiveAndEnabled());
        EXPECT_EQ(name.GetText(), "Room1");
        game.RunFor(0.5);
        EXPECT_EQ(name.Color.a, 1);
        EXPECT_GT(game.Named("RoomName").Find("Plate")->GetComponent<Image>()->Color.a, 0);

        // Walking about within it names it no more.
        game.RunFor(3);
        // Passes the flag at 8, so the game is saved in Room1. The second game then starts there
        // and must name that room, not Room0.
        game.WalkTo(TinyGame::RoomWidth + 10);
        EXPECT_FALSE(name.IsActiveAndEnabled());
    }
    TinyGame game(rooms, {.SaveFolder = folder.Path()});
    const RichText& name = *game.Named("RoomName").Find("Name")->GetComponent<RichText>();
    EXPECT_TRUE(name.IsActiveAndEnabled());
    EXPECT_EQ(name.GetText(), "Room1");
}

TEST(RoomNoticeTest, ANameSpelledWithoutSpacesIsReadAsWords)
{
    // A space goes before a capital inside the name, but not before a digit.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"DeepShaft", "Deep Shaft"}, {"Grotto", "Grotto"}, {"Room1", "Room1"}};
    TinyGame game({""});
    Room& room = *game.The<LevelManager>().CurrentRoom();
    for (const auto& [object, words] : cases)
    {
        // Renames the same room for each case, which works because the name is read from the
        // object at each call.
        room.GetObject().SetName(std::string(object));
        EXPECT_EQ(RoomNotice::NameOf(room), words);
    }
}

TEST(VirtualCameraScalerTest, ZoomsOnceToSuitTheScreen)
{
    // The size does not simply follow the shape: 4:3 and 4:1 both give 6.5, with smaller values
    // between them.
    const std::tuple<int, int, float> cases[] = {
        {2160, 1080, 3.686f}, {2048, 1536, 6.5f}, {2340, 1080, 3.15f}, {1080, 1080, 5.3945f}, {4000, 1000, 6.5f}};
    for (const auto& [width, height, size] : cases)
    {
        // Runs before the game starts, so the zoom is worked out for this screen. The later change
        // to 1280 by 720 must leave it alone; zooming again would give the same size in each case.
        const auto resize = [width, height](World& world) { world.SetScreenSize(width, height); };
        TinyGame game({""}, {.Prepare = resize});
        game.SetScreenSize(1280, 720);
        game.RunFrames(2);
        EXPECT_NEAR(game.The<CameraRig>().OrthographicSize(), size, 1e-4f) << width << " by " << height;
    }
}

} // namespace
} // namespace Verdalis
