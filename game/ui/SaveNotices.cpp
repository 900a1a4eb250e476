/*
 * Listens to the save keeper on its own object and turns each notice into an okay box and each
 * question into a yes or no box.
 */
#include "game/ui/SaveNotices.h"

#include <cassert>
#include <functional>

#include "engine/core/GameObject.h"
#include "game/core/SaveKeeper.h"
#include "game/ui/MessageBox.h"

namespace herd {

void SaveNotices::Start() {
    SaveKeeper* keeper = Object().GetComponent<SaveKeeper>();
    assert(keeper && "SaveNotices goes on the object of the SaveKeeper whose news it shows");
    told_ = keeper->told.Add([](const char* _title, const char* _message) {
        MessageBox::Instance().Show(_title, _message, MsgBoxType::Okay);
    });
    asked_ = keeper->asked.Add([](const char* _title, const char* _message,
                                  const std::function<void(bool)>& _answer) {
        // The answer function is copied into the callback because the player replies after this
        // handler has returned. Any response other than Yes is passed on as false.
        MessageBox::Instance().Show(_title, _message, MsgBoxType::YesNo, [_answer](MsgBoxResponse _response) {
            _answer(_response == MsgBoxResponse::Yes);
        });
    });
}

}  // namespace herd
