// Reduces a name a player typed, or a name read from a shared file, to one plain file name that
// stays inside the folder it is joined to. Records keep the name as typed; only paths use this.
//
// The result:
//   - contains no path separator ('/' or '\\'), no control character, none of <>:"|?* and no
//     ".." (runs of dots shrink to one dot); invalid UTF-8 bytes become '_';
//   - does not start or end with a dot or a space (no hidden files, no "." or "..");
//   - is not a reserved device name on Windows (CON, NUL, COM1, ...), so shared files open there;
//   - is at most kMaxSafeFileNameBytes bytes, cut on a UTF-8 character boundary;
//   - is never empty: a name with nothing usable left becomes "Untitled".
// Letters of any script (Chinese names, accents) pass unchanged.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qb {

inline constexpr size_t kMaxSafeFileNameBytes = 100;

std::string SafeFileName(std::string_view typed);

}  // namespace qb
