// The full-screen house advert while it plays: the game's own picture, title and line, a big "Advert"
// marking, and a ring round big white digits counting down the seconds to the end. It can be closed (the
// cross, or the back key) only once the first seconds have passed; the reward is earned only when it plays
// to its end, and then the close button turns gold and pulses with the reward's picture. It counts the
// runtime's real time, so a fixed-step run plays it the same every time.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hk {

class Runtime;

class HouseAdvertScreen : public Component {
public:
    // What the advert shows: the game's name, a line about it and a picture from the picture library.
    struct Creative {
        std::string title;
        std::string tagline;
        std::string picture;
    };

    static constexpr const char* kObjectName = "HouseAdvert";
    static constexpr const char* kAdvertMark = "Advert";
    static constexpr const char* kCloseName = "CloseButton";
    static constexpr double kClosableAfterSeconds = 5.0;
    static constexpr double kPlaySeconds = 15.0;
    // The close button's pulse once the reward is earned: how much it grows and how often.
    static constexpr float kPulseGrowth = 0.12f;
    static constexpr double kPulsesPerSecond = 1.5;
    // Above every canvas of the game, the message box included.
    static constexpr int kCanvasOrder = 100;

    // A new screen at the top of the scene.
    static HouseAdvertScreen& Open(Runtime& _runtime, const Creative& _creative);

    std::function<void()> onPlayedToEnd;
    std::function<void()> onClosed;

    double Elapsed() const { return elapsed_; }
    bool Closable() const { return elapsed_ >= kClosableAfterSeconds; }
    // The whole seconds left to play, as the ring shows them.
    int SecondsLeft() const;
    // Does nothing before it is closable.
    void Close();
    Button* CloseButton() const { return close_.Get(); }
    // The picture of what playing to the end earns, shown on the close button then; none keeps its cross.
    void SetRewardPicture(const std::string& _picture) { rewardPicture_ = _picture; }
    const std::string& RewardPicture() const { return rewardPicture_; }

protected:
    void Update() override;

private:
    void Build(const Creative& _creative);
    void ShowProgress();
    void ShowRewardReady();

    double elapsed_ = 0.0;
    bool playedToEnd_ = false;
    bool closed_ = false;
    Ref<Image> ring_;
    Ref<Text> secondsText_;
    Ref<Button> close_;
    Ref<Image> closeFace_, closePicture_;
    Ref<Text> closeCross_;
    std::string rewardPicture_;
    Subscription closing_;
};

}  // namespace hk
