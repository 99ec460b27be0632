#pragma once

#include <string>
#include <string_view>

namespace Kestrix::StringExtensions {

/// Joins two texts, with the delimiter only if both have something in them.
std::string Attach(std::string_view source, std::string_view add, std::string_view delimeter);

/// The last segment of an absolute address's path, unescaped. Anything else is logged and gives the empty text.
std::string GetFileNameFromUrl(std::string_view url);

}  // namespace Kestrix::StringExtensions
