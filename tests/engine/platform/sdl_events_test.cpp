/*
 * Pushes hand-made SDL events through the real event pump and checks what the input then reports.
 * The fixture opens a window on SDL's dummy video driver, and its sending helper pushes an event,
 * pumps it into the world and runs a frame. The last test goes the other way, from the input's
 * wishes to SDL's state.
 */
#include "engine/input/input.hpp"
#include "engine/platform/sdl_events.hpp"
#include "tests/support/test_world.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace Vessa
{
namespace
{

/// The window is half as large as the world's screen, as on a dense display.
struct SdlEventsTest : testing::Test
{
    Testing::TestWorld world;
    Input& input = world.Get<Input>();
    SDL_Window* window = nullptr;

    void SetUp() override
    {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("Test", 0, 0, 640, 360, 0);
        // Opening a window queues events of its own. They are fetched and dropped so that the
        // first pump sees just what the test sent.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void TearDown() override
    {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    bool Send(SDL_Event event)
    {
        SDL_PushEvent(&event);
        // The pump's answer is kept and returned after the frame; it is false once a quit event
        // has come.
        const bool keepsRunning = PumpEvents(world);
        world.RunFrames();
        return keepsRunning;
    }

    void SendButton(Uint32 mouse, Uint8 button)
    {
        Send({.button = {.type = SDL_MOUSEBUTTONDOWN,
                         .windowID = SDL_GetWindowID(window),
                         .which = mouse,
                         .button = button,
                         .x = 160,
                         .y = 90}});
    }
};

TEST_F(SdlEventsTest, TranslatesKeysFocusAndQuitting)
{
    const std::pair<SDL_Scancode, Key> keys[] = {
        {SDL_SCANCODE_X, Key::X}, {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_AC_BACK, Key::Escape}};
    for (const auto& [code, key] : keys)
    {
        EXPECT_TRUE(Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = code}}}));
        EXPECT_TRUE(input.WentDown(key));
    }
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_FALSE(input.HasFocus());
    EXPECT_FALSE(Send({.type = SDL_QUIT}));
}

TEST_F(SdlEventsTest, PointersArriveOnceInPixelsFromTheBottomLeft)
{
    // SDL also turns touches into mouse events under this id. Counting them would report one
    // finger twice.
    SendButton(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT);
    SendButton(0, SDL_BUTTON_RIGHT);
    EXPECT_TRUE(input.Pointers().empty());

    SendButton(0, SDL_BUTTON_LEFT);
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 3, .x = 0.5f, .y = 0.75f}});
    ASSERT_EQ(input.Pointers().size(), 2u);
    // The screen is 1280 by 720, twice the window. The mouse at (160, 90) becomes x = 320 and y =
    // 720 - 180 = 540, since y counts from the bottom.
    EXPECT_EQ(input.Pointers()[0].Position, (Vector2{320, 540}));
    // Finger positions are fractions of the window from its top left: half of 1280 is 640, and a
    // quarter of 720 remains below 0.75.
    EXPECT_EQ(input.Pointers()[1].Position, (Vector2{640, 180}));
}

TEST_F(SdlEventsTest, CursorAndScreenSaverFollowTheInput)
{
    for (const bool wanted : {false, true})
    {
        input.SetCursorVisible(wanted);
        input.SetScreenMaySleep(wanted);
        PumpEvents(world);
        // The query reads the cursor's state without changing it.
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE, wanted);
        EXPECT_EQ(SDL_IsScreenSaverEnabled() == SDL_TRUE, wanted);
    }
}

} // namespace
} // namespace Vessa
