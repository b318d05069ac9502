// Case folding for matching names typed by players: lower-cases UTF-8 text in the scripts the
// game's names are written in (Latin with its accented letters, Greek, Cyrillic). Scripts
// without case (Chinese) and bytes that are not valid UTF-8 pass through unchanged.
#pragma once

#include <string>
#include <string_view>

namespace qb {

std::string ToLowerText(std::string_view utf8);

}  // namespace qb
