#pragma once

#include <map>
#include <optional>

#include "services/cloud/cloud_variable.h"

/// The cloud save as a file: a line with the SHA-256 of the rest, then JSON.
struct CloudBackup {
    struct Entry {
        CloudVariable::Value value;
        std::int64_t writeTime = 0;
    };

    /// Nothing if the text is damaged in any way.
    static std::optional<CloudBackup> Decode(std::string_view text);
    std::string Encode() const;

    /// The install that wrote it.
    std::string writer;
    /// Differs with every save.
    std::string revision;
    std::map<std::string, Entry> entries;
};
