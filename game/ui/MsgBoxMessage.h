// What a message box shows and how it is answered: the kind of dialog (which buttons), the answer, the
// callback that receives it, and one queued request.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace herd {

enum class MsgBoxType : int32_t { Okay = 0, YesNo = 1, YesNoAd = 2, VideoLoading = 3 };

enum class MsgBoxResponse : int32_t { Yes = 0, No = 1, Okay = 2 };

// May be empty: the message then only informs.
using MessageBoxHandler = std::function<void(MsgBoxResponse)>;

struct MsgBoxMessage {
    std::string title;  // already in capitals
    std::string message;
    MsgBoxType msgType = MsgBoxType::Okay;
    MessageBoxHandler callBack;
    std::string picture;  // a name in the picture library showing what the message means; may be empty
};

}  // namespace herd
