/*
 * Reads and writes whole files as raw bytes and lists folders, turning failed reads and writes
 * into exceptions that name the file.
 */
#include "bake/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("can't read " + file.string());
    std::ostringstream bytes;
    // An empty file only sets the string stream's fail flag; the answer is still an empty string.
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may fail to reach the disk only now, so the check comes after closing.
    out.close();
    if (!out) throw std::runtime_error("can't write " + file.string());
}

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directories are walked in no fixed order; sorting keeps bakes repeatable.
    std::ranges::sort(files);
    return files;
}
