#pragma once

#include <optional>
#include <sys/types.h>

namespace Qavo {

/// Learns in a child process whether OpenGL is only emulated. A process that has loaded an emulating driver keeps it
/// mapped to the end, about 50 MB, even when it then draws without OpenGL.
class OpenGlProbe {
public:
    OpenGlProbe() = default;
    OpenGlProbe(const OpenGlProbe&) = delete;
    OpenGlProbe& operator=(const OpenGlProbe&) = delete;
    ~OpenGlProbe();

    /// Call while no display is open: the child opens a display of its own. Does nothing in a process of more than
    /// one thread, which a fork could leave hanging.
    void Start();

    [[nodiscard]] bool IsStarted() const { return _child >= 0; }

    /// Waits for the child's answer. Empty where it was not started or could not tell.
    [[nodiscard]] std::optional<bool> IsEmulated();

    /// Whether the current OpenGL context only imitates a graphics card, as in most virtual machines.
    [[nodiscard]] static bool IsCurrentContextEmulated();

private:
    void EndChild();

    pid_t _child = -1;
    int _answer = -1;
};

} // namespace Qavo
