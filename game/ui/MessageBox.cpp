#include "game/ui/MessageBox.h"

#include <cctype>

#include "engine/core/Runtime.h"
#include "game/services/AudioManager.h"

namespace herd {

namespace {

std::string Capitals(std::string _text) {
    for (char& c : _text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return _text;
}

void SetShown(const hk::Ref<hk::Button>& _button, bool _shown) {
    if (_button) _button->Object().SetActive(_shown);
}

}  // namespace

bool MessageBox::Ready() const {
    const char* missing = nullptr;
    if (!panel)
        missing = kPanelMissing;
    else if (!title)
        missing = kTitleMissing;
    else if (!description)
        missing = kDescriptionMissing;
    else if (!noBtn)
        missing = kNoBtnMissing;
    else if (!yesBtn)
        missing = kYesBtnMissing;
    else if (!okayBtn)
        missing = kOkayBtnMissing;
    if (missing) GetLog().Warning(missing);
    return missing == nullptr;
}

void MessageBox::Start() {
    if (!Ready()) return;
    ConnectButton(yesBtn, MsgBoxResponse::Yes);
    ConnectButton(yesAdBtn, MsgBoxResponse::Yes);
    ConnectButton(noBtn, MsgBoxResponse::No);
    ConnectButton(exitBtn, MsgBoxResponse::No);
    ConnectButton(okayBtn, MsgBoxResponse::Okay);
}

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
    if (Ready()) {
        messageBoxQueue.push_back(
            {Capitals(_title), _description, _type, std::move(_callbackHandle), _picture});
        return;
    }
    if (_callbackHandle)
        _callbackHandle(_type == MsgBoxType::Okay ? MsgBoxResponse::Okay : MsgBoxResponse::Yes);
}

void MessageBox::Update() {
    if (!currentMessage) ShowNextOrClose();
}

void MessageBox::ShowNextOrClose() {
    if (!messageBoxQueue.empty()) {
        MsgBoxMessage next = std::move(messageBoxQueue.front());
        messageBoxQueue.pop_front();
        ShowMessage(std::move(next));
    } else if (panel && panel->ActiveSelf()) {
        // A panel left showing with nothing to say (by the scene, or a message dropped) goes away.
        DisableBox();
    }
}

void MessageBox::ShowMessage(MsgBoxMessage _message) {
    if (!Ready()) return;
    const MsgBoxType type = _message.msgType;
    panel->SetActive(true);
    title->text = _message.title;
    description->text = _message.message;
    if (meaningPicture) {
        meaningPicture->picture = _message.picture;
        meaningPicture->Object().SetActive(!_message.picture.empty());
    }
    SetShown(yesBtn, type == MsgBoxType::YesNo);
    SetShown(noBtn, type == MsgBoxType::YesNo);
    SetShown(okayBtn, type == MsgBoxType::Okay);
    SetShown(yesAdBtn, type == MsgBoxType::YesNoAd);
    SetShown(exitBtn, type == MsgBoxType::YesNoAd);
    currentMessage = std::move(_message);
}

void MessageBox::DisableBox() {
    currentMessage.reset();
    if (panel) panel->SetActive(false);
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
    // Answered: it must not stay current even if the next one cannot be shown.
    currentMessage.reset();
    ShowNextOrClose();
}

}  // namespace herd
