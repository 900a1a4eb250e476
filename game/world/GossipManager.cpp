#include "game/world/GossipManager.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/creatures/AdultCreature.h"

namespace herd {

void GossipManager::StartConversation() {
    if (conversation.active) return;
    converse = StartRoutine(Converse());
    conversation.active = true;
}

void GossipManager::StopConversation() {
    if (!converse) return;
    conversation.creatures.clear();
    conversation.active = false;
    StopRoutine(converse);
}

hk::Routine GossipManager::Converse() {
    const auto lastHasSpoken = [this] {
        const AdultCreature* last =
            conversation.creatures.empty() ? nullptr : conversation.creatures.back().Get();
        return !last || last->gossipStats.hasSpoke;
    };
    // Adults that join while a pass is under way are in the list it reads by index, so they speak too.
    while (!lastHasSpoken()) {
        for (size_t i = 0; i < conversation.creatures.size(); ++i) {
            AdultCreature* speaker = conversation.creatures[i].Get();
            if (speaker) {
                AdultCreature::GossipStats& stats = speaker->gossipStats;
                if (stats.speechBubble) stats.speechBubble->SetActive(true);
                if (stats.sprite && !emojiis.empty())
                    stats.sprite->picture =
                        emojiis[static_cast<size_t>(GetRandom().Range(0, static_cast<int>(emojiis.size())))];
            }
            co_await hk::Wait::Seconds(kTurnSeconds);
            if (AdultCreature* spoke = conversation.creatures[i].Get()) {
                spoke->gossipStats.hasSpoke = true;
                if (spoke->gossipStats.speechBubble) spoke->gossipStats.speechBubble->SetActive(false);
            }
            co_await hk::Wait::EndOfFrame();
        }
    }
    // StopGossip may not change the list: the adults that went roaming do not rejoin until they meet again.
    const std::vector<hk::Ref<AdultCreature>> participants = conversation.creatures;
    for (const hk::Ref<AdultCreature>& adult : participants)
        if (adult) adult->StopGossip();
    StopConversation();
}

}  // namespace herd
