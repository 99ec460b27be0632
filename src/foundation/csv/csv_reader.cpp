/*
 * Shows how a table is read: on start the component loads its text, parses it into a grid, and
 * logs the size and then the cells. It also offers the grid as nested lists of lines.
 */
#include "foundation/csv/csv_reader.h"

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT_AS(Kestrix::CSVReader, "CSVReader");

namespace Kestrix {

CSVReader::LineFirstGrid CSVReader::SplitCsvGrid2(std::string_view csvText) {
    const CSVGrid grid(csvText);
    LineFirstGrid lines(grid.Height());
    for (int line = 0; line < grid.Height(); ++line) {
        // Cells that the line lacks stay empty optionals; the others are copied, so the result
        // outlives the grid.
        for (int column = 0; column < grid.Width(); ++column) lines[line].emplace_back(grid.At(column, line));
    }
    return lines;
}

void CSVReader::DebugOutputGrid(const CSVGrid& grid) {
    std::string text;
    for (int line = 0; line < grid.Height() - 1; ++line) {
        for (int column = 0; column < grid.Width() - 1; ++column) {
            text.append(grid.At(column, line).value_or("")).append("|");
        }
        text += '\n';
    }
    Log::Info("{}", text);
}

void CSVReader::Describe(Schema& schema) {
    DESCRIBE_FIELDS(csvFile);
}

void CSVReader::OnStart() {
    const std::optional<std::string> text = Content::Read(csvFile);
    if (!text) return Log::Error("{}: there is no table \"{}\"", Name(), csvFile);
    const CSVGrid grid = SplitCsvGrid(*text);
    // This size counts the last line and column, which the printed cells leave out.
    Log::Info("size = {},{}", grid.Width(), grid.Height());
    DebugOutputGrid(grid);
}

}  // namespace Kestrix
