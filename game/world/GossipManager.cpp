#include "game/world/GossipManager.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/creatures/AdultCreature.h"

namespace herd {

void GossipManager::StartConversation() {
    if (conversation.active) return;
    // Marked first: a conversation with nobody left to speak ends within its first step.
    conversation.active = true;
    converse = StartRoutine(Converse());
}

void GossipManager::StopConversation() {
    if (!converse && !conversation.active) return;
    conversation.creatures.clear();
    conversation.active = false;
    converse.Stop();
}

bool GossipManager::LastHasSpoken() const {
    for (auto it = conversation.creatures.rbegin(); it != conversation.creatures.rend(); ++it)
        if (const AdultCreature* adult = it->Get()) return adult->gossipStats.hasSpoke;
    return true;
}

void GossipManager::ShowBubble(AdultCreature& _speaker, bool _show) {
    AdultCreature::GossipStats& stats = _speaker.gossipStats;
    if (_show && stats.sprite && !emojiis.empty())
        stats.sprite->picture =
            emojiis[static_cast<size_t>(GetRandom().Range(0, static_cast<int>(emojiis.size())))];
    if (stats.speechBubble) stats.speechBubble->SetActive(_show);
}

hk::Routine GossipManager::Converse() {
    while (!LastHasSpoken()) {
        // The list is read by index at every turn, so adults that join during the pass speak too.
        for (size_t i = 0; i < conversation.creatures.size(); ++i) {
            if (AdultCreature* speaker = conversation.creatures[i].Get()) ShowBubble(*speaker, true);
            co_await hk::Wait::Seconds(kTurnSeconds);
            if (i < conversation.creatures.size())
                if (AdultCreature* speaker = conversation.creatures[i].Get()) {
                    speaker->gossipStats.hasSpoke = true;
                    ShowBubble(*speaker, false);
                }
            co_await hk::Wait::EndOfFrame();
        }
    }
    // Going back to roaming must not touch the list while it is walked.
    const std::vector<hk::Ref<AdultCreature>> participants = conversation.creatures;
    for (const hk::Ref<AdultCreature>& adult : participants)
        if (adult) adult->StopGossip();
    StopConversation();
}

}  // namespace herd
