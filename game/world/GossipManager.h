// Runs the conversation of the adults that stopped to gossip: they take turns, in the order they joined,
// showing a speech bubble with a random emoji for two seconds each, and when everybody has had a turn
// they all go back to roaming. Which adults gossip, and when, the adults decide when they meet; an adult
// that starts gossiping appends itself to the conversation and, once it is not alone, starts it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/core/Singleton.h"

namespace herd {

class AdultCreature;

class GossipManager : public Singleton<GossipManager> {
public:
    // Seconds of game time each speaker shows its bubble.
    static constexpr double kTurnSeconds = 2.0;

    struct Conversation {
        // The speaking order; empty while nobody gossips.
        std::vector<hk::Ref<AdultCreature>> creatures;
        bool active = false;
    };

    // The pictures a speaker may show, each as likely; set on the scene.
    std::vector<std::string> emojiis;
    Conversation conversation;

    // Starts the conversation unless one runs already, which picks up late joiners by itself.
    void StartConversation();
    // Ends the conversation as it stands: nobody listed, nothing running.
    void StopConversation();

private:
    hk::Routine Converse();
    // Shows or hides a speaker's bubble, with a fresh emoji when it shows.
    void ShowBubble(AdultCreature& _speaker, bool _show);
    bool LastHasSpoken() const;

    hk::RoutineHandle converse;
};

}  // namespace herd
