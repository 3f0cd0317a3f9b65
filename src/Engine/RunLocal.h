#pragma once

#include <cstddef>
#include <memory>

namespace Qavo {

namespace Detail {
std::size_t NewRunLocalIndex();
void* FindRunLocal(std::size_t index);
void StoreRunLocal(std::size_t index, std::shared_ptr<void> value);
} // namespace Detail

/// The one T of this run, made on first use and destroyed with the application. It stands in for a mutable static,
/// which would leak into the next run of the same process. Main thread only.
template <class T>
T& RunLocal() {
    static const std::size_t index = Detail::NewRunLocalIndex();
    if (void* existing = Detail::FindRunLocal(index))
        return *static_cast<T*>(existing);
    const auto made = std::make_shared<T>();
    Detail::StoreRunLocal(index, made);
    return *made;
}

} // namespace Qavo
