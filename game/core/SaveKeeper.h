// Looks after the saved progress while the game runs. Once a minute of play, when something was written,
// the store copies its journal into the file itself off the frame, so a copied or restored file is never
// far behind. When a write fails (a full or broken disk) it tells the player once, and tries again every
// few seconds until the progress is on disk again; a later failure is told again. Saved progress found
// damaged when the game started is told once too. What it tells and asks goes out through its two events,
// which the scene's message box hears.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace herd {

class SaveKeeper : public hk::Component {
public:
    static constexpr double kCheckpointSeconds = 60.0;  // real time
    static constexpr double kRetrySeconds = 5.0;        // real time
    static constexpr const char* kNotSavedTitle = "NOT SAVED";
    static constexpr const char* kNotSavedMessage =
        "Your game could not be saved just now. Keep playing: we keep trying.";
    static constexpr const char* kNotSavedLine = "Saved progress is waiting to be written; retrying";
    // Told once, when the game starts, after the saved progress was found damaged (the damaged files are
    // kept beside it).
    static constexpr const char* kDamagedTitle = "SAVED GAME DAMAGED";
    static constexpr const char* kEarlierPointMessage =
        "Part of your saved game was damaged. Your game goes on from an earlier point.";
    static constexpr const char* kAfreshMessage =
        "Your saved game was damaged and could not be read. A new game starts.";
    static constexpr const char* kCloseUnsavedMessage =
        "Your game could not be saved. Close it anyway? What was not saved is lost.";

    // Something the player is to be told: a title and its message, answered with an OK.
    hk::Event<const char*, const char*> told;
    // A yes-or-no question for the player: its title, its message, and where the answer goes (true for
    // yes). A listener must give an answer; with none listening the question counts as answered yes.
    hk::Event<const char*, const char*, const std::function<void(bool)>&> asked;

    // The player closes the window: with everything saved _answer(true) runs at once; with progress that
    // still cannot be written the player is asked first, and _answer gets whether to close.
    void AskBeforeClosing(std::function<void(bool)> _answer);

protected:
    void Update() override;

private:
    double sinceCheckpoint_ = 0.0;
    double sinceRetry_ = 0.0;
    bool told_ = false;
    bool damageTold_ = false;
};

}  // namespace herd
