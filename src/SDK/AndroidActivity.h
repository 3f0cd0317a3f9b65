#pragma once

#include <string_view>

namespace Qavo {

/// The bridge to the application's current activity on Android. Any call may throw.
class AndroidActivity {
public:
    virtual ~AndroidActivity() = default;
    /// False when there is no launch intent or it lacks the extra.
    [[nodiscard]] virtual bool GetIntentBooleanExtra(std::string_view name) = 0;
    /// From a private shared-preferences file; false when the key is absent.
    [[nodiscard]] virtual bool GetSharedBoolean(std::string_view file, std::string_view key) = 0;
    /// Returns once the value is on the disk.
    virtual void CommitSharedBoolean(std::string_view file, std::string_view key, bool value) = 0;
};

} // namespace Qavo
