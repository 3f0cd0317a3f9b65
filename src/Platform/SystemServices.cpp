/*
 * Backs the engine's clock, log and clipboard interfaces with POSIX clocks, standard error and
 * SDL.
 */
#include "Platform/SystemServices.h"

#include "Platform/SdlSupport.h"

#include <fmt/core.h>

#include <ctime>

namespace Qavo {
namespace {

double SecondsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    // Joins both fields into fractional seconds: 2 s and 500,000,000 ns give 2.5.
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

} // namespace

double SystemClock::ElapsedSeconds() const {
    // The monotonic clock stands still while the machine sleeps; this one does not.
    return SecondsOf(CLOCK_BOOTTIME);
}

double SystemClock::UnixSeconds() const {
    return SecondsOf(CLOCK_REALTIME);
}

void ConsoleLog::Write(LogLevel level, std::string_view line) {
    constexpr std::string_view Levels[] = {"info", "warning", "error"};
    // The level's number is the index into the words, so it must stay within 0 to 2, in that
    // order.
    std::fputs(fmt::format("{}: {}\n", Levels[static_cast<int>(level)], line).c_str(), stderr);
}

std::string SystemClipboard::Read() {
    const SdlPointer<char, SDL_free> text(SDL_GetClipboardText());
    // SDL allocates the text and leaves freeing it to the caller, hence the owning pointer.
    return text ? text.get() : "";
}

bool SystemClipboard::Write(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

} // namespace Qavo
