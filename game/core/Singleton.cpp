/*
 * Builds the message for a manager that is not there, writes it to the log and to stderr, and
 * aborts.
 */
#include "game/core/Singleton.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace herd {

namespace {
std::string TypeName(const std::type_info& _type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, so std::free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(_type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : _type.name();
    // "herd::GameManager" is cut to "GameManager".
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
}  // namespace

void MissingManager(hk::Runtime& _runtime, const std::type_info& _type) {
    const std::string line = kMissingManagerStart + TypeName(_type) + kMissingManagerEnd;
    _runtime.GetLog().Error(line);
    std::fprintf(stderr, "fatal: %s\n", line.c_str());
    std::abort();
}

}  // namespace herd
