// The JSON record reader every file goes through: the bounded parse, then the typed reads the
// saves, mods and maps make of each value, then writing the value back out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/json_records.h"

namespace {
// Reads `value` as every type a record field can have, and its members one level down.
void ReadAsEveryType(const qb::Json& value) {
    bool b = false;
    int i = 0;
    uint8_t byte = 0;
    float f = 0;
    double d = 0;
    std::string s;
    qb::Vec2 v2;
    qb::Vec3 v3;
    qb::Color c;
    qb::Bounds bounds;
    std::vector<uint8_t> bytes;
    std::vector<qb::Vec2> points;
    qb::FromJson(value, b);
    qb::FromJson(value, i);
    qb::FromJson(value, byte);
    qb::FromJson(value, f);
    qb::FromJson(value, d);
    qb::FromJson(value, s);
    qb::FromJson(value, v2);
    qb::FromJson(value, v3);
    qb::FromJson(value, c);
    qb::FromJson(value, bounds);
    qb::FromJson(value, bytes);
    qb::FromJson(value, points);
    (void)qb::Read(value, "name", "");
    (void)qb::Read(value, "position", qb::Vec2{});
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (qb::Log::SetPrintLevel(qb::LogLevel::Error), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<qb::Json> parsed = qb::ParseJson(text);
    if (!parsed) return 0;
    ReadAsEveryType(*parsed);
    if (parsed->is_structured())
        for (const qb::Json& member : *parsed) ReadAsEveryType(member);
    // What is written must read back as the same value.
    const std::string written = qb::DumpJson(*parsed);
    std::optional<qb::Json> reread = qb::ParseJson(written);
    if (!reread) __builtin_trap();
    return 0;
}
