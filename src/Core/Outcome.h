#pragma once

#include <string>

namespace Qavo {

/// The answer of an operation that can be refused and that has words for the player.
struct [[nodiscard]] Outcome {
    bool Succeeded = false;
    std::string Message;

    static Outcome Success(std::string message = "") { return {true, std::move(message)}; }
    static Outcome Refusal(std::string message) { return {false, std::move(message)}; }

    explicit operator bool() const { return Succeeded; }
};

} // namespace Qavo
