// The real main scene with the advertising services under the test's hand: a network that can be switched
// off, a region lookup answered by the test, and an advert network whose adverts the test loads, shows and
// closes (or, with UseHouseAdverts, the game's own house adverts on their worker thread).
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/platform/HouseAdvertNetwork.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/ScriptedAdvertNetwork.h"
#include "game/ads/AdManager.h"
#include "game/ads/PWConsentForm.h"
#include "game/ads/VideoRewardHelper.h"
#include "tests/support/MainSceneRun.h"

namespace herd::test {

class AdsScene : public MainSceneRun {
public:
    AdsScene() {
        auto n = std::make_unique<hk::SwitchedNetwork>();
        network = n.get();
        rt.Platform().SetNetwork(std::move(n));
        auto h = std::make_unique<hk::ScriptedHttpClient>(rt.Platform().MainThread());
        http = h.get();
        rt.Platform().SetHttp(std::move(h));
        auto a = std::make_unique<hk::ScriptedAdvertNetwork>();
        adverts = a.get();
        rt.Platform().SetAdverts(std::move(a));
    }

    // The game's own house adverts on their worker thread; every frame the test runs waits (a bounded
    // while of wall time) for the worker to be done with what the frame handed it.
    void UseHouseAdverts() {
        adverts = nullptr;
        auto h = std::make_unique<hk::HouseAdvertNetwork>(
            rt, hk::HouseAdvertScreen::Creative{"HERDKEEPER", "Raise a herd of unicorns!", ""});
        house = h.get();
        rt.Platform().SetAdverts(std::move(h));
        rt.afterFrame = [this] {
            if (!house->WaitUntilIdle(kWorkerLimit))
                ADD_FAILURE() << "the house advert's worker never settled";
        };
    }

    // The saved age, picked before the game starts.
    void Aged(int _age) {
        Save().AgePicked();
        rt.Platform().Store().SetInt(GameData::kPlayerAgeKey, _age);
    }

    // Answers the oldest region lookup and lets the answer arrive.
    void AnswerLookup(bool _inRegion) {
        ASSERT_TRUE(http->Answer(hk::ScriptedHttpClient::Ok(
            std::string(R"({"is_request_in_eea_or_unknown":)") + (_inRegion ? "true" : "false") + "}")));
        rt.RunFrames(1);
    }

    // Settles consent outside the region, lets the network finish initialising and the first advert load.
    void CreateAds() {
        AnswerLookup(false);
        rt.RunFrames(1);
        ASSERT_TRUE(adverts->FinishInitializing());
        ASSERT_TRUE(rt.RunUntil(
            [&] { return Manager().AdsCreated() == Plumwick::Ads::CreationStatus::Created; }, 3.0));
        adverts->Latest()->FinishLoading();
        rt.RunFrames(1);
    }

    Plumwick::Ads::AdManager& Manager() { return Plumwick::Ads::AdsInstance(); }
    Plumwick::PWConsentForm& Form() { return *menus->consentMenu; }
    VideoRewardHelper& Videos() { return VideoRewardHelper::Instance(); }
    std::string Npa(size_t _load) const {
        return adverts->Loads().at(_load).request.extras.at(Plumwick::PWRewarded::kNpaExtra);
    }

    hk::SwitchedNetwork* network = nullptr;
    hk::ScriptedHttpClient* http = nullptr;
    hk::ScriptedAdvertNetwork* adverts = nullptr;
    hk::HouseAdvertNetwork* house = nullptr;

private:
    static constexpr std::chrono::seconds kWorkerLimit{10};
};

}  // namespace herd::test
