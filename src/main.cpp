/*
 * Starts the game from the command line. The options yield a data folder, Play builds the platform
 * services and runs the window loop, and main turns the outcome into an exit code: 0 for success
 * or help, 1 for an exception, 2 for bad usage.
 */
#include "Engine/Application.h"
#include "Engine/WorkerThread.h"
#include "Flow/MainScene.h"
#include "Platform/DataFolder.h"
#include "Platform/DiskFileSystem.h"
#include "Platform/GameFont.h"
#include "Platform/MusicPlayer.h"
#include "Platform/SystemServices.h"
#include "Platform/Window.h"

#include <fmt/core.h>

#include <random>

namespace {

using namespace Qavo;

constexpr const char* Usage = "usage: qavo [--data-dir DIR]";

void Play(const std::string& dataPath) {
    const std::string assetFolder = ProgramFolder() + "/assets";
    DiskFileSystem assets(assetFolder);
    // One known file stands for the whole folder, so a misplaced program stops before a window
    // opens.
    if (!assets.Exists("Scenes/Main.xml"))
        throw std::runtime_error("cannot find the assets in " + assetFolder);

    // Order matters here: the font needs the log and the window needs the font. Locals are
    // destroyed in reverse, so the application goes before the services it was given.
    ConsoleLog log;
    GameFont font(assetFolder, log);
    Window window(font);
    const DataFolder dataFolder(dataPath);
    DiskFileSystem data(dataFolder.Path());
    SystemClock clock;
    WorkerThread worker;
    MusicPlayer music;
    SystemClipboard clipboard;

    Application application({clock, log, data, assets, worker, music, clipboard, font}, std::random_device{}());
    LoadMainScene();
    window.Run(application);
}

} // namespace

int main(int argc, char** argv) {
    std::string dataPath;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help") {
            fmt::print("{}\n", Usage);
            return 0;
        }
        // The count is tested before the next argument is read, because argv[argc] is a null
        // pointer. An empty folder name is refused too.
        if (option != "--data-dir" || i + 1 == argc || *argv[i + 1] == '\0') {
            fmt::print(stderr, "qavo: unknown or incomplete option {}; {}\n", option, Usage);
            return 2;
        }
        // Steps over the value, so that it isn't parsed as an option. If the option is repeated,
        // the last folder wins.
        dataPath = argv[++i];
    }
    try {
        Play(dataPath);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "qavo: {}\n", error.what());
        return 1;
    }
}
