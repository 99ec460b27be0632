#include <algorithm>
#include <cstdlib>

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "foundation/csv/csv_data.h"

// The fuzzer links no engine, and so has no shutdown.
void AtShutdown(void (*)()) {}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kMostRead = 6;  // Lines and columns; reading more finds nothing new and slows the search.
    const Log::Capture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Kestrix::CSVData table;
    if (!table.ParseCSV(text)) return 0;
    if (table.GetLineCount() != std::ranges::count(text, '\n')) std::abort();

    const int width = Kestrix::CSVGrid(text).Width();
    for (int line = 0; line <= std::min(table.GetLineCount(), kMostRead); ++line) {
        for (int column = 0; column < std::min(width, kMostRead); ++column) {
            table.GetInt(line, column);
            table.GetLong(line, column, 0, true);
            table.GetFloat(line, column);
            table.GetDouble(line, column, 0, true);
            table.GetBool(line, table.GetString(0, column).value_or(""));
        }
    }
    return 0;
}
