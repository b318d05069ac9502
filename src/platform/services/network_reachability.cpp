/*
 * Walks the system's list of local interface addresses and stops at the first entry that passes
 * the flag and family rule.
 */
#include "platform/services/network_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "platform/core/log.h"

namespace qb {

bool IsUsableInterface(unsigned flags, int addressFamily) {
    // IFF_UP says the interface is enabled, IFF_RUNNING that its link is operational; both are
    // needed.
    const bool up = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0;
    const bool loopback = (flags & IFF_LOOPBACK) != 0;
    return up && !loopback && (addressFamily == AF_INET || addressFamily == AF_INET6);
}

bool IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        Log::Warning("[network] cannot list network interfaces");
        return false;
    }
    bool reachable = false;
    // An entry may have no address, so ifa_addr is tested before its family is read.
    for (const ifaddrs* i = interfaces; i != nullptr && !reachable; i = i->ifa_next)
        reachable =
            i->ifa_addr != nullptr && IsUsableInterface(i->ifa_flags, i->ifa_addr->sa_family);
    freeifaddrs(interfaces);
    return reachable;
}

}  // namespace qb
