/*
 * Reports whether the machine has a link, worked out afresh on each call: one build asks the
 * browser, the other walks the system's list of interfaces.
 */
#include "frontend/InterfaceNetwork.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

namespace hk {

#ifdef __EMSCRIPTEN__

Reachability InterfaceNetwork::Current() const {
    // The browser says whether it is online; it does not say through what.
    const bool online = EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
    return online ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
}

#else
Reachability InterfaceNetwork::Current() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return Reachability::NotReachable;
    bool up = false;
    for (const ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // The system may list an interface without an address, so the null test must come before
        // sa_family is read.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = i->ifa_addr->sa_family;
        // An entry of another family does not count, even on a running interface.
        up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
             (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return up ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
}

#endif

}  // namespace hk
