#include "Platform/OpenGlProbe.h"

#include "Engine/Strings.h"
#include "Platform/SdlSupport.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace Qavo {
namespace {

constexpr char Emulated = 'E';
constexpr char Real = 'R';
/// Longer than an emulated driver takes to start on a busy machine. Past it the game asks its own context.
constexpr int MostWaitMilliseconds = 5000;

/// What the game would get from SDL's preferred renderer, asked in a window that is never shown.
char AnswerInChild() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return 0;
    SDL_Window* const window = SDL_CreateWindow("", 0, 0, 90, 160, SDL_WINDOW_HIDDEN);
    if (!window || !SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE))
        return 0;
    return OpenGlProbe::IsCurrentContextEmulated() ? Emulated : Real;
}

/// A child forked beside other threads may find a lock held that no thread of its own will ever free, and hang.
bool IsOnlyThread() {
    std::ifstream file("/proc/self/stat");
    std::string stat;
    std::getline(file, stat);
    // The command's name, the second field, may hold spaces and brackets. The thread count is the 20th.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        return false;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    for (int number = 3; number <= 20; ++number)
        if (!(fields >> field))
            return false;
    return field == "1";
}

} // namespace

OpenGlProbe::~OpenGlProbe() {
    EndChild();
}

void OpenGlProbe::Start() {
    // Only a desktop offers emulated OpenGL, and a phone's app must not fork.
    if (_child >= 0 || std::string_view(SDL_GetPlatform()) != "Linux" || !IsOnlyThread())
        return;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const char answer = AnswerInChild();
        [[maybe_unused]] const auto written = write(ends[1], &answer, 1);
        // Nothing of the parent's may be flushed or torn down twice.
        _exit(0);
    }
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        return;
    }
    _child = child;
    _answer = ends[0];
}

std::optional<bool> OpenGlProbe::IsEmulated() {
    if (_child < 0)
        return std::nullopt;
    pollfd wait{.fd = _answer, .events = POLLIN, .revents = 0};
    char answer = 0;
    if (poll(&wait, 1, MostWaitMilliseconds) != 1 || read(_answer, &answer, 1) != 1)
        answer = 0;
    EndChild();
    if (answer != Emulated && answer != Real)
        return std::nullopt;
    return answer == Emulated;
}

bool OpenGlProbe::IsCurrentContextEmulated() {
    constexpr unsigned RendererName = 0x1F01;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* const name = getString && SDL_GL_GetCurrentContext() ? getString(RendererName) : nullptr;
    return name && (Contains(name, "llvmpipe") || Contains(name, "softpipe"));
}

// The child has nothing more to say once it has answered, and its driver's teardown need not be waited for.
void OpenGlProbe::EndChild() {
    if (_child < 0)
        return;
    close(_answer);
    kill(_child, SIGKILL);
    while (waitpid(_child, nullptr, 0) < 0 && errno == EINTR) {
    }
    _child = -1;
    _answer = -1;
}

} // namespace Qavo
