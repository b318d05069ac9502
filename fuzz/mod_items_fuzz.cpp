// Mod files as the inventory reads them at start: the record, then its icon and part pictures
// decoded into textures under the mod caps.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "world/mod_item_record.h"
#include "world/utility.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (qb::Log::SetPrintLevel(qb::LogLevel::Error), true);
    (void)quiet;
    std::string error;
    std::optional<qb::ModItemRecord> record = qb::ModItemRecord::Parse(
        std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!record) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    (void)qb::Utility::CreateTextureFromBytes(record->icon, qb::ModItemRecord::kIconSize);
    for (const qb::ModTextureRecord& texture : record->textures)
        (void)qb::Utility::CreateTextureFromBytes(texture.bytes, qb::ModItemRecord::kTextureSize);
    return 0;
}
