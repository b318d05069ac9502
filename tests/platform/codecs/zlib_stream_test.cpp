// zlib streams: standard RFC 1950 framing both ways, the inflate cap, and corrupt input.
#include "platform/codecs/zlib_stream.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

namespace qb {
namespace {

// Runs byte vectors through Zlib::Compress and Zlib::Inflate and compares the results with the
// input and with zlib's own functions. Three of the tests start from this fixed mix: 40000 bytes
// of repeated text, then 5000 bytes from a generator with a constant seed, so one stream holds
// both highly repetitive and nearly incompressible data and is the same on each run. The remaining
// test packs a block of zeros to reach an extreme ratio. Inflate answers with an optional-like
// result, so failure stays distinct from a successful but empty output.
std::vector<uint8_t> MixedData() {
    std::vector<uint8_t> data;
    for (int i = 0; i < 2000; ++i)
        for (char c : std::string("contraption preview ")) data.push_back(static_cast<uint8_t>(c));
    std::mt19937 random(7);
    for (int i = 0; i < 5000; ++i) data.push_back(static_cast<uint8_t>(random()));
    return data;
}

TEST(ZlibStream, RoundTripWithStandardHeader) {
    for (const auto& data : {MixedData(), std::vector<uint8_t>{}, std::vector<uint8_t>{42}}) {
        const std::vector<uint8_t> packed = Zlib::Compress(data);
        ASSERT_GE(packed.size(), 6u);  // header + adler32 at least
        EXPECT_EQ(packed[0] & 0x0F, 8) << "deflate method";
        // The first two bytes, read as a big-endian number, must divide by 31: 0x78 0x9C gives 120
        // * 256 + 156 = 30876 = 31 * 996.
        EXPECT_EQ((packed[0] * 256 + packed[1]) % 31, 0) << "header check bits";
        const auto unpacked = Zlib::Inflate(packed);
        ASSERT_TRUE(unpacked);
        EXPECT_EQ(*unpacked, data);
    }
}

TEST(ZlibStream, InteroperatesWithPlainZlib) {
    const std::vector<uint8_t> data = MixedData();
    // Ours → zlib's uncompress.
    const std::vector<uint8_t> packed = Zlib::Compress(data);
    std::vector<uint8_t> out(data.size());
    // uncompress reads this as the room available and overwrites it with the bytes produced.
    uLongf outSize = static_cast<uLongf>(out.size());
    ASSERT_EQ(uncompress(out.data(), &outSize, packed.data(), static_cast<uLong>(packed.size())),
              Z_OK);
    EXPECT_EQ(out, data);
    // zlib's compress2 at best compression → ours.
    std::vector<uint8_t> theirs(compressBound(static_cast<uLong>(data.size())));
    uLongf theirsSize = static_cast<uLongf>(theirs.size());
    ASSERT_EQ(
        compress2(theirs.data(), &theirsSize, data.data(), static_cast<uLong>(data.size()), 9),
        Z_OK);
    // compressBound gives a worst-case size, so the unused tail has to go: Inflate refuses bytes
    // after the end of a stream.
    theirs.resize(theirsSize);
    EXPECT_EQ(Zlib::Inflate(theirs), data);
}

TEST(ZlibStream, InflateCapStopsBombs) {
    const std::vector<uint8_t> zeros(1 << 20, 0);
    const std::vector<uint8_t> packed = Zlib::Compress(zeros);
    ASSERT_LT(packed.size(), 4096u);  // a thousandfold ratio: a small bomb
    EXPECT_TRUE(Zlib::Inflate(packed, zeros.size()));
    // The cap is inclusive: 1048576 bytes fit a cap of 1048576 and fail one of 1048575.
    EXPECT_FALSE(Zlib::Inflate(packed, zeros.size() - 1));
    EXPECT_FALSE(Zlib::Inflate(packed, 0));
    // Zero bytes of output fit a cap of zero, so this succeeds with an empty vector.
    EXPECT_TRUE(Zlib::Inflate(Zlib::Compress({}), 0));
}

TEST(ZlibStream, CorruptStreamsYieldNothing) {
    const std::vector<uint8_t> packed = Zlib::Compress(MixedData());
    std::vector<uint8_t> flipped = packed;
    flipped[flipped.size() / 2] ^= 0x5A;
    std::vector<uint8_t> badChecksum = packed;
    // The last byte belongs to the Adler-32 value, so the compressed data itself is intact and the
    // checksum comparison alone can reject it.
    badChecksum.back() ^= 0x01;
    // Ten bytes take away the four checksum bytes and the last six of the deflate data.
    const std::vector<uint8_t> truncated(packed.begin(), packed.end() - 10);
    std::vector<uint8_t> trailing = packed;
    trailing.push_back(0);
    const std::vector<uint8_t> rawDeflate(packed.begin() + 2, packed.end());
    const std::vector<uint8_t> gzipMagic{0x1F, 0x8B, 0x08, 0, 0, 0, 0, 0, 0, 3};
    for (const auto& bad :
         {flipped, badChecksum, truncated, trailing, rawDeflate, gzipMagic, std::vector<uint8_t>{}})
        EXPECT_FALSE(Zlib::Inflate(bad)) << "size " << bad.size();
}

}  // namespace
}  // namespace qb
