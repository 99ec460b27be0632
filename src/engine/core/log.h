#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

/// The developer log, on standard error. An error means that something is missing or broken: the game plays on,
/// but tests and the driver fail on it. Any thread may write.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Lines below this level are not printed. It starts at Warning, or at Info when PLONKFIELD_VERBOSE is set.
void SetThreshold(Level level);

/// The distinct errors written since the last `ClearErrors`; a repeated one is printed and listed only once.
std::vector<std::string> Errors();
void ClearErrors();

/// Takes every line written while it lives, in place of the log: errors that it takes are not counted.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    bool Contains(std::string_view text) const;

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    Capture* outer_;
};

}  // namespace Log
