#include "game/core/SaveKeeper.h"

#include "engine/core/Runtime.h"
#include "game/ui/MessageBox.h"

namespace herd {

void SaveKeeper::AskBeforeClosing(std::function<void(bool)> _answer) {
    if (GetRuntime().Platform().Store().Retry()) {
        _answer(true);
        return;
    }
    MessageBox::Instance().Show(kNotSavedTitle, kCloseUnsavedMessage, MsgBoxType::YesNo,
                                [answer = std::move(_answer)](MsgBoxResponse _response) {
                                    answer(_response == MsgBoxResponse::Yes);
                                });
}

void SaveKeeper::Update() {
    hk::Runtime& rt = GetRuntime();
    hk::PreferenceStore& store = rt.Platform().Store();
    const double step = rt.GetTime().unscaledDeltaTime;

    if (!damageTold_) {
        damageTold_ = true;
        if (const auto opened = store.HowOpened(); opened != hk::PreferenceStore::Opened::AsSaved)
            MessageBox::Instance().Show(
                kDamagedTitle,
                opened == hk::PreferenceStore::Opened::Afresh ? kAfreshMessage : kEarlierPointMessage,
                MsgBoxType::Okay);
    }

    if (store.HasUnsavedChanges()) {
        if (!told_) {
            told_ = true;
            GetLog().Warning(kNotSavedLine);
            MessageBox::Instance().Show(kNotSavedTitle, kNotSavedMessage, MsgBoxType::Okay);
        }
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
        store.Checkpoint();
    }
}

}  // namespace herd
