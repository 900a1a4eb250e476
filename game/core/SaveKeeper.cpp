/*
 * Polls the preference store every frame and turns what it finds into messages and retries. Update
 * reports damage on its first run, then deals with unsaved changes, then advances the checkpoint
 * timer, with two flags keeping a message from repeating frame after frame. AskBeforeClosing makes
 * a write attempt of its own, outside that timing.
 */
#include "game/core/SaveKeeper.h"

#include "engine/core/Runtime.h"

namespace herd {

void SaveKeeper::AskBeforeClosing(std::function<void(bool)> _answer) {
    // With nobody there to ask, the window closes as it would with everything saved.
    if (GetRuntime().Platform().Store().Retry() || !asked.HasListeners()) {
        _answer(true);
        return;
    }
    asked.Raise(kNotSavedTitle, kCloseUnsavedMessage, _answer);
}

void SaveKeeper::Update() {
    hk::Runtime& rt = GetRuntime();
    hk::PreferenceStore& store = rt.Platform().Store();
    const double step = rt.GetTime().unscaledDeltaTime;

    if (!damageTold_) {
        damageTold_ = true;
        if (const auto opened = store.HowOpened(); opened != hk::PreferenceStore::Opened::AsSaved)
            told.Raise(kDamagedTitle,
                       opened == hk::PreferenceStore::Opened::Afresh ? kAfreshMessage : kEarlierPointMessage);
    }

    if (store.HasUnsavedChanges()) {
        if (!told_) {
            told_ = true;
            GetLog().Warning(kNotSavedLine);
            told.Raise(kNotSavedTitle, kNotSavedMessage);
        }
        // The count starts from zero when the trouble is first seen, so the first retry comes
        // about five seconds later, not at once.
        sinceRetry_ += step;
        if (sinceRetry_ >= kRetrySeconds) {
            sinceRetry_ = 0.0;
            store.Retry();
        }
    } else {
        told_ = false;
        sinceRetry_ = 0.0;
    }

    sinceCheckpoint_ += step;
    if (sinceCheckpoint_ >= kCheckpointSeconds) {
        sinceCheckpoint_ = 0.0;
        store.CheckpointInBackground();
    }
}

}  // namespace herd
