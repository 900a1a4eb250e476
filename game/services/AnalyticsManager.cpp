/*
 * Packs each event into a name with its parameters and hands it to the platform's analytics
 * client. The LogEvent overloads differ only in the parameters they build (none, one pair or the
 * caller's list), and all of them end in Send. Start adds the manager's own reports by listening
 * to the game manager's egg events.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/core/Runtime.h"
#include "game/core/GameManager.h"
#include "game/services/AnalyticsEvents.h"

namespace herd {

void AnalyticsManager::Start() {
    // A scene without the world (the analytics' own tests) has nothing to report.
    GameManager* game = GetRuntime().Managers().Find<GameManager>();
    if (!game) return;
    // The handlers use this manager, so their subscriptions are kept in its own heard_.
    heard_.push_back(game->eggTapped.Add([this](int _id, int _taps) {
        LogEvent(AnalyticsEvents::kEggTapped, AnalyticsEvents::CreatureParameter(_id), _taps);
    }));
    heard_.push_back(game->hatched.Add([this](int _id) {
        // A hatching goes out under the same event and parameter as a tap, with text in place of
        // the count: for creature 3, "Egg_Tapped" with "3" = "Hatched".
        LogEvent(AnalyticsEvents::kEggTapped, AnalyticsEvents::CreatureParameter(_id),
                 std::string(AnalyticsEvents::kEggHatchedValue));
    }));
}

void AnalyticsManager::LogEvent(const std::string& _name) { Send({_name, {}}); }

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

void AnalyticsManager::Send(hk::AnalyticsClient::Event _event) {
    GetRuntime().Platform().Analytics().LogEvent(_event);
}

}  // namespace herd
