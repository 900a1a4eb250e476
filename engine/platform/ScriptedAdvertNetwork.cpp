/*
 * Plays the advert network by hand. CreateRewarded keeps an Advert in adverts and gives the game a
 * ScriptedRewarded that shares it, so the game's loads and shows are counted where the test can
 * read them, and events the test raises reach the listeners the game set. The shared pointer keeps
 * that record valid after the game drops its object.
 */
#include "engine/platform/ScriptedAdvertNetwork.h"

#include <utility>

namespace hk {

namespace {

const AdError kScriptedError{3, "scripted", "the test made it fail", ""};

class ScriptedRewarded : public RewardedAdvert {
public:
    ScriptedRewarded(std::shared_ptr<ScriptedAdvertNetwork::Advert> _advert,
                     std::function<void(const std::string&, const AdRequest&)> _record)
        : advert_(std::move(_advert)), record_(std::move(_record)) {}

    void SetListeners(Listeners _listeners) override { advert_->listeners.Set(std::move(_listeners)); }
    void Load(const AdRequest& _request) override {
        record_(advert_->adUnitId, _request);
        advert_->loaded = false;
        ++advert_->loads;
    }
    bool IsLoaded() const override { return advert_->loaded; }
    void Show() override {
        ++advert_->shows;
        advert_->loaded = false;
    }

private:
    std::shared_ptr<ScriptedAdvertNetwork::Advert> advert_;
    std::function<void(const std::string&, const AdRequest&)> record_;
};

}  // namespace

void ScriptedAdvertNetwork::Advert::FinishLoading() {
    loaded = true;
    listeners.Raise(&RewardedAdvert::Listeners::loaded);
}

void ScriptedAdvertNetwork::Advert::FailLoading() {
    listeners.Raise(&RewardedAdvert::Listeners::failedToLoad, kScriptedError);
}

void ScriptedAdvertNetwork::Initialize(std::function<void()> _done) {
    ++initializations;
    initialized_ = std::move(_done);
}

bool ScriptedAdvertNetwork::FinishInitializing() {
    if (!initialized_) return false;
    // Emptied before the call, so a completion that calls Initialize again leaves its new callback
    // in place, and a second finish without one returns false.
    std::exchange(initialized_, {})();
    return true;
}

std::unique_ptr<RewardedAdvert> ScriptedAdvertNetwork::CreateRewarded(const std::string& _adUnitId) {
    auto advert = std::make_shared<Advert>();
    advert->adUnitId = _adUnitId;
    adverts.push_back(advert);
    // The lambda holds a bare this, so the network must outlive calls to Load.
    return std::make_unique<ScriptedRewarded>(
        advert, [this](const std::string& _unit, const AdRequest& _request) { RecordLoad(_unit, _request); });
}

}  // namespace hk
