/*
 * Converts plain values and small math types to and from JSON, and guards the parser against
 * oversized or deeply nested text. Parsing checks the length, then the bracket depth, and only
 * then builds a value. Reading works in layers: the struct readers call Read for each member,
 * which looks the key up with FindKey and hands the value to the FromJson overload for its type. A
 * refused value leaves the output as it was, which is how defaults survive.
 */
#include "platform/storage/json_records.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qb {
namespace {
// Takes loose floats rather than a Vec3 so that Bounds, which supplies only x and y, can pass 0
// for z.
Json Vec3Object(float x, float y, float z) {
    Json j = Json::object();
    j["x"] = x;
    j["y"] = y;
    j["z"] = z;
    return j;
}

template <class Int>
bool ReadInteger(const Json& j, Int& out) {
    // The unsigned case must come first: is_number_integer() is also true for unsigned values, and
    // one above the int64_t maximum would wrap if read as signed. For uint8_t, 300 fails here
    // against 255, while -1 reaches the signed branch and fails against 0. A number written as 3.0
    // is a float and matches neither branch.
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return false;
        out = static_cast<Int>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const auto v = j.get<int64_t>();
        if (v < static_cast<int64_t>(std::numeric_limits<Int>::min()) ||
            v > static_cast<int64_t>(std::numeric_limits<Int>::max()))
            return false;
        out = static_cast<Int>(v);
        return true;
    }
    return false;
}

// The deepest nesting of arrays and objects in `text`, counting brackets outside strings. For
// valid JSON this is the depth the parser would build; on broken text the parser stops at the
// first fault, so what it builds is never deeper than the count up to there.
int NestingDepth(std::string_view text) {
    // A loop with a counter, so the scan itself uses no stack however deep the text goes. For
    // {"a":[1,"]"]} the result is 2, because the bracket inside the string is skipped.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (inString) {
            if (ch == '\\')
                ++i;  // the escaped character cannot end the string
            else if (ch == '"')
                inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (ch == ']' || ch == '}') {
            --depth;
        }
    }
    return deepest;
}

// Reads each named float component into `fields`, keeping the current value when missing.
bool ReadComponents(const Json& j, std::initializer_list<std::pair<const char*, float*>> fields) {
    if (!j.is_object()) return false;
    // The current value goes in as the default, so a component of the wrong type or out of float
    // range is kept just like a missing one.
    for (auto [name, field] : fields) *field = Read(j, name, *field);
    return true;
}
}  // namespace

void to_json(Json& j, const Vec2& v) {
    j = Json::object();
    j["x"] = v.x;
    j["y"] = v.y;
}
void to_json(Json& j, const Vec3& v) {
    j = Vec3Object(v.x, v.y, v.z);
}
void to_json(Json& j, const Color& c) {
    j = Json::object();
    j["r"] = c.r;
    j["g"] = c.g;
    j["b"] = c.b;
    j["a"] = c.a;
}
void to_json(Json& j, const Bounds& b) {
    j = Json::object();
    j["m_Center"] = Vec3Object(b.center.x, b.center.y, 0);
    j["m_Extent"] = Vec3Object(b.extents.x, b.extents.y, 0);
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ParseJson(std::string_view text, std::string& error) {
    if (text.size() > kMaxJsonBytes) {
        error = "the text is " + std::to_string(text.size()) + " bytes, more than the " +
                std::to_string(kMaxJsonBytes) + " a record may have";
        return std::nullopt;
    }
    // Runs after the size check, which bounds the length of this scan, and before the parser
    // allocates anything. A depth of exactly kMaxJsonDepth still passes.
    if (NestingDepth(text) > kMaxJsonDepth) {
        error = "arrays and objects are nested more than " + std::to_string(kMaxJsonDepth) +
                " levels deep";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::optional<Json> ParseJson(std::string_view text) {
    std::string ignored;
    return ParseJson(text, ignored);
}

bool FromJson(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}
bool FromJson(const Json& j, int& out) {
    return ReadInteger(j, out);
}
bool FromJson(const Json& j, uint8_t& out) {
    return ReadInteger(j, out);
}

bool FromJson(const Json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return true;
}

bool FromJson(const Json& j, float& out) {
    double v = 0;
    // Goes through double so that the range can be checked before narrowing; 1e300 is a valid
    // double but is refused as a float.
    if (!FromJson(j, v)) return false;
    // A double beyond float range would turn into infinity, which physics cannot take.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(v);
    return true;
}

bool FromJson(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

bool FromJson(const Json& j, Vec2& out) {
    return ReadComponents(j, {{"x", &out.x}, {"y", &out.y}});
}
bool FromJson(const Json& j, Vec3& out) {
    return ReadComponents(j, {{"x", &out.x}, {"y", &out.y}, {"z", &out.z}});
}
bool FromJson(const Json& j, Color& out) {
    return ReadComponents(j, {{"r", &out.r}, {"g", &out.g}, {"b", &out.b}, {"a", &out.a}});
}
bool FromJson(const Json& j, Bounds& out) {
    if (!j.is_object()) return false;
    // Center and extents fall back separately. Any object sets empty to false, even one with
    // neither key, which keeps the values out came in with.
    out.center = Read(j, "m_Center", out.center);
    out.extents = Read(j, "m_Extent", out.extents);
    out.empty = false;
    return true;
}

const Json* FindKey(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    // The pointer refers into the caller's object. ordered_json stores its members in a vector, so
    // adding or erasing keys can invalidate it.
    return it == object.end() ? nullptr : &*it;
}

}  // namespace qb
