// A cheap guess at whether the network can be reached, for deciding to show "an internet
// connection is required" or to start online services. It only looks at the local interfaces
// (no DNS, no packets), so it never blocks the loop: true when any interface other than
// loopback is up and running with an IPv4 or IPv6 address. A true answer does not promise that
// a server answers; requests still report their own errors.
#pragma once

namespace qb {

bool IsNetworkReachable();

// The rule applied to each interface, given its flags (IFF_*) and address family (AF_*).
bool IsUsableInterface(unsigned flags, int addressFamily);

}  // namespace qb
