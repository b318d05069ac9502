// Web addresses built from settings the game gives and values that come from outside (a file
// name in a server answer). Every query key and value is percent-encoded, so outside text can
// never add parameters or change the path; only http and https addresses are accepted.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qb {

using QueryParameters = std::vector<std::pair<std::string, std::string>>;

// True for "http://host..." or "https://host..." (scheme in any case) with a non-empty host and
// no whitespace or control characters anywhere.
bool IsHttpAddress(std::string_view address);

// RFC 3986 percent-encoding of everything except unreserved characters (A-Z a-z 0-9 - . _ ~).
std::string UrlEncode(std::string_view text);

// base + "?" (or "&" when base already has a query) + "k1=v1&k2=v2", each part encoded.
std::string WithQuery(std::string_view base, const QueryParameters& query);

}  // namespace qb
