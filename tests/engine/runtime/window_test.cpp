/*
 * Drives the engine's window through SDL, with events pushed by hand or a resize on an off-screen
 * display, and reads the effects from Screen, Application and a component. Pushed events wait in
 * SDL's queue until the game runs a frame or its main loop, so the tests push first and run
 * afterwards. Size parsing is checked on its own, without a game.
 */
#include "engine/runtime/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "support/test_game.h"
#include "support/without_gl.h"

namespace {
/// Counts the times the game was sent to the background.
class SuspendCounter : public Component {
public:
    int suspended = 0;
    void OnSuspend() override { ++suspended; }
};

void OffScreen(EngineOptions& options) {
    options.display = Display::OffScreen;
    options.width = 320;
    options.height = 200;
}
}  // namespace

TEST(Window, SizesAreWidthByHeightWithinReason) {
    // Both sides have limits: a width of 64 is accepted and 63 is not, while 16384 still passes as
    // a height. The whole text has to match, so a missing side or a third part gives nullopt, as
    // does a number too large for an int.
    for (const auto& [text, size] :
         {std::pair<const char*, std::optional<Vector2Int>>{"1280x720", Vector2Int(1280, 720)},
          {"854x480", Vector2Int(854, 480)},
          {"64x16384", Vector2Int(64, 16384)},
          {"63x480", std::nullopt},
          {"1280x", std::nullopt},
          {"x720", std::nullopt},
          {"1280*720", std::nullopt},
          {"-1280x720", std::nullopt},
          {"1280x720x3", std::nullopt},
          {"99999999999x720", std::nullopt}})
        EXPECT_EQ(Window::ParseSize(text), size) << text;
}

TEST(Window, WithoutAWindowOrAContextTheEngineDoesNotStart) {
    SKIP_WITHOUT_GL();
    // Set before the game starts, because SDL reads the variable when its video subsystem is
    // initialised.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    try {
        TestGame game({}, {}, {}, [](EngineOptions& options) { options.display = Display::Window; });
        // ADD_FAILURE does not leave the function, so the variable is unset below even when the
        // engine did start.
        ADD_FAILURE() << "the engine started";
    } catch (const StartupError& error) {
        EXPECT_NE(std::string(error.what()).find("no window can be opened"), std::string::npos)
            << error.what();
    }
    unsetenv("SDL_VIDEODRIVER");
    // Nothing of the failed start stays behind.
    TestGame next({}, {}, {}, OffScreen);
    EXPECT_EQ(next.GetEngine().GetWindow()->Driver(), "offscreen");
}

TEST(Window, ClosingItQuitsInGoodOrderAndEveryEventReachesTheListeners) {
    SKIP_WITHOUT_GL();
    TestGame game({}, {}, {}, OffScreen);
    Window& window = *game.GetEngine().GetWindow();
    EXPECT_EQ(Screen::Size(), Vector2Int(320, 200));
    Lifetime listener;
    std::vector<Uint32> heard;
    window.OnEvent.Subscribe(listener, [&heard](const SDL_Event& event) { heard.push_back(event.type); });
    SDL_Event event{};
    // SDL_PushEvent copies the event into the queue, so the same variable can be reused for the
    // quit event.
    event.type = SDL_KEYDOWN;
    SDL_PushEvent(&event);
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    // The quit event is already queued, so Run ends by itself instead of looping on.
    EXPECT_EQ(game.GetEngine().Run(), 0);
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_NE(std::find(heard.begin(), heard.end(), SDL_KEYDOWN), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), SDL_QUIT), heard.end());
}

TEST(Window, MinimisingItSuspendsTheGame) {
    SKIP_WITHOUT_GL();
    TestGame game({}, {}, {}, OffScreen);
    auto& counter = World::Current().CreateObject("Counter").AddComponent<SuspendCounter>();
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // The event type covers window changes in general, and this sub-code makes it a minimise. The
    // windowID stays zero from the initialiser, so a handler that compared it with the window's
    // own id would miss the event.
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&event);
    game.Frames(1);
    EXPECT_EQ(counter.suspended, 1);
    EXPECT_FALSE(Application::QuitRequested());
}

TEST(Window, ANewSizeReachesTheScreen) {
    SKIP_WITHOUT_GL();
    TestGame game({}, {}, {}, OffScreen);
    SDL_SetWindowSize(game.GetEngine().GetWindow()->Handle(), 400, 300);
    // The resize has to be picked up by a frame before Screen can report it.
    game.Frames(1);
    EXPECT_EQ(Screen::Size(), Vector2Int(400, 300));
}
