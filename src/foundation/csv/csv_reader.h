#pragma once

#include "engine/scene/component.h"
#include "foundation/csv/csv_grid.h"

namespace Kestrix {

/// Splits comma-separated text. Placed in a scene, it prints the table `csvFile` to the log, to show how it is read.
class CSVReader : public Component {
public:
    /// Indexed by line and then by column; every line is as wide as the widest.
    using LineFirstGrid = std::vector<std::vector<std::optional<std::string>>>;

    static std::vector<std::string> SplitCsvLine(std::string_view line) { return CSVGrid::SplitLine(line); }
    static CSVGrid SplitCsvGrid(std::string_view csvText) { return CSVGrid(csvText); }
    static LineFirstGrid SplitCsvGrid2(std::string_view csvText);
    /// Leaves out the last line and column, which CR LF line ends make empty.
    static void DebugOutputGrid(const CSVGrid& grid);

    void Describe(Schema& schema) override;
    void OnStart() override;

    std::string csvFile;  ///< A path in the content.
};

}  // namespace Kestrix
