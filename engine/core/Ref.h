// Weak references between scene objects and components: a reference to something destroyed reads as absent.
#pragma once

#include <memory>

namespace hk {

// Anything that can be referred to weakly carries a lifetime token; destroying it ends the token.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    std::weak_ptr<const char> Token() const { return token_; }
    bool Alive() const { return token_ != nullptr; }

protected:
    void EndLifetime() { token_.reset(); }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* _target) : target_(_target), token_(_target ? _target->Token() : std::weak_ptr<const char>{}) {}
    Ref(T& _target) : Ref(&_target) {}
    template <class U>
    Ref(const Ref<U>& _other)
        : target_(_other.Get()), token_(_other.Get() ? _other.Get()->Token() : std::weak_ptr<const char>{}) {}

    T* Get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& _o) const { return Get() == _o.Get(); }
    bool operator==(const T* _p) const { return Get() == _p; }
    void Reset() { *this = Ref(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const char> token_;
};

}  // namespace hk
