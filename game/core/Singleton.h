// The base through which every manager of the game is reached: `T::Instance()` finds the one active T in
// the scene, or makes one (with a warning) when the scene has none.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/Runtime.h"

namespace herd {

template <class T>
class Singleton : public hk::Component {
public:
    static constexpr const char* kMissingWarningStart = "An instance of ";
    static constexpr const char* kMissingWarningEnd =
        " was needed in the scene, but there is none, so one was created";

    static T& Instance() {
        std::lock_guard<std::mutex> lock(padlock_);
        hk::Runtime& runtime = *hk::Runtime::Active();
        if (!instance_) instance_ = runtime.FindObjectOfType<T>();
        if (!instance_) {
            const std::string name = TypeName();
            runtime.GetLog().Warning(kMissingWarningStart + name + kMissingWarningEnd);
            instance_ = &runtime.CreateObject(name).AddComponent<T>();
        }
        return *instance_.Get();
    }

private:
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
        const auto colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }

    static inline std::mutex padlock_;
    static inline hk::Ref<T> instance_;
};

}  // namespace herd
