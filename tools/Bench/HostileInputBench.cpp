#include "Engine/Scene.h"
#include "Flow/GameInitializer.h"
#include "Platform/DiskFileSystem.h"
#include "Save/SaveFileCrypto.h"
#include "Save/SaveJson.h"
#include "Save/SaveManager.h"
#include "Save/SaveTransferCode.h"
#include "Support/GameDriver.h"
#include "Support/HostileInputs.h"
#include "Support/LateGame.h"
#include "Support/TestWorld.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Qavo {
namespace {

using Clock = std::chrono::steady_clock;

/// The two times that a child measures: the step itself, and the start that follows it (0 for a save).
using Times = std::array<double, 2>;

struct Measured {
    Times Seconds{};
    double PeakMegabytes = 0;
    /// What the child had before it began, most of it shared with this process.
    double StartMegabytes = 0;
};

constexpr double BytesPerMegabyte = 1024.0 * 1024;

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* const statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / BytesPerMegabyte;
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A data folder on the disk, as the game has, so that a file costs memory only when the game reads it.
class DataFolder {
public:
    DataFolder() : _path(std::filesystem::temp_directory_path() / ("qavo-bench-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~DataFolder() { std::filesystem::remove_all(_path); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    [[nodiscard]] DiskFileSystem Files() const { return DiskFileSystem(_path); }

private:
    std::filesystem::path _path;
};

/// Runs `measure` in a process of its own, so that the peak of its resident memory is its own and not that of the
/// inputs made before it. The child starts with the memory of this process, a few dozen megabytes.
Measured InOwnProcess(const std::function<Times()>& measure) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        // The child must end here whatever happens, or it would go on to run the benchmarks that follow.
        try {
            close(pipeEnds[0]);
            const double startMegabytes = ResidentMegabytes();
            const Times times = measure();
            const std::array<double, 3> report{times[0], times[1], startMegabytes};
            std::ignore = write(pipeEnds[1], report.data(), sizeof report);
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    Measured measured;
    std::array<double, 3> report{};
    const bool complete = read(pipeEnds[0], report.data(), sizeof report) == sizeof report;
    measured.Seconds = {report[0], report[1]};
    measured.StartMegabytes = report[2];
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the measuring process failed");
    constexpr double KilobytesPerMegabyte = 1024;
    measured.PeakMegabytes = static_cast<double>(usage.ru_maxrss) / KilobytesPerMegabyte;
    return measured;
}

/// From the start of the run to its first frame: reading, checking and restoring the save, or setting it aside.
double StartTheGame(TestWorld& world, FileSystem& files) {
    const Clock::time_point start = Clock::now();
    world.DataFiles = &files;
    world.Start();
    Scene::Current().CreateObject("GameInitializer").Add<GameInitializer>();
    world.RunFrame();
    return SecondsSince(start);
}

void Report(benchmark::State& state, const Measured& measured) {
    state.SetIterationTime(measured.Seconds[0] + measured.Seconds[1]);
    state.counters["PeakMB"] = measured.PeakMegabytes;
    state.counters["GrowthMB"] = measured.PeakMegabytes - measured.StartMegabytes;
    state.counters["StepMs"] = measured.Seconds[0] * 1000;
    state.counters["NextStartMs"] = measured.Seconds[1] * 1000;
}

/// The yardstick: the next start of the largest game that can be reached, with a full roster.
void StartLargestRealGame(benchmark::State& state) {
    const DataFolder folder;
    for ([[maybe_unused]] auto pass : state) {
        Report(state, InOwnProcess([&folder] {
                   DiskFileSystem files = folder.Files();
                   TestWorld world;
                   world.DataFiles = &files;
                   world.Start();
                   GameInitializer& flow = Scene::Current().CreateObject("GameInitializer").Add<GameInitializer>();
                   world.RunFrame();
                   flow.StartNewGame("太上");
                   BuildLargestGame();
                   SaveManager::Get().Save();
                   return Times{0, StartTheGame(world, files)};
               }));
        state.counters["FileBytes"] = static_cast<double>(folder.Files().Size("save.dat"));
    }
}
BENCHMARK(StartLargestRealGame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Each row of the table of hostile inputs. A save: the start of the game that finds it. A code: its preview and its
/// import into a running game, then the next start, which loads what the code gave.
void LoadHostileInput(benchmark::State& state) {
    const HostileInput& input = HostileInputs()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(input.Name));
    const DataFolder folder;
    for ([[maybe_unused]] auto pass : state) {
        DiskFileSystem files = folder.Files();
        std::string made = input.Make();
        if (input.Kind == HostileInput::Form::SaveFile) {
            files.Write("save.dat", made);
            std::string().swap(made);
            Report(state, InOwnProcess([&files] {
                       TestWorld world;
                       return Times{StartTheGame(world, files), 0};
                   }));
            continue;
        }
        files.Write("save.dat", SaveFileCrypto::EncryptToBytes(SaveJson::Write({.Version = "1.1"})));
        Report(state, InOwnProcess([&files, &made] {
                   TestWorld world;
                   StartTheGame(world, files);
                   const Clock::time_point start = Clock::now();
                   benchmark::DoNotOptimize(SaveTransferCode::TryPreview(made));
                   if (auto [imported, error] = SaveTransferCode::TryImport(made); imported)
                       std::ignore = SaveManager::Get().ImportSaveDataReplaceCurrentSlot(std::move(imported->Data));
                   const double import = SecondsSince(start);
                   return Times{import, StartTheGame(world, files)};
               }));
        state.counters["FileBytes"] = static_cast<double>(files.Size("save.dat"));
    }
}
BENCHMARK(LoadHostileInput)
    ->DenseRange(0, static_cast<int>(HostileInputs().size()) - 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// A paste into the import field of megabytes of text: a code among blanks, which is taken once they are trimmed, or
/// letters, which are refused as too long. Opening the field finds the clipboard empty; the paste button reads it.
void PasteIntoTheImportField(benchmark::State& state) {
    constexpr std::size_t PasteBytes = 64'000'000;
    const bool isCode = state.range(0) == 0;
    state.SetLabel(isCode ? "64 MB: a code among blanks" : "64 MB of letters");
    for ([[maybe_unused]] auto pass : state)
        Report(state, InOwnProcess([isCode] {
                   GameDriver game;
                   game.LaunchNewCharacter();
                   std::string pasted;
                   if (isCode) {
                       const std::string code = SaveTransferCode::Export(SaveManager::Get().BuildCurrentSaveData());
                       const std::string blanks((PasteBytes - code.size()) / 2, ' ');
                       pasted = blanks + code + blanks;
                   } else
                       pasted = std::string(PasteBytes, 'A');
                   game.Tap("SettingsBtn");
                   game.Tap("ImportSaveCodeButton");
                   game.Clipboard.Content = std::move(pasted);
                   const Clock::time_point start = Clock::now();
                   game.Tap("PasteBtn");
                   return Times{SecondsSince(start), 0};
               }));
}
BENCHMARK(PasteIntoTheImportField)->DenseRange(0, 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Qavo
