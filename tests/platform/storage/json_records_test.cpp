// JSON records: exact shapes and key order on write, defaults on missing or wrong-typed keys.
#include "platform/storage/json_records.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

// Follows records through the JSON layer: ToJson and DumpJson produce the text, ParseJson turns
// text back into a value or an error message, and Read takes one key with a default to fall back
// on. The tests fix the exact written shapes, then check that damaged, wrong-typed, oversized or
// over-nested input ends in a default or a refusal, not an exception.
TEST(JsonRecords, ShapesAndKeyOrder) {
    EXPECT_EQ(DumpJson(ToJson(Vec2{1.5f, -2.0f})), R"({"x":1.5,"y":-2.0})");
    EXPECT_EQ(DumpJson(ToJson(Vec3{0.5f, 0.25f, 3.0f})), R"({"x":0.5,"y":0.25,"z":3.0})");
    EXPECT_EQ(DumpJson(ToJson(Color{1, 0.5f, 0, 0.25f})), R"({"r":1.0,"g":0.5,"b":0.0,"a":0.25})");
    // The points (-1,-2) and (3,2) give a center of (1,0) and half-sizes of (2,2). The bounds are
    // flat, but z is still written, as 0.
    Bounds bounds;
    bounds.Encapsulate(Vec2{-1, -2});
    bounds.Encapsulate(Vec2{3, 2});
    EXPECT_EQ(DumpJson(ToJson(bounds)),
              R"({"m_Center":{"x":1.0,"y":0.0,"z":0.0},"m_Extent":{"x":2.0,"y":2.0,"z":0.0}})");

    // Keys stay in the order they were added, not sorted.
    Json record = Json::object();
    record["zeta"] = 1;
    record["alpha"] = std::vector<Vec2>{{1, 2}};
    record["mid"] = "";
    EXPECT_EQ(DumpJson(record), R"({"zeta":1,"alpha":[{"x":1.0,"y":2.0}],"mid":""})");
}

TEST(JsonRecords, RoundTripThroughText) {
    Json record = Json::object();
    record["position"] = Vec2{0.1f, -7.25f};
    record["scale"] = Vec3{-1, 1, 1};
    record["tint"] = Color{0.2f, 0.4f, 0.6f, 0.8f};
    record["points"] = std::vector<Vec2>{{0, 0}, {1, 0}, {0.5f, 1}};
    record["pixels"] = std::vector<uint8_t>{0, 128, 255};
    Bounds bounds;
    bounds.Encapsulate(Vec2{0, 0});
    bounds.Encapsulate(Vec2{4, 2});
    record["bounds"] = bounds;

    // Going through text, not just the in-memory value, also tests that numbers are printed with
    // enough digits to come back equal.
    const auto parsed = ParseJson(DumpJson(record));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(Read(*parsed, "position", Vec2{}),
              (Vec2{0.1f, -7.25f}));  // float survives the double
    EXPECT_EQ(Read(*parsed, "scale", Vec3{}), (Vec3{-1, 1, 1}));
    EXPECT_EQ(Read(*parsed, "tint", Color{}), (Color{0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_EQ(Read(*parsed, "points", std::vector<Vec2>{}),
              (std::vector<Vec2>{{0, 0}, {1, 0}, {0.5f, 1}}));
    EXPECT_EQ(Read(*parsed, "pixels", std::vector<uint8_t>{}), (std::vector<uint8_t>{0, 128, 255}));
    // The corners (0,0) and (4,2) give center (2,1) and half-sizes (2,1). The empty flag is not a
    // written key, so it has to be cleared on reading.
    const Bounds back = Read(*parsed, "bounds", Bounds{});
    EXPECT_FALSE(back.empty);
    EXPECT_EQ(back.center, (Vec2{2, 1}));
    EXPECT_EQ(back.extents, (Vec2{2, 1}));
}

TEST(JsonRecords, MissingOrWrongTypedKeysTakeDefaults) {
    const auto record = ParseJson(R"({
        "flag": 1, "count": "7", "ratio": true, "name": 5, "big": 3000000000, "frac": 2.5,
        "huge": 1e300, "pos": [1, 2], "tint": "red", "bytes": [1, 256], "list": [{"x": 1}, 3],
        "empty": []
    })");
    ASSERT_TRUE(record);
    EXPECT_EQ(Read(*record, "flag", false), false);  // int is not a bool
    EXPECT_EQ(Read(*record, "count", 3), 3);         // string is not an int
    // 3000000000 is above the 32-bit maximum of 2147483647; the default is taken rather than a
    // wrapped value.
    EXPECT_EQ(Read(*record, "big", 3), 3);           // beyond int
    EXPECT_EQ(Read(*record, "frac", 3), 3);          // a fraction is not an int
    EXPECT_EQ(Read(*record, "ratio", 0.5f), 0.5f);
    EXPECT_EQ(Read(*record, "huge", 0.5f), 0.5f);  // would be infinity as a float
    EXPECT_EQ(Read(*record, "count", 0.5f), 0.5f);
    EXPECT_EQ(Read(*record, "name", "none"), "none");
    EXPECT_EQ(Read(*record, "missing", ""), "");
    EXPECT_EQ(Read(*record, "pos", Vec2{9, 9}), (Vec2{9, 9}));
    EXPECT_EQ(Read(*record, "tint", Color::Black()), Color::Black());
    // 256 does not fit a byte, and one bad element rejects the whole list: the valid 1 is not
    // kept.
    EXPECT_EQ(Read(*record, "bytes", std::vector<uint8_t>{7}), std::vector<uint8_t>{7});
    EXPECT_EQ(Read(*record, "list", std::vector<Vec2>{{5, 5}}), (std::vector<Vec2>{{5, 5}}));
    // An empty array is a valid value, so it replaces the default instead of falling back to it.
    EXPECT_TRUE(Read(*record, "empty", std::vector<int>{1}).empty());
    EXPECT_EQ(Read(*record, "frac", 0.0f), 2.5f);  // ints and floats both read as floats
    // The same integer 1 that was refused as a bool above is accepted as a number.
    EXPECT_EQ(Read(*record, "flag", 0.0f), 1.0f);

    // Reading from something that is not an object is never an error.
    EXPECT_EQ(Read(Json::array(), "x", 4), 4);
    EXPECT_EQ(Read(Json(), "x", 4), 4);
}

TEST(JsonRecords, PartialObjectsKeepDefaultComponents) {
    const auto record =
        ParseJson(R"({"c": {"r": 0.5, "g": "x", "b": 0}, "v": {"y": 3, "extra": 1}})");
    ASSERT_TRUE(record);
    // Each component falls back on its own: r is read, g has the wrong type and keeps 1, b reads
    // the integer 0, and the absent a keeps 0.75.
    EXPECT_EQ(Read(*record, "c", Color{1, 1, 1, 0.75f}), (Color{0.5f, 1, 0, 0.75f}));
    EXPECT_EQ(Read(*record, "v", Vec3{1, 2, 3}), (Vec3{1, 3, 3}));
}

TEST(JsonRecords, ParseNeverThrows) {
    std::string error;
    // The last two are well-formed at first sight: 1e999 is too large for a double, and the byte
    // FF is not valid UTF-8.
    for (const char* bad : {"", "{", "<html>", "{\"a\":}", "[1,2", "1e999", "\"\xff\""}) {
        // Cleared each round so that a message left by the previous text cannot satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(ParseJson(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_TRUE(ParseJson("[]"));
    EXPECT_TRUE(ParseJson(" {\"ok\": true} "));
}

// Text nested `depth` levels deep: arrays, or objects whose single key holds the next level.
std::string Nested(int depth, bool objects) {
    // Nested(2, false) gives "[[0]]" and Nested(1, true) gives {"a":0}, so depth counts the
    // containers and not the innermost number.
    std::string text;
    for (int i = 0; i < depth; ++i) text += objects ? "{\"a\":" : "[";
    text += "0";
    for (int i = 0; i < depth; ++i) text += objects ? "}" : "]";
    return text;
}

TEST(JsonRecords, ParseRefusesTextPastTheLimitsBeforeBuildingIt) {
    struct Case {
        const char* what;
        std::string text;
        const char* message;  // nullptr: accepted
    };
    // The limit itself is allowed and one level more is not. In the string case, a scan that took
    // the escaped quote for the end of the string would count the 90,000 brackets as nesting. The
    // over-size text is valid JSON, but its two brackets put it 2 bytes past kMaxJsonBytes.
    const Case cases[] = {
        {"90,000 nested arrays", Nested(90'000, false), "nested more than"},
        {"90,000 nested objects", Nested(90'000, true), "nested more than"},
        {"unclosed deep arrays", std::string(90'000, '['), "nested more than"},
        {"one level past the limit", Nested(kMaxJsonDepth + 1, false), "nested more than"},
        {"arrays at the limit", Nested(kMaxJsonDepth, false), nullptr},
        {"objects at the limit", Nested(kMaxJsonDepth, true), nullptr},
        {"brackets in a string after an escaped quote",
         "[\"\\\"" + std::string(90'000, '[') + "\"]", nullptr},
        {"over-size text", "[" + std::string(kMaxJsonBytes, ' ') + "]", "bytes, more than"},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<Json> parsed = ParseJson(c.text, error);
        if (c.message == nullptr) {
            EXPECT_TRUE(parsed) << c.what << ": " << error;
        } else {
            EXPECT_FALSE(parsed) << c.what;
            // Matching the message proves the reason for the refusal: the unclosed arrays, for
            // one, would fail as broken JSON anyway.
            EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
        }
    }
}

TEST(JsonRecords, DumpReplacesInvalidUtf8) {
    Json record = Json::object();
    record["name"] = std::string("bad\xff name");
    const std::string text = DumpJson(record);
    // The stray FF byte becomes U+FFFD, written as EF BF BD. Left as it was, it would make text
    // that ParseJson refuses, and the record could not be read back.
    EXPECT_EQ(text, "{\"name\":\"bad\xEF\xBF\xBD name\"}");
    EXPECT_TRUE(ParseJson(text));
}

}  // namespace
}  // namespace qb
