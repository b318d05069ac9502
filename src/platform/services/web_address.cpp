/*
 * Checks web addresses and appends encoded query parameters to them. WithQuery passes each key and
 * value through UrlEncode, which relies on libcurl, but takes the base as it is; IsHttpAddress is
 * a separate test that WithQuery does not call.
 */
#include "platform/services/web_address.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace qb {
namespace {
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The size test must come first, as std::equal reads prefix.size() characters of text. Only
    // text is lowered, so prefix must be lower case.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}
}  // namespace

bool IsHttpAddress(std::string_view address) {
    size_t hostStart = 0;
    if (StartsWithNoCase(address, "https://"))
        hostStart = 8;
    else if (StartsWithNoCase(address, "http://"))
        hostStart = 7;
    else
        return false;
    const bool clean = std::none_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
    const size_t hostEnd = address.find_first_of("/?#", hostStart);
    const std::string_view host = address.substr(hostStart, hostEnd - hostStart);
    return clean && !host.empty();
}

std::string UrlEncode(std::string_view text) {
    // Since curl 7.82 the handle argument may be null.
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return escaped ? std::string(escaped.get()) : std::string();
}

std::string WithQuery(std::string_view base, const QueryParameters& query) {
    std::string address(base);
    char separator = address.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [key, value] : query) {
        address += separator;
        address += UrlEncode(key);
        address += '=';
        address += UrlEncode(value);
        separator = '&';
    }
    return address;
}

}  // namespace qb
