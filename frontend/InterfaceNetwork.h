// Network reachability on a desktop: reachable when some network interface other than the loopback one is
// up, running and has an address; in the browser, when the browser says it is online. Neither knows a
// carrier network from a local one: any link counts as the local area network.
#pragma once

#include "engine/platform/NetworkReachability.h"

namespace hk {

class InterfaceNetwork : public NetworkReachability {
public:
    Reachability Current() const override;
};

}  // namespace hk
