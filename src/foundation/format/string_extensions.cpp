/*
 * Joins texts and takes the file name out of an absolute address. The address is cut down in
 * steps, from scheme to query to host, and only the path that remains is unescaped and split.
 */
#include "foundation/format/string_extensions.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/log.h"

namespace Kestrix::StringExtensions {
namespace {

// The cast to unsigned char matters, as the character tests are undefined for negative values.
bool IsScheme(std::string_view text) {
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) && std::ranges::all_of(text, allowed);
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both hex digits must be present and valid; otherwise the percent sign is copied as it
        // is, as in "%2" or "%zz".
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

}  // namespace

std::string Attach(std::string_view source, std::string_view add, std::string_view delimeter) {
    std::string text(source);
    if (!source.empty() && !add.empty()) text += delimeter;
    return text += add;
}

std::string GetFileNameFromUrl(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || !IsScheme(url.substr(0, colon))) {
        Log::Error("StringExtensions.GetFileNameFromUrl({0}) is failed!", url);
        return {};
    }
    std::string_view path = url.substr(colon + 1);
    // Cut before unescaping, so an escaped question mark stays part of the name.
    path = path.substr(0, path.find_first_of("?#"));
    // Removes the host, and all that is left if no slash follows, so a host is never taken for a
    // file name.
    if (path.starts_with("//")) path.remove_prefix(std::min(path.find('/', 2), path.size()));
    // Unescaped first, so that an escaped slash cannot smuggle a folder into the name.
    const std::string plain = Unescape(path);
    return plain.substr(plain.rfind('/') + 1);
}

}  // namespace Kestrix::StringExtensions
