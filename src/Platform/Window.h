#pragma once

#include <memory>

namespace Qavo {

class Application;
class GameFont;

/// The game's portrait window: it feeds input to the application, runs its frames and shows them.
class Window {
public:
    /// Throws when there is no display.
    explicit Window(GameFont& font);
    ~Window();

    /// Returns when the window is closed, the process is told to end, or the application asks to quit.
    void Run(Application& application);

private:
    class Loop;

    std::unique_ptr<Loop> _loop;
};

} // namespace Qavo
