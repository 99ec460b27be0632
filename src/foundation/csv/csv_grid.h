#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrix {

/// The cells of a comma-separated text, as wide as its widest line. The text is cut at line feeds first, so no cell
/// holds one; a closing carriage return makes one more empty cell. Cells are not trimmed.
class CSVGrid {
public:
    CSVGrid() = default;
    explicit CSVGrid(std::string_view text);

    /// The cells of one line without their enclosing quotes; quotes inside are still doubled.
    static std::vector<std::string> SplitLine(std::string_view line);

    int Width() const { return width_; }
    int Height() const { return static_cast<int>(lines_.size()); }

    /// Empty where the line is shorter than the grid. Throws `std::out_of_range` outside the grid.
    std::optional<std::string_view> At(int column, int line) const;

private:
    std::vector<std::vector<std::string>> lines_;
    int width_ = 0;
};

}  // namespace Kestrix
