/*
 * Turns comma-separated text into rows of cells. The constructor cuts the text at line feeds, has
 * SplitLine take each piece apart, then reduces the doubled quotes in every cell and widens the
 * grid to the longest row. Rows keep their own lengths, so At has to tell a missing cell from a
 * place outside the grid.
 */
#include "foundation/csv/csv_grid.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Kestrix {
namespace {

constexpr std::string_view kCellEnds = ",\r\n";
constexpr std::size_t kNone = std::string_view::npos;

/// Where the quoted cell that starts the text closes, or `kNone` if none does. A quoted cell is never empty, and one
/// that is left open closes at the first quote of its last pair.
std::size_t FindClosingQuote(std::string_view text) {
    if (!text.starts_with('"')) return kNone;
    std::size_t closing = kNone;
    // In "a""b",c the quote at 2 is followed by another, so the search resumes at 4 and stops at
    // 5, which a comma follows.
    for (std::size_t quote = text.find('"', 1); quote != kNone; quote = text.find('"', quote + 2)) {
        if (quote > 1) closing = quote;
        if (!text.substr(quote + 1).starts_with('"')) break;
    }
    return closing;
}

std::string CollapseQuotes(std::string_view cell) {
    std::string text;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        text += cell[i];
        if (cell.substr(i).starts_with("\"\"")) ++i;
    }
    return text;
}

}  // namespace

CSVGrid::CSVGrid(std::string_view text) {
    // The <= yields a last, empty line after a closing line feed: "a\n" has two lines, and an
    // empty text has one.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::vector<std::string>& cells = lines_.emplace_back(SplitLine(text.substr(start, end - start)));
        for (std::string& cell : cells) cell = CollapseQuotes(cell);
        width_ = std::max(width_, static_cast<int>(cells.size()));
        start = end + 1;
    }
}

std::vector<std::string> CSVGrid::SplitLine(std::string_view line) {
    std::vector<std::string> cells;
    while (!line.empty()) {
        if (kCellEnds.find(line.front()) != kNone) {
            cells.emplace_back();
            line.remove_prefix(1);
            continue;
        }
        if (const std::size_t closing = FindClosingQuote(line); closing != kNone) {
            cells.emplace_back(line.substr(1, closing - 1));
            line.remove_prefix(closing + 1);
        } else {
            line.remove_prefix(cells.emplace_back(line.substr(0, line.find_first_of(kCellEnds))).size());
        }
        // This comma belongs to the cell just read, so a,,b gives three cells but "a," gives only
        // one.
        if (line.starts_with(',')) line.remove_prefix(1);
    }
    return cells;
}

std::optional<std::string_view> CSVGrid::At(int column, int line) const {
    if (column < 0 || column >= width_ || line < 0 || line >= Height()) {
        throw std::out_of_range(fmt::format("column {}, line {} is outside the table", column, line));
    }
    if (column >= std::ssize(lines_[line])) return std::nullopt;
    return lines_[line][column];
}

}  // namespace Kestrix
