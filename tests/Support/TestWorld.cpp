/*
 * Runs an application on fakes and a virtual clock, so that time passes only when a test asks for
 * it. Each frame first moves the clock, then runs the game, then lets background tasks finish
 * unless they are held.
 */
#include "Support/TestWorld.h"

#include "Engine/Numbers.h"
#include "Platform/DiskFileSystem.h"
#include "Platform/GameFont.h"
#include "Platform/SystemServices.h"

namespace Qavo {

GameFont& TestWorld::Font() {
    // Static, so all worlds share one loaded font. The log is declared first and therefore
    // outlives the font that was given it.
    static ConsoleLog log;
    static GameFont font(ProgramFolder() + "/assets", log);
    return font;
}

void TestWorld::Start() {
    // emplace destroys a running application before it builds the next.
    _application.emplace(Services{.Time = Clock,
                                  .Log = Log,
                                  .DataFiles = *DataFiles,
                                  .AssetFiles = Assets,
                                  .Background = *BackgroundTasks,
                                  .Sound = Sound,
                                  .SystemClipboard = Clipboard,
                                  .Font = Font()},
                         Seed);
}

void TestWorld::RunFrame(double seconds) {
    Clock.Elapsed += seconds;
    App().RunFrame();
    if (!HoldsTasks)
        Tasks.WaitUntilIdle();
}

void TestWorld::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        RunFrame();
}

void TestWorld::Wait(double seconds, double frameSeconds) {
    // Whole frames only: 0.5 seconds at 1/60 make 30, and less than half a frame makes none.
    for (std::int64_t frames = RoundToInt64(seconds / frameSeconds); frames > 0; --frames)
        RunFrame(frameSeconds);
}

void TestWorld::Background(double seconds) {
    App().SetFocused(false);
    App().SetPaused(true);
    Clock.Elapsed += seconds;
    App().SetPaused(false);
    App().SetFocused(true);
}

} // namespace Qavo
