#include "game/ui/MessageBox.h"

#include <cassert>
#include <cctype>

#include "engine/core/Runtime.h"
#include "game/services/AudioManager.h"

namespace herd {

namespace {

std::string Capitals(std::string _text) {
    for (char& c : _text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return _text;
}

void SetShown(hk::Button& _button, bool _shown) { _button.Object().SetActive(_shown); }

// The advert and exit buttons may be left out.
void SetShown(const hk::Ref<hk::Button>& _button, bool _shown) {
    if (_button) SetShown(*_button, _shown);
}

}  // namespace

void MessageBox::Start() {
    assert(panel && "the message box needs its panel");
    assert(title && description && "the message box needs its title and description");
    assert(noBtn && yesBtn && okayBtn && "the message box needs its noBtn, yesBtn and okayBtn");
    ConnectButton(yesBtn, MsgBoxResponse::Yes);
    ConnectButton(yesAdBtn, MsgBoxResponse::Yes);
    ConnectButton(noBtn, MsgBoxResponse::No);
    ConnectButton(exitBtn, MsgBoxResponse::No);
    ConnectButton(okayBtn, MsgBoxResponse::Okay);
}

// The advert and exit buttons may be left out.
void MessageBox::ConnectButton(const hk::Ref<hk::Button>& _button, MsgBoxResponse _response) {
    if (!_button) return;
    // The buttons may sit elsewhere in the scene and outlive the box: its listeners go with it.
    buttonListeners_.push_back(_button->onClick.Add([this, _response] {
        AudioManager::Instance().PlayButtonClick();
        FinishMsgBoxDialog(_response);
    }));
}

void MessageBox::Show(const std::string& _title, const std::string& _description, MsgBoxType _type,
                      MessageBoxHandler _callbackHandle, const std::string& _picture) {
    messageBoxQueue.push_back({Capitals(_title), _description, _type, std::move(_callbackHandle), _picture});
}

void MessageBox::Update() {
    if (!currentMessage) ShowNextOrClose();
}

void MessageBox::ShowNextOrClose() {
    if (!messageBoxQueue.empty()) {
        MsgBoxMessage next = std::move(messageBoxQueue.front());
        messageBoxQueue.pop_front();
        ShowMessage(std::move(next));
    } else if (panel->ActiveSelf()) {
        // A panel left showing with nothing to say (by the scene, or a message dropped) goes away.
        DisableBox();
    }
}

void MessageBox::ShowMessage(MsgBoxMessage _message) {
    const MsgBoxType type = _message.msgType;
    panel->SetActive(true);
    title->text = _message.title;
    description->text = _message.message;
    if (meaningPicture) {
        meaningPicture->picture = _message.picture;
        meaningPicture->Object().SetActive(!_message.picture.empty());
    }
    SetShown(*yesBtn, type == MsgBoxType::YesNo);
    SetShown(*noBtn, type == MsgBoxType::YesNo);
    SetShown(*okayBtn, type == MsgBoxType::Okay);
    SetShown(yesAdBtn, type == MsgBoxType::YesNoAd);
    SetShown(exitBtn, type == MsgBoxType::YesNoAd);
    currentMessage = std::move(_message);
}

void MessageBox::DisableBox() {
    currentMessage.reset();
    panel->SetActive(false);
}

bool MessageBox::AnswerBackKey() {
    if (!currentMessage || currentMessage->msgType == MsgBoxType::VideoLoading) return false;
    FinishMsgBoxDialog(currentMessage->msgType == MsgBoxType::Okay ? MsgBoxResponse::Okay
                                                                   : MsgBoxResponse::No);
    return true;
}

void MessageBox::FinishMsgBoxDialog(MsgBoxResponse _response) {
    // The callback runs first, so a message it asks for is the next one shown, at once.
    if (currentMessage && currentMessage->callBack) {
        const MessageBoxHandler callBack = currentMessage->callBack;
        callBack(_response);
    }
    currentMessage.reset();
    ShowNextOrClose();
}

}  // namespace herd
