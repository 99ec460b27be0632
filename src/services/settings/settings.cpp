/*
 * Reads the settings from XML into a map by name: the shipped file first, then, if there is one,
 * the overrides file, whose elements replace the shipped ones of the same name. Faults found while
 * reading throw a StartupError, while a later lookup of an unknown name only logs an error and
 * gives an empty value.
 */
#include "services/settings/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/log.h"
#include "services/startup_error.h"
#include "services/storage/files.h"

Settings::Settings(const std::filesystem::path& shipped, const std::filesystem::path& overrides) {
    Read(shipped, true);
    std::error_code error;
    if (std::filesystem::exists(overrides, error)) Read(overrides, false);
}

void Settings::Read(const std::filesystem::path& file, bool mayAddNames) {
    // Settings are only read, and may well be kept elsewhere behind a link, which the game's own files never are.
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(file, error);
    // Files::Read refuses a link, hence the resolved path. If resolving fails, the given path is
    // tried, and its failure is reported below.
    const auto text = Files::Read(error ? file : real);
    if (!text) throw StartupError(fmt::format("{}: can't be read", file.string()));
    const auto fault = [&](std::ptrdiff_t offset, std::string_view what) {
        const auto end = text->begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(*text));
        return StartupError(fmt::format("{}:{}: {}", file.string(), 1 + std::count(text->begin(), end, '\n'), what));
    };

    pugi::xml_document document;
    const auto parsed = document.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!parsed) throw fault(parsed.offset, parsed.description());
    const pugi::xml_node root = document.child("Settings");
    if (!root) throw fault(document.first_child().offset_debug(), "the root element must be <Settings>");

    for (const pugi::xml_node element : root.children()) {
        if (element.type() != pugi::node_element) throw fault(element.offset_debug(), "text outside any setting");
        if (!mayAddNames && !settings_.contains(element.name())) {
            throw fault(element.offset_debug(), fmt::format("there is no setting <{}>", element.name()));
        }
        Setting setting{element.child_value()};
        for (const pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            Row& row = setting.rows.emplace_back();
            for (const pugi::xml_attribute attribute : child.attributes()) row[attribute.name()] = attribute.value();
        }
        // Replaces the whole setting: a list of three rows overridden by one with a single row
        // keeps just that row.
        settings_[element.name()] = std::move(setting);
    }
}

const Settings::Setting& Settings::Find(std::string_view name) const {
    // Static, so that the references which Text and List return into it stay valid.
    static const Setting kMissing;
    if (const auto found = settings_.find(name); found != settings_.end()) return found->second;
    Log::Error("settings.xml has no setting <{}>", name);
    return kMissing;
}

const std::string& Settings::Text(std::string_view name) const {
    return Find(name).text;
}

const std::vector<Settings::Row>& Settings::List(std::string_view name) const {
    return Find(name).rows;
}

// Changes the text alone; unlike an element in the overrides file, it leaves a list's rows as they
// were.
void Settings::Override(std::string_view name, std::string text) {
    const auto found = settings_.find(name);
    if (found == settings_.end()) throw StartupError(fmt::format("there is no setting <{}>", name));
    found->second.text = std::move(text);
}
