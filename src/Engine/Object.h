#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace Qavo {

/// Anything that a Handle can watch or that can own a subscription.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { MarkDestroyed(); }

    [[nodiscard]] bool IsDestroyed() const { return !*_alive; }

protected:
    void MarkDestroyed() { *_alive = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// A weak pointer that reads as null once its target is destroyed. Fields hold handles; locals and parameters may be
/// plain pointers, because a destroyed object's memory stays until the end of the frame.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* target) : _target(target), _alive(target ? target->_alive : nullptr) {}

    [[nodiscard]] T* Get() const { return _alive && *_alive ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

} // namespace Qavo
