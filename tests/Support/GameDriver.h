#pragma once

#include "Engine/Ui/LayoutRect.h"
#include "Support/TestWorld.h"

#include <stdexcept>

namespace Qavo {

class OffscreenDisplay;
class SceneObject;
class Text;

/// What was asked of the driver is not possible on the screen as it is.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs the real game, with its real scene and assets, and gives it real pointer and text events. Points are reference
/// units from the top left. A path is the end of an object's path, such as "Panel/Close". Each gesture takes frames.
class GameDriver : public TestWorld {
public:
    struct Label {
        std::string Path;
        std::string Shown;
        const Text* Source;
    };

    struct Reachable {
        Vec2 Point;
        std::string Path;
    };

    GameDriver();
    ~GameDriver() override;

    /// Loads the main scene into the running application and runs its first frame.
    void Launch();
    /// Launches without a save and creates a character, as a player does. Its first fight has just been set up.
    void LaunchNewCharacter(std::string_view name = "青云");
    /// Quits, lets the time pass, and launches again on the same data.
    void Relaunch(double secondsAway = 0);
    /// Relaunches with a template that is missing, or that holds nothing but its root.
    void BreakTemplate(const std::string& name, bool isMissing);
    void RunFrame(double seconds = FrameSeconds) override;

    /// Throws DriverError when nothing visible matches or the tap would land on something else.
    void Tap(std::string_view path);
    void TapText(std::string_view part);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    /// Throws DriverError when no field has the keyboard.
    void Type(std::string_view text);

    /// The topmost visible object of that path, if any.
    [[nodiscard]] SceneObject* Find(std::string_view path) const;
    /// Without markup: the first text on or under the topmost visible object of that path. Throws when there is none.
    [[nodiscard]] std::string TextOf(std::string_view path) const;
    [[nodiscard]] bool Shows(std::string_view part) const;
    /// Bottom one first. A label that a popup covers still counts.
    [[nodiscard]] std::vector<Label> Labels() const;
    [[nodiscard]] std::vector<Reachable> Controls() const;

    /// Also while running, as a resize of the window. The screen takes the window's shape; it starts as the reference.
    void SetWindowSize(int width, int height);
    /// Draws every frame as the window would.
    void SetDrawsFrames(bool draws) { _drawsFrames = draws; }
    [[nodiscard]] OffscreenDisplay& Display();
    void Shot(const std::string& pngFile);

private:
    void TapOn(const SceneObject* object, std::string_view wanted);
    void FollowWindowSize();

    std::unique_ptr<OffscreenDisplay> _display;
    Vec2 _windowSize = ReferenceSize;
    bool _drawsFrames = false;
};

} // namespace Qavo
