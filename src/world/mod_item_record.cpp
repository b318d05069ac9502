/*
 * Parses the text once, copies the known keys into typed fields with a default for each, then
 * keeps the whole JSON tree beside them.
 */
#include "world/mod_item_record.h"

#include "platform/storage/json_records.h"

namespace qb {

std::optional<ModItemRecord> ModItemRecord::Parse(std::string_view text, std::string& error) {
    std::optional<Json> parsed = ParseJson(text, error);
    if (!parsed) return std::nullopt;
    // Valid JSON such as an array or a bare number parses but is refused here.
    if (!parsed->is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    const Json& j = *parsed;
    ModItemRecord record;
    record.name = Read(j, "name", "");
    record.description = Read(j, "description", "");
    record.category = Read(j, "category", 0);
    record.templatedID = Read(j, "templatedID", -1);
    record.icon = Read(j, "icon", std::vector<uint8_t>{});
    if (const Json* textures = FindKey(j, "textures"); textures && textures->is_array()) {
        for (const Json& entry : *textures) {
            // Every entry adds a record, even one left at its defaults, so indexes match the
            // file's array.
            ModTextureRecord texture;
            texture.bytes = Read(entry, "bytes", std::vector<uint8_t>{});
            texture.pixelsPerUnit = Read(entry, "pixelsPerUnit", 100);
            record.textures.push_back(std::move(texture));
        }
    }
    record.childOffsets = Read(j, "childOffsets", std::vector<Vec2>{});
    // Must come last: `j` refers to this tree, and the reads above need it intact.
    record.json = std::move(*parsed);
    return record;
}

}  // namespace qb
