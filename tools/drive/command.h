#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"

using Json = nlohmann::json;

/// Ends a command with `{"ok":false,"error":…}`.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// The words after a command's name. Double quotes keep spaces inside a word.
class Words {
public:
    explicit Words(std::string_view line);

    size_t Count() const { return words_.size(); }
    template <class T = std::string>
    T Next() {
        T value{};
        if (words_.empty()) Fail("an argument is missing");
        if (!Parse(words_.front(), value)) Fail("\"{}\" is not of the right form", words_.front());
        words_.erase(words_.begin());
        return value;
    }
    template <class T>
    T NextOr(T otherwise) {
        return words_.empty() ? otherwise : Next<T>();
    }
    Vec2 NextPoint() { return Vec2{Next<float>(), Next<float>()}; }

private:
    std::vector<std::string> words_;
};

/// One of the driver's commands; defining it makes it known. What it puts into `answer` is printed.
class Command {
public:
    using Action = void (*)(Driver& driver, Words& words, Json& answer);

    Command(std::string_view name, Action action);
    static Action Find(std::string_view name);
};
