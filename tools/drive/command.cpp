/*
 * Keeps the commands by name and splits a line into words.
 */
#include "drive/command.h"

#include <iomanip>
#include <sstream>

namespace {

// Built at first use, so that commands defined in other files can register during static
// initialisation in whatever order.
std::map<std::string_view, Command::Action>& Commands() {
    static std::map<std::string_view, Command::Action> commands;
    return commands;
}

}  // namespace

Words::Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // A # starts a comment only where a word would begin.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words_.push_back(word);
}

Command::Command(std::string_view name, Action action) {
    Commands()[name] = action;
}

Command::Action Command::Find(std::string_view name) {
    const auto found = Commands().find(name);
    if (found == Commands().end()) Fail("unknown command \"{}\"", name);
    return found->second;
}
