/*
 * Packs each form of LogEvent into one client event and passes it through Send to the platform's
 * analytics client.
 */
#include "game/services/AnalyticsManager.h"

namespace herd {

void AnalyticsManager::LogEvent(const std::string& _name) { Send({_name, {}}); }

// The value's type picks the overload: a short promotes to int and a float to double, while an
// unsigned int fits several equally well and needs a cast to compile.
void AnalyticsManager::LogEvent(const std::string& _name, const std::string& _paramName, int _paramVal) {
    Send({_name, {{_paramName, _paramVal}}});
}

void AnalyticsManager::LogEvent(const std::string& _name, const std::string& _paramName,
                                const std::string& _paramVal) {
    Send({_name, {{_paramName, _paramVal}}});
}

void AnalyticsManager::LogEvent(const std::string& _name, const std::string& _paramName, int64_t _paramVal) {
    Send({_name, {{_paramName, _paramVal}}});
}

void AnalyticsManager::LogEvent(const std::string& _name, const std::string& _paramName, double _paramVal) {
    Send({_name, {{_paramName, _paramVal}}});
}

void AnalyticsManager::LogEvent(const std::string& _name, const std::vector<Parameter>& _parameters) {
    Send({_name, _parameters});
}

// The single way out to the client; CheckFlags are not consulted here.
void AnalyticsManager::Send(hk::AnalyticsClient::Event _event) {
    GetRuntime().Platform().Analytics().LogEvent(_event);
}

}  // namespace herd
