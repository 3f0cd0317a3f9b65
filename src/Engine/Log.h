#pragma once

#include <string_view>

/// The developer log. Any thread may write to it.
namespace Qavo::Log {

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

} // namespace Qavo::Log
