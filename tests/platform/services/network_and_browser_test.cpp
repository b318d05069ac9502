// Reachability's interface rule, and the browser's refusal of anything but http/https.
#include <gtest/gtest.h>
#include <net/if.h>
#include <sys/socket.h>

#include "platform/services/browser.h"
#include "platform/services/network_reachability.h"

namespace qb {
namespace {

TEST(NetworkReachability, OnlyRunningNonLoopbackInterfacesWithIpAddressesCount) {
    const unsigned upRunning = IFF_UP | IFF_RUNNING;
    EXPECT_TRUE(IsUsableInterface(upRunning, AF_INET));
    EXPECT_TRUE(IsUsableInterface(upRunning, AF_INET6));
    EXPECT_FALSE(IsUsableInterface(upRunning | IFF_LOOPBACK, AF_INET));
    EXPECT_FALSE(IsUsableInterface(IFF_UP, AF_INET));       // cable out
    EXPECT_FALSE(IsUsableInterface(IFF_RUNNING, AF_INET));  // switched off
    EXPECT_FALSE(IsUsableInterface(upRunning, AF_PACKET));  // link layer only, no address
    IsNetworkReachable();  // answers from the local interface list; must not fail here
}

TEST(Browser, RefusesAddressesThatAreNotWebPages) {
    for (const char* bad : {"file:///settings.json", "javascript:alert(1)", "", "quobble.exe",
                            "ftp://host/", "https://host/\nrm"})
        EXPECT_FALSE(OpenInBrowser(bad)) << bad;
}

}  // namespace
}  // namespace qb
