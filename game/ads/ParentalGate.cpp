/*
 * Holds an action back until a number shown in words has been typed in digits. Then either runs
 * the action at once or hands it to Ask, which stores the two callbacks and opens the panel. The
 * digit keys feed Type, and the last digit decides between running the action, putting a new
 * question and closing through Cancel. The stored action doubles as the sign that the gate is
 * open, so it is emptied before either callback runs. Build creates the objects and fills in the
 * references that Start checks and connects.
 */
#include "game/ads/ParentalGate.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuStyle.h"
#include "game/ui/MessageBoxPictures.h"
#include "game/ui/PanelBuilder.h"

namespace herd {

namespace {

using hk::Vec2;
using S = MenuStyle;

constexpr Vec2 kCardSize{1300.0f, 800.0f};
constexpr Vec2 kKeySize{170.0f, 130.0f};
// Measured from centre to centre: keys 170 wide at steps of 195 leave a gap of 25.
constexpr float kKeysApart = 195.0f;
constexpr Vec2 kEntrySize{420.0f, 130.0f};
constexpr const char* kEmptyDigit = "_";

constexpr std::array<const char*, 20> kOnes{"",        "one",     "two",       "three",    "four",
                                            "five",    "six",     "seven",     "eight",    "nine",
                                            "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                            "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit. The first two places only keep the index aligned, since BelowHundred
// takes everything under 20 from kOnes.
constexpr std::array<const char*, 10> kTens{"",      "",      "twenty",  "thirty", "forty",
                                            "fifty", "sixty", "seventy", "eighty", "ninety"};

// Expects 0 to 99, with no check of its own. 42 gives kTens[4] and kOnes[2], "forty-two"; 40 has
// no remainder and stays "forty".
std::string BelowHundred(int _n) {
    if (_n < 20) return kOnes[_n];
    return std::string(kTens[_n / 10]) + (_n % 10 ? std::string("-") + kOnes[_n % 10] : "");
}

}  // namespace

// 642 splits into 6 and 42 and gives "six hundred and forty-two"; 700 leaves no rest, so the "and"
// is dropped. The hundreds index kOnes directly, so the number must be below 2000.
std::string ParentalGate::InWords(int _number) {
    const int hundreds = _number / 100, rest = _number % 100;
    std::string words = hundreds ? std::string(kOnes[hundreds]) + " hundred" : "";
    if (rest) words += (hundreds ? " and " : "") + BelowHundred(rest);
    return words;
}

// When the action runs at once, _closed is dropped without being called.
void ParentalGate::Then(std::function<void()> _then, std::function<void()> _closed) {
    auto* gate = hk::Runtime::Current().Managers().Find<ParentalGate>();
    if (gate && gate->enabled && !gate->passing_)
        gate->Ask(std::move(_then), std::move(_closed));
    else if (_then)
        _then();
}

void ParentalGate::Start() {
    assert(panel && keypad && "the gate needs its panel and keypad");
    assert(askText && questionText && entryText && "the gate needs its askText, questionText and entryText");
    assert(cancelButton && "the gate needs its cancelButton");
    assert(keys.size() == 10 &&
           std::all_of(keys.begin(), keys.end(), [](const auto& _key) { return static_cast<bool>(_key); }) &&
           "the gate needs its ten digit keys");
    connections_.push_back(cancelButton->onClick.Add([this] {
        AudioManager::Instance().PlayButtonClick();
        Cancel();
    }));
    for (size_t digit = 0; digit < keys.size(); ++digit)
        connections_.push_back(keys[digit]->onClick.Add([this, digit] {
            AudioManager::Instance().PlayButtonClick();
            Type(static_cast<int>(digit));
        }));
}

// Unscaled time keeps the wait independent of the game's time scale. The starting value of -1
// means the gate begins open for questions.
bool ParentalGate::Shut() const { return GetTime().unscaledTime < shutUntil_; }

void ParentalGate::Ask(std::function<void()> _then, std::function<void()> _closed) {
    if (Asking()) return;
    // An empty action is replaced by one that does nothing, because Asking() tests waiting_: left
    // empty, the open card would ignore every key.
    waiting_ = _then ? std::move(_then) : [] {};
    closed_ = std::move(_closed);
    wrong_ = 0;
    // Shut after too many wrong answers: the card says so and only the cross is left.
    keypad->SetActive(!Shut());
    // Decided once per opening: a card opened while shut keeps its keypad hidden until it is
    // closed and asked for again.
    if (Shut()) {
        askText->text = kShut;
        questionText->text = kShutWait;
    } else {
        askText->text = kAsk;
        NewQuestion();
    }
    panel->SetActive(true);
}

void ParentalGate::NewQuestion() {
    // Starting at 100 means the answer never needs a leading zero to fill the three places.
    answer_ = GetRuntime().GetRandom().Range(100, 1000);
    entry_.clear();
    questionText->text = InWords(answer_);
    ShowEntry();
}

// Places not typed yet show as kEmptyDigit: an entry of "64" reads "6 4 _".
void ParentalGate::ShowEntry() {
    std::string shown;
    for (int i = 0; i < kDigits; ++i) {
        if (i) shown += ' ';
        shown += i < static_cast<int>(entry_.size()) ? std::string(1, entry_[i]) : kEmptyDigit;
    }
    entryText->text = shown;
}

void ParentalGate::Type(int _digit) {
    if (!Asking() || Shut() || _digit < 0 || _digit > 9) return;
    entry_ += static_cast<char>('0' + _digit);
    ShowEntry();
    // There is no confirm key, so the third digit submits the answer.
    if (static_cast<int>(entry_.size()) < kDigits) return;
    if (std::stoi(entry_) == answer_) {
        // Both callbacks are cleared before the action runs, so the gate already counts as closed
        // and a pass never reports a closing.
        std::function<void()> passed = std::exchange(waiting_, {});
        closed_ = {};
        panel->SetActive(false);
        // What the grown-up asked for may ask the gate again (the consent form after an adult age): it
        // follows at once.
        passing_ = true;
        // The free pass lasts only for this call; anything the action puts off until later meets
        // the gate again.
        passed();
        passing_ = false;
        return;
    }
    // With three tries, the first and second wrong answers count 1 and 2 and get a new question;
    // the third falls through to the shutting.
    if (++wrong_ < kTries) {
        askText->text = kAskAgain;
        NewQuestion();
        return;
    }
    // Set before Cancel, whose callback might ask again and must then find the gate shut.
    shutUntil_ = GetTime().unscaledTime + kShutSeconds;
    Cancel();
}

void ParentalGate::Cancel() {
    waiting_ = {};
    entry_.clear();
    panel->SetActive(false);
    // Taken out of closed_ and called last, so a callback that opens the gate again does not have
    // its new question wiped or its panel hidden. A second Cancel finds nothing left to call.
    if (std::function<void()> closed = std::exchange(closed_, {})) closed();
}

ParentalGate& ParentalGate::Build(hk::Runtime& _runtime, hk::GameObject* _parent, int _sortOrder,
                                  bool _enabled) {
    hk::Runtime& rt = _runtime;
    hk::GameObject& canvasObject = rt.CreateObject(kObjectName, _parent);
    canvasObject.AddComponent<hk::Canvas>().SetSortOrder(_sortOrder);
    ParentalGate& gate = canvasObject.AddComponent<ParentalGate>();
    gate.enabled = _enabled;

    hk::GameObject& panel = PanelBuilder::Fill(canvasObject, std::string(kObjectName) + "Panel");
    PanelBuilder::Backdrop(panel);
    hk::GameObject& card = PanelBuilder::Card(panel, kCardSize);
    PanelBuilder::Label(card, "Title", {0.0f, 310.0f}, {900.0f, 110.0f}, kTitle, 80.0f, S::kTitleInk, true);
    gate.askText =
        PanelBuilder::Label(card, "Ask", {0.0f, 215.0f}, {1200.0f, 70.0f}, kAsk, 46.0f, S::kTextInk, false);
    gate.questionText = PanelBuilder::Label(card, "Question", {0.0f, 125.0f}, {1220.0f, 110.0f}, "", 76.0f,
                                            S::kTitleInk, true);

    // The entry box and keys share this parent, so Ask can hide them together while the texts and
    // the cross, placed on the card, remain.
    hk::GameObject& keypad = PanelBuilder::Area(card, "Keypad", {0.0f, -150.0f}, {kCardSize.x, 480.0f});
    hk::Image& entry = PanelBuilder::Shape(keypad, "Entry", {0.0f, 150.0f}, kEntrySize, S::kBubble, 36.0f);
    entry.raycastTarget = false;
    gate.entryText =
        PanelBuilder::Label(entry.Object(), "Digits", {}, kEntrySize, "", 84.0f, S::kTextInk, true);
    // Two rows of five plain keys, 1 to 5 and 6 to 0, as on a phone's number pad.
    gate.keys.resize(10);
    for (int i = 0; i < 10; ++i) {
        // Position 0 holds digit 1 and position 9 holds digit 0. The keys are stored by digit, not
        // by position, because Start passes the index to Type.
        const int digit = (i + 1) % 10;
        // Column 0 lies at -390 and column 4 at 390, which centres each row on the keypad.
        const Vec2 at{(static_cast<float>(i % 5) - 2.0f) * kKeysApart, i < 5 ? -15.0f : -165.0f};
        hk::Image& face = PanelBuilder::Shape(keypad, kKeyNamePrefix + std::to_string(digit), at, kKeySize,
                                              S::kTile, 30.0f);
        PanelBuilder::Label(face.Object(), "Digit", {}, kKeySize, std::to_string(digit), 72.0f, S::kTextInk,
                            true);
        gate.keys[digit] = face.Object().AddComponent<hk::Button>();
    }
    gate.keypad = keypad;

    gate.cancelButton =
        PanelBuilder::PictureButton(card, kCancelButtonName, {540.0f, 290.0f}, {150.0f, 150.0f},
                                    S::kRedButton, MessageBoxPictures::kCross);
    panel.SetActive(false);
    gate.panel = panel;
    return gate;
}

}  // namespace herd
