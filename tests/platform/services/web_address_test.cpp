// Addresses: outside text in a query value can never change the request's shape.
#include "platform/services/web_address.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

// Pins down the three address helpers as pure text functions: UrlEncode escapes a value, WithQuery
// joins encoded pairs onto an address, and IsHttpAddress decides whether an address is acceptable.
TEST(WebAddress, UrlEncodeKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(UrlEncode("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(UrlEncode("a b&c=d?e#f/g%h+i"), "a%20b%26c%3Dd%3Fe%23f%2Fg%25h%2Bi");
    EXPECT_EQ(UrlEncode("坦"), "%E5%9D%A6");
    // The explicit length 5 keeps the zero byte and the x after it, which a plain C string would
    // cut off.
    EXPECT_EQ(UrlEncode(std::string("nul\0x", 5)), "nul%00x");
    EXPECT_EQ(UrlEncode(""), "");
}

TEST(WebAddress, WithQueryAppendsEncodedPairs) {
    EXPECT_EQ(
        WithQuery("https://art.example/fetch-image", {{"api_key", "K"}, {"image", "a&admin=1"}}),
        "https://art.example/fetch-image?api_key=K&image=a%26admin%3D1");
    // The address already has a query, so the pair is joined with & instead of a second question
    // mark.
    EXPECT_EQ(WithQuery("https://art.example/list?v=2", {{"api_key", "K"}}),
              "https://art.example/list?v=2&api_key=K");
    EXPECT_EQ(WithQuery("https://art.example/", {}), "https://art.example/");
}

TEST(WebAddress, OnlyHttpAndHttpsWithAHost) {
    for (const char* good : {"http://example.org", "https://example.org/path?q=1",
                             "HTTPS://Example.org", "http://127.0.0.1:8080/"})
        EXPECT_TRUE(IsHttpAddress(good)) << good;
    // Besides other schemes, this covers a missing host and whitespace in front, inside or at the
    // end.
    for (const char* bad : {"", "example.org", "file:///x", "javascript:alert(1)", "ftp://host/",
                            "https://", "https:///path", "http://host/a b", "http://host/\n",
                            "mailto:someone@example.org", " https://example.org"})
        EXPECT_FALSE(IsHttpAddress(bad)) << bad;
}

}  // namespace
}  // namespace qb
