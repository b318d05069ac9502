// ModItemRecord: what the inventory and spawning read from a mod file: the name, description,
// page, template id, icon and part pictures, plus the whole record as JSON, which the mod
// loader applies to the spawned copy of the template.
//
// Reading follows the mod file rules: a missing key or a value of the wrong type takes its
// default; text that is not a JSON object is no mod at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace qb {

struct ModTextureRecord {
    std::vector<uint8_t> bytes;  // encoded picture; empty keeps the template's sprite
    int pixelsPerUnit = 100;
};

struct ModItemRecord {
    static constexpr const char* kFileEnding = ".qmod";
    static constexpr int kTextureSize = 1024;  // texture edge, and the cap on the part pictures
    static constexpr int kIconSize = 512;      // icon edge, and the cap on the icon picture
    // What the inventory reads from the mod folder at start, in file-name order: a file past
    // kMaxFileBytes, or past what is left of kMaxBytesAtStart, is skipped, and so is every file
    // after the first kMaxFilesAtStart. Pictures are stored as number arrays (about four bytes
    // of text per byte of picture), so a file of a 1024-pixel texture and its icon stays far
    // under kMaxFileBytes.
    static constexpr int kMaxFilesAtStart = 100;
    static constexpr size_t kMaxFileBytes = size_t{8} << 20;      // 8 MiB
    static constexpr size_t kMaxBytesAtStart = size_t{64} << 20;  // 64 MiB
    static constexpr float kIconPixelsPerUnit = 100;

    std::string name;
    std::string description;
    int category = 0;      // ItemCategory value of the page that lists it
    int templatedID = -1;  // catalogue id of the template item
    std::vector<uint8_t> icon;
    std::vector<ModTextureRecord> textures;
    std::vector<Vec2> childOffsets;
    nlohmann::ordered_json json;  // the whole record as read

    // The record in `text`, or nothing with `error` set when the text is not a JSON object.
    static std::optional<ModItemRecord> Parse(std::string_view text, std::string& error);
};

}  // namespace qb
