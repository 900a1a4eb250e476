// A grown-up's task before anything that leaves the game or decides about adverts (the web links, an
// adult age, the consent form, the grown-ups' corner): a three-digit number written in words ("six
// hundred and forty-two") to be typed on a keypad of digits. Every opening asks a new number; a wrong
// answer asks another, and the third closes the gate and keeps it shut for a minute. The cross or the
// back key closes it too. Closing it closes what it guarded: what was asked for never happens, and the
// asker hears so. The settings may turn it off, and then whatever was asked for happens at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"

namespace herd {

class ParentalGate : public Singleton<ParentalGate> {
public:
    static constexpr const char* kObjectName = "ParentalGate";
    static constexpr const char* kCancelButtonName = "CancelButton";
    static constexpr const char* kKeyNamePrefix = "Key";
    static constexpr const char* kTitle = "For grown-ups";
    static constexpr const char* kAsk = "Type this number in digits:";
    static constexpr const char* kAskAgain = "Not quite. Type this one in digits:";
    static constexpr const char* kShut = "Too many wrong answers.";
    static constexpr const char* kShutWait = "Try again in a minute.";
    static constexpr int kDigits = 3;
    static constexpr int kTries = 3;
    static constexpr double kShutSeconds = 60.0;

    // Set on the scene.
    bool enabled = true;
    hk::Ref<hk::GameObject> panel;
    hk::Ref<hk::GameObject> keypad;
    hk::Ref<hk::Text> askText, questionText, entryText;
    hk::Ref<hk::Button> cancelButton;
    // The digit keys, 0 to 9.
    std::vector<hk::Ref<hk::Button>> keys;

    // _then runs once a grown-up passes the gate of the current runtime, or at once where there is no gate
    // or it is off, or while the gate's last pass is still being acted on (the grown-up is still there);
    // _closed runs when the gate is closed instead.
    static void Then(std::function<void()> _then, std::function<void()> _closed = {});
    // Opens the gate for _then; a gate already open keeps what it was opened for.
    void Ask(std::function<void()> _then, std::function<void()> _closed = {});
    bool Asking() const { return static_cast<bool>(waiting_); }
    // Closed by the cross or the back key: what it guarded does not happen.
    void Cancel();
    // A digit key pressed.
    void Type(int _digit);
    // The number asked for, written in words: "one hundred and one", "six hundred and forty-two".
    static std::string InWords(int _number);

    // Builds the gate's panel on a canvas of its own under _parent (nullptr: at the top of the scene),
    // drawn at _sortOrder.
    static ParentalGate& Build(hk::Runtime& _runtime, hk::GameObject* _parent, int _sortOrder, bool _enabled);

protected:
    void Start() override;

private:
    void NewQuestion();
    void ShowEntry();
    bool Shut() const;

    std::function<void()> waiting_, closed_;
    bool passing_ = false;
    int answer_ = 0;
    std::string entry_;
    int wrong_ = 0;
    // The real time until which the gate stays shut after too many wrong answers.
    double shutUntil_ = -1.0;
    std::vector<hk::Subscription> connections_;
};

}  // namespace herd
