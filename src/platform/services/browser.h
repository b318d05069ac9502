// Opens a web address in the player's browser through SDL. Only http and https addresses are
// handed over, so text from scene data or files can never start a local program or open a
// local file.
#pragma once

#include <string_view>

namespace qb {

// False (and a "[browser]" warning) when the address is not http/https or SDL cannot open it.
bool OpenInBrowser(std::string_view address);

}  // namespace qb
