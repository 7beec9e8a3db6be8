#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace emberlyn {

/// Base of everything that is shared through Ref. The count belongs to the main thread.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) {}
    RefCounted& operator=(const RefCounted&) { return *this; }
    virtual ~RefCounted() = default;

    int referenceCount() const { return count_; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class WeakRef;

    void retain() const { ++count_; }
    void release() const;
    std::weak_ptr<void> lifeSign() const;

    mutable int count_ = 0;
    mutable std::shared_ptr<void> lifeSign_;
};

/// An owning pointer. It can be made from any plain pointer to a live object (`this` included,
/// except inside a constructor or destructor), and a named Ref converts to a plain pointer. A
/// member of this type needs only a forward declaration of T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.object_, other.counted_) {}
    Ref(Ref&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)),
          counted_(std::exchange(other.counted_, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.object_, other.counted_) {}
    ~Ref() {
        if (counted_) counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }
    void reset() { *this = nullptr; }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const& { return object_ != nullptr; }
    explicit operator bool() && { return object_ != nullptr; }
    operator T*() const& { return object_; }
    /// The object of a temporary may die with it; call get() where that is known not to happen.
    operator T*() && = delete;

    bool operator==(std::nullptr_t) const { return object_ == nullptr; }
    template <class U>
    bool operator==(U* other) const {
        return object_ == other;
    }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return object_ == other.object_;
    }

private:
    template <class>
    friend class Ref;

    Ref(T* object, const RefCounted* counted) : object_(object), counted_(counted) {
        if (counted_) counted_->retain();
    }

    T* object_ = nullptr;
    const RefCounted* counted_ = nullptr;
};

/// An observer that reads null once its object is gone.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : object_(object) {
        if (object) lifeSign_ = static_cast<const RefCounted*>(object)->lifeSign();
    }
    template <class U>
    WeakRef(const Ref<U>& object) : WeakRef(static_cast<T*>(object.get())) {}

    T* get() const { return lifeSign_.expired() ? nullptr : object_; }
    Ref<T> lock() const { return get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = {}; }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> lifeSign_;
};

/// Constructs a counted object in one phase.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

/// The two phases behind every `create`: constructs a T and hands the arguments to its public
/// `init`. The result is empty when that fails.
template <class T, class... Args>
Ref<T> createNode(Args&&... args) {
    Ref<T> object = makeRef<T>();
    if (!object->init(std::forward<Args>(args)...)) return nullptr;
    return object;
}

}  // namespace emberlyn
