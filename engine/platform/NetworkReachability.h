// Whether the device can reach the internet, and how. The front end installs one that looks at the
// machine's network interfaces; tests keep the default SwitchedNetwork and switch it.
#pragma once

#include <cstdint>

namespace hk {

enum class Reachability : int32_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

class NetworkReachability {
public:
    virtual ~NetworkReachability() = default;
    virtual Reachability Current() const = 0;
    // Any kind of connection.
    bool Reachable() const { return Current() != Reachability::NotReachable; }
};

// A network a test switches on and off; on by default.
class SwitchedNetwork : public NetworkReachability {
public:
    Reachability Current() const override { return reachability; }
    Reachability reachability = Reachability::ReachableViaLocalAreaNetwork;
};

}  // namespace hk
