// Looks after the saved progress while the game runs. Once a minute of play it copies the store's journal
// into the file itself, so a copied or restored file is never far behind. When a write fails (a full or
// broken disk) it tells the player once, with a picture, and tries again every few seconds until the
// progress is on disk again; a later failure is told again.
#pragma once

#include "engine/core/Component.h"

namespace herd {

class SaveKeeper : public hk::Component {
public:
    static constexpr double kCheckpointSeconds = 60.0;  // real time
    static constexpr double kRetrySeconds = 5.0;        // real time
    static constexpr const char* kNotSavedTitle = "NOT SAVED";
    static constexpr const char* kNotSavedMessage =
        "Your game could not be saved just now. Keep playing: we keep trying.";
    static constexpr const char* kNotSavedLine = "Saved progress is waiting to be written; retrying";

protected:
    void Update() override;

private:
    double sinceCheckpoint_ = 0.0;
    double sinceRetry_ = 0.0;
    bool told_ = false;
};

}  // namespace herd
