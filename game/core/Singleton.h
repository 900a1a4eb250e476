// The base through which every manager of the game is reached: `T::Instance()` is the T registered in the
// current runtime's registry (see `hk::Runtime::Current`). A manager joins its runtime's registry when it
// awakes and leaves it when it is destroyed; asking for one the scene does not hold is a fatal error.
#pragma once

#include <typeinfo>

#include "engine/core/Runtime.h"

namespace herd {

inline constexpr const char* kMissingManagerStart = "An instance of ";
inline constexpr const char* kMissingManagerEnd = " was needed in the scene, but there is none";

// Logs which manager was missing and stops the program.
[[noreturn]] void MissingManager(hk::Runtime& _runtime, const std::type_info& _type);

template <class T>
class Singleton : public hk::Component {
public:
    static T& Instance() {
        hk::Runtime& runtime = hk::Runtime::Current();
        if (T* found = runtime.Managers().Find<T>()) return *found;
        MissingManager(runtime, typeid(T));
    }

protected:
    void JoinRuntime() override { GetRuntime().Managers().template Add<T>(*this); }
    void LeaveRuntime() override { GetRuntime().Managers().template Remove<T>(*this); }
};

}  // namespace herd
