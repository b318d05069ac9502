// JSON helpers for the game's file records (saves, mods, maps, server answers), over
// nlohmann::ordered_json so keys keep their declaration order.
//
// Shapes: Vec2 {"x","y"}, Vec3 {"x","y","z"}, Color {"r","g","b","a"},
// Bounds {"m_Center":{"x","y","z"},"m_Extent":{"x","y","z"}} (z written 0, ignored on read).
// Floats are stored as doubles, so 0.1f prints as 0.10000000149011612: valid, not minimal.
//
// Reading never throws and never uses at(): a missing key, or a value of the wrong type, takes
// the caller's default; unknown keys are ignored. An object with some components missing
// (a colour without "a") keeps the default's value for those components. An array counts as
// the wrong type when any element is, so its default is returned whole.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace qb {

using Json = nlohmann::ordered_json;

// ---- writing --------------------------------------------------------------------------------
// Found by nlohmann through ADL, so `record["position"] = vec;` and vectors of these work.
void to_json(Json& j, const Vec2& v);
void to_json(Json& j, const Vec3& v);
void to_json(Json& j, const Color& c);
void to_json(Json& j, const Bounds& b);

template <class T>
Json ToJson(const T& value) {
    return Json(value);
}

// Compact text (no spaces), UTF-8. Invalid UTF-8 in strings is replaced by U+FFFD instead of
// throwing, since names come from players.
std::string DumpJson(const Json& json);

// ---- parsing --------------------------------------------------------------------------------
// Every file the game reads as JSON goes through ParseJson, which refuses text longer than
// kMaxJsonBytes or nested deeper than kMaxJsonDepth before building anything: a value nested
// tens of thousands deep would overflow the stack when copied, and no real record comes close
// to either limit (mod files with their pictures are the largest, a few megabytes).
inline constexpr size_t kMaxJsonBytes = size_t{64} << 20;  // 64 MiB
inline constexpr int kMaxJsonDepth = 512;                  // arrays and objects inside each other

// nullopt on any syntax error or a text past the limits. The second form also gives the
// message (the parser's own for a syntax error).
std::optional<Json> ParseJson(std::string_view text);
std::optional<Json> ParseJson(std::string_view text, std::string& error);

// ---- reading --------------------------------------------------------------------------------
// FromJson: false when `j` has the wrong type; `out` is then unchanged. Integers must be JSON
// integers in range; floats accept any JSON number within float range.
bool FromJson(const Json& j, bool& out);
bool FromJson(const Json& j, int& out);
bool FromJson(const Json& j, uint8_t& out);  // byte arrays are number arrays
bool FromJson(const Json& j, float& out);
bool FromJson(const Json& j, double& out);
bool FromJson(const Json& j, std::string& out);
bool FromJson(const Json& j, Vec2& out);
bool FromJson(const Json& j, Vec3& out);
bool FromJson(const Json& j, Color& out);
bool FromJson(const Json& j, Bounds& out);

template <class T>
bool FromJson(const Json& j, std::vector<T>& out) {
    if (!j.is_array()) return false;
    std::vector<T> items;
    items.reserve(j.size());
    for (const Json& element : j) {
        T item{};
        if (!FromJson(element, item)) return false;
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

// The value under `key` when `object` is an object that has it; nullptr otherwise.
const Json* FindKey(const Json& object, std::string_view key);

template <class T>
T Read(const Json& object, std::string_view key, T defaultValue) {
    const Json* value = FindKey(object, key);
    T out = defaultValue;
    if (value != nullptr && FromJson(*value, out)) return out;
    return defaultValue;
}
// Keeps Read(j, "name", "") from picking the bool overload through pointer conversion.
inline std::string Read(const Json& object, std::string_view key, const char* defaultValue) {
    return Read<std::string>(object, key, std::string(defaultValue));
}

}  // namespace qb
