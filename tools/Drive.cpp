// qavo-drive: runs the game without a window and takes one command a line; see docs/driving.md.

#include "Engine/Numbers.h"
#include "Engine/Strings.h"
#include "Platform/DataFolder.h"
#include "Platform/DiskFileSystem.h"
#include "Platform/SystemServices.h"
#include "Support/GameDriver.h"

#include <fmt/core.h>

#include <array>
#include <iostream>
#include <sstream>

namespace {

using namespace Qavo;

constexpr const char* Usage = "usage: qavo-drive --data-dir DIR [--now UNIX_SECONDS] [--seed N] [--size WxH] [--draw]";

struct Options {
    std::string DataPath;
    // Without --now the game starts at the real time, so runs that must repeat need it set.
    double Now = SystemClock().UnixSeconds();
    std::int64_t Seed = 1;
    int Width = 540;
    int Height = 960;
    bool Draws = false;
};

// Serves the command line and the size command alike. An error ends the program in the first case
// and becomes an answer line in the second.
std::int64_t WholeNumber(std::string_view text) {
    const std::optional<std::int64_t> number = ParseInt64(text);
    if (!number)
        throw std::runtime_error(fmt::format("\"{}\" is no whole number; {}", text, Usage));
    return *number;
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // This option has no value, so it must be handled before the next argument is consumed.
        if (option == "--draw") {
            options.Draws = true;
            continue;
        }
        // A missing value becomes empty text: WholeNumber then refuses it, and an empty data
        // folder is refused after the loop.
        const std::string_view value = ++i < argc ? argv[i] : "";
        if (option == "--data-dir") {
            options.DataPath = value;
        } else if (option == "--now") {
            options.Now = static_cast<double>(WholeNumber(value));
        } else if (option == "--seed") {
            options.Seed = WholeNumber(value);
        } else if (const auto sides = Split(value, 'x'); option == "--size" && sides.size() == 2) {
            // "540x960" gives 540 and 960. A number too large for an int becomes the largest int
            // instead of wrapping round.
            options.Width = SaturateToInt(WholeNumber(sides[0]));
            options.Height = SaturateToInt(WholeNumber(sides[1]));
        } else {
            throw std::runtime_error(Usage);
        }
    }
    if (options.DataPath.empty())
        throw std::runtime_error(Usage);
    return options;
}

// Yields a result only if the text holds exactly Count numbers, none below 0. For two, "10 20"
// passes, while "10", "10 -1" and "10 20 30" give nothing.
template <std::size_t Count>
std::optional<std::array<float, Count>> TryNumbers(const std::string& text) {
    std::istringstream words(text);
    std::array<float, Count> numbers{};
    for (float& number : numbers)
        if (!(words >> number) || number < 0)
            return std::nullopt;
    // Blanks at the end are skipped first, so they do no harm, but anything else left over rejects
    // the text.
    return (words >> std::ws).eof() ? std::optional(numbers) : std::nullopt;
}

// The strict form, for commands that accept nothing but numbers; Tap uses TryNumbers, since there
// other text is a node name.
template <std::size_t Count>
std::array<float, Count> Numbers(const std::string& text) {
    if (const auto numbers = TryNumbers<Count>(text))
        return *numbers;
    throw DriverError(fmt::format("expected {} number(s), none below 0", Count));
}

// The order decides the meaning: quoted text is a label, two numbers are a point, and the rest is
// a node name. Quotes therefore allow a tap on a label that reads "10 20". The length check keeps
// a lone quote mark from counting as both the opening and the closing one.
void Tap(GameDriver& game, const std::string& target) {
    if (target.size() >= 2 && target.starts_with('"') && target.ends_with('"'))
        game.TapText(target.substr(1, target.size() - 2));
    else if (const auto point = TryNumbers<2>(target))
        game.TapAt({(*point)[0], (*point)[1]});
    else
        game.Tap(target);
}

void PrintTexts(const GameDriver& game) {
    for (const GameDriver::Label& label : game.Labels()) {
        // A line break within a label is printed as a backslash and an n, so that each label stays
        // on one line for whoever parses the output.
        const std::vector<std::string_view> lines = Split(label.Shown, '\n');
        fmt::print("{}\t{}\n", label.Path, Join(std::vector<std::string>(lines.begin(), lines.end()), "\\n"));
    }
}

// Runs one command and throws on failure; the caller prints the closing answer. Output of the
// command itself comes before that answer.
void Execute(GameDriver& game, std::string_view command, const std::string& argument) {
    if (command == "wait") {
        game.Wait(Numbers<1>(argument)[0]);
    } else if (command == "tap") {
        Tap(game, argument);
    } else if (command == "drag") {
        const auto [x1, y1, x2, y2] = Numbers<4>(argument);
        game.Drag({x1, y1}, {x2, y2});
    } else if (command == "type") {
        game.Type(argument);
    } else if (command == "clipboard" && argument.empty()) {
        // Without an argument the clipboard is read, with one it is set, so this command cannot
        // empty it.
        fmt::print("{}\n", game.Clipboard.Content);
    } else if (command == "clipboard") {
        game.Clipboard.Content = argument;
    } else if (command == "texts") {
        PrintTexts(game);
    } else if (command == "controls") {
        // The rounded point comes first, in the form that the tap command takes.
        for (const auto& [point, path] : game.Controls())
            fmt::print("{} {} {}\n", RoundToInt(point.X), RoundToInt(point.Y), path);
    } else if (command == "shot") {
        game.Shot(argument);
    } else if (command == "background") {
        game.Background(Numbers<1>(argument)[0]);
        game.RunFrame();
    } else if (const auto sides = Split(argument, 'x'); command == "size" && sides.size() == 2) {
        game.SetWindowSize(SaturateToInt(WholeNumber(sides[0])), SaturateToInt(WholeNumber(sides[1])));
        game.RunFrame();
    } else if (command == "quit") {
        // This only asks for the end; Drive notices the request once the command is done.
        App().RequestQuit();
    } else {
        throw DriverError(fmt::format("unknown command {}", command));
    }
}

void Drive(const Options& options) {
    const DataFolder folder(options.DataPath);
    // The game keeps pointers to the data files and the console, so both are declared before it
    // and destroyed after it.
    DiskFileSystem data(folder.Path());
    ConsoleLog console;
    GameDriver game;
    game.Log.Echo = &console;
    game.DataFiles = &data;
    game.Seed = options.Seed;
    game.Clock.UnixAtStart = options.Now;
    game.SetWindowSize(options.Width, options.Height);
    game.SetDrawsFrames(options.Draws);
    // Files, seed, clock and window must be in place by now, because the game starts here.
    game.Relaunch();

    // Ends when the game has stopped or the input is used up. Blank lines are skipped and get no
    // answer.
    for (std::string line; game.IsRunning() && std::getline(std::cin, line);) {
        if (IsBlank(line))
            continue;
        // Only the first blank separates: "drag 1 2 3 4" becomes "drag" and "1 2 3 4".
        const std::size_t blank = line.find(' ');
        std::string answer = "ok";
        try {
            Execute(game, line.substr(0, blank), blank == std::string::npos ? "" : line.substr(blank + 1));
        } catch (const std::exception& error) {
            // A failed command does not end the session; its message takes the place of "ok".
            answer = std::string("error: ") + error.what();
        }
        // Asked after every command, since a tap can lead the game to request its end too.
        if (App().IsQuitRequested())
            game.Quit();
        fmt::print("{}\n", answer);
        // Into a pipe the output is buffered, and a program waiting for the answer before its next
        // command would hang.
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        Drive(ParseOptions(argc, argv));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "qavo-drive: {}\n", error.what());
        return 1;
    }
}
