#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

/// Whole files in and out. Every failure throws `std::runtime_error`.
namespace Kestrix::FileIo {

std::vector<std::uint8_t> ReadBytes(std::istream& stream);
std::vector<std::uint8_t> ReadBytes(const std::string& path);
/// UTF-8, without the byte-order mark that some editors put in front.
std::string ReadText(const std::string& path);

void WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes);
void WriteText(const std::string& path, std::string_view text);

}  // namespace Kestrix::FileIo
