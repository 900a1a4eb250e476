// Puts what the save keeper on the same object tells and asks into the message box: a write that failed,
// saved progress found damaged, and the question before closing with progress unwritten.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace herd {

class SaveNotices : public hk::Component {
protected:
    void Start() override;

private:
    hk::Subscription told_, asked_;
};

}  // namespace herd
