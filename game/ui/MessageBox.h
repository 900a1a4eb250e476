// The game's one modal dialog: a title, a description and a set of buttons. Requests wait in a queue
// and are shown one after another, each answer going to the callback given with its request. It is
// not a menu of the menu stack; the back key answers it while it is up, and the menus beneath do not hear
// that key.
//
// Keep the component off its own panel: it hides the panel and must go on running to show the next one.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/ui/MsgBoxMessage.h"

namespace herd {

class MessageBox : public Singleton<MessageBox> {
public:
    // Set on the scene. The advert and exit buttons may be left out; the box then still works.
    hk::Ref<hk::GameObject> panel;
    hk::Ref<hk::Text> title;
    hk::Ref<hk::Text> description;
    hk::Ref<hk::Button> noBtn, yesBtn, okayBtn, yesAdBtn, exitBtn;
    // Shows the message's picture; hidden for a message without one. May be left out.
    hk::Ref<hk::Image> meaningPicture;

    std::deque<MsgBoxMessage> messageBoxQueue;
    std::optional<MsgBoxMessage> currentMessage;

    // Queues a message for the next frame, with a picture of its meaning for a child who cannot read.
    void Show(const std::string& _title, const std::string& _description, MsgBoxType _type = MsgBoxType::Okay,
              MessageBoxHandler _callbackHandle = {}, const std::string& _picture = {});
    bool IsShowingDialog() const { return currentMessage.has_value(); }
    // Forgets the message on screen and hides the panel; what is queued stays queued.
    void DisableBox();
    // Answers the message on screen; the next queued one appears at once.
    void FinishMsgBoxDialog(MsgBoxResponse _response);
    // The back key answers the message on screen as its cross or its OK would, and says whether it did; a
    // box with no button to press (the advert loading) leaves the key to the menus.
    bool AnswerBackKey();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowMessage(MsgBoxMessage _message);
    // The oldest queued message, or with none queued, the panel hidden.
    void ShowNextOrClose();
    void ConnectButton(const hk::Ref<hk::Button>& _button, MsgBoxResponse _response);

    std::vector<hk::Subscription> buttonListeners_;
};

}  // namespace herd
