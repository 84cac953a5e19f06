#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "support/temp_folder.h"

class SceneObject;
class Camera;
struct RenderStats;
class Renderer;
class Texture;

/// The shipped game, started off screen on its own assets and a fresh save folder, and played as a
/// player plays it: keys, mouse and fingers only. A warning or error line that the test did not say
/// it expects fails the test. Without GL it is played undrawn, and its pictures are skipped.
class PlayThrough {
public:
    /// The inputs a play may use; one of another kind fails the test.
    enum class Inputs { Any, KeysAndMouse, Touch };

    struct Options {
        int width = 1280;
        int height = 720;
        std::uint64_t seed = 1;
        /// Where the game saves; empty for a temporary folder of its own.
        std::filesystem::path saveFolder;
        Inputs inputs = Inputs::Any;
    };

    /// Starts the game and plays until the island is open.
    PlayThrough();
    explicit PlayThrough(Options options);
    ~PlayThrough();
    PlayThrough(const PlayThrough&) = delete;
    PlayThrough& operator=(const PlayThrough&) = delete;

    Engine& GetEngine() { return *_engine; }
    const std::filesystem::path& SaveFolder() const { return _saveFolder; }
    bool ByTouch() const { return _options.inputs == Inputs::Touch; }
    Vector2 ScreenSize() const;
    /// Gives the window a new size, as dragging its edge does; the game has it from the next frame.
    void Resize(int width, int height);
    /// Ends the game as closing the window does: quit steps, saved preferences, every state reset.
    void Quit();

    /// Frames of a sixtieth of a second.
    void Frames(int count);
    void Seconds(float seconds);
    /// Lets a long while pass in the longest frames the engine takes, for waits in which the player
    /// does nothing; its sound is not kept.
    void Wait(float seconds);
    /// Plays until the condition holds, for at most `limit` seconds; whether it came to hold.
    bool Until(const std::function<bool()>& condition, float limit = 10);

    void Press(Key key);
    void Release(Key key);
    /// Down in one frame, up in the next.
    void Tap(Key key);
    void Hold(Key key, float seconds);
    /// Moves the mouse by pixels (x right, y up): it looks while the cursor is locked.
    void MoveMouse(Vector2 delta);
    /// A left click where the pointer is.
    void Click();
    /// Moves the pointer to a point of the screen (pixels from the bottom left) and clicks there.
    void ClickAt(Vector2 at);
    /// Turns the mouse wheel by steps, positive away from the player.
    void Wheel(int steps);

    /// A finger lands, moves and lifts; points are pixels from the bottom left.
    void FingerDown(int finger, Vector2 at);
    void FingerMove(int finger, Vector2 to);
    void FingerUp(int finger, Vector2 at);
    /// A short tap of one finger.
    void TapScreen(Vector2 at);

    /// Turns the view by pixels of look input (x right, y up): the locked mouse in PC mode, a finger
    /// dragged over the look area in touch mode.
    void Look(Vector2 pixels);

    /// An object of the open scenes by path or, failing that, by its name anywhere; fails when absent.
    SceneObject& Find(std::string_view name) const;
    /// Where the player sees it: an interface element's middle, or a thing's place through the camera.
    std::optional<Vector2> ScreenPointOf(std::string_view name) const;
    /// Turns until the crosshair lies on the object's middle; whether it got there.
    bool AimAt(std::string_view name);
    /// Walks with the forward key, steering by look input, until within `within` metres (seen from
    /// above) of the object; whether it got there within `limit` seconds.
    bool WalkTo(std::string_view name, float within = 1.5f, float limit = 30);
    /// The same by touch: a thumb holds the stick pushed up while another finger steers.
    bool WalkByStickTo(std::string_view name, float within = 1.5f, float limit = 30);
    /// Walks from place to place (seen from above, within `within` metres of each), round what stands
    /// in the way: by the stick in a play by touch, else by keys. Whether it got to the last one.
    bool WalkAlong(const std::vector<Vector3>& places, float within = 0.6f, float limit = 40);
    /// Taps an interface element where it shows.
    void TapOn(std::string_view name);

    /// The camera the player sees through.
    Camera& View() const;

    /// Lines containing this text, at warning or error level, do not fail the test.
    void ExpectLine(std::string fragment);
    /// Whether a line with this text was logged since the game started.
    bool Logged(std::string_view fragment) const;
    /// How many lines with this text were logged since the game started.
    std::size_t TimesLogged(std::string_view fragment) const;

    /// Whether the game is drawn; when it is not (no GL), says that this check is skipped and why.
    bool Draws(std::string_view what) const;
    /// Saves the game as it stands as a PNG file and returns its path; skipped, and said so, when
    /// nothing is drawn.
    std::filesystem::path Screenshot(const std::filesystem::path& file) const;
    /// The picture of the game as it stands; only for a game that Draws.
    std::shared_ptr<Texture> Capture() const;
    /// The draw figures of that picture; only for a game that Draws.
    const RenderStats& Stats() const;
    /// How loud the sound of the frames since the last call was: the mix's root mean square, 0 to 1.
    float Loudness();
    /// The largest sample of the same frames, in decibels of full scale.
    double PeakDecibels() const;

private:
    /// Frames are stepped without drawing, which is most of a frame's cost off screen; the game is drawn
    /// only when a picture or its figures are asked for.
    enum class Picture { Stale, Current };

    void CheckLog();
    /// Fails the test when the play may not use this kind of input.
    void Uses(Inputs kind) const;
    const Renderer& DrawnNow() const;
    /// Without a window, the screen and the interface are told the size the game is played at.
    void SizeWithoutAWindow(int width, int height);
    bool Walk(std::string_view name, float within, float limit, const std::function<void()>& go,
              const std::function<void()>& stop);

    Options _options;
    std::unique_ptr<LogCapture> _log;
    std::unique_ptr<TempFolder> _ownSave;
    std::filesystem::path _saveFolder;
    std::unique_ptr<Engine> _engine;
    std::vector<std::string> _expected;
    std::size_t _checkedLines = 0;
    std::vector<std::int16_t> _sound;
    std::optional<int> _lookFinger;
    int _walkMarks = 0;
    Vector2 _lookAt{0};
    mutable Picture _picture = Picture::Stale;
};
