#pragma once

#include <map>
#include <optional>

#include "services/cloud/cloud_variable.h"

/// The cloud save as a file: a line with the SHA-256 of the rest, then JSON.
struct CloudBackup {
    struct Entry {
        /// Nothing if the backup holds a value that its type can't hold, such as a fraction or 2^32 for an int.
        std::optional<CloudVariable::Value> value;
        std::int64_t writeTime = 0;
    };

    /// Nothing if the file as a whole is damaged: its hash, its layout, or a type that no value has.
    static std::optional<CloudBackup> Decode(std::string_view text);
    std::string Encode() const;

    /// The install that wrote it.
    std::string writer;
    /// Differs with every save.
    std::string revision;
    std::map<std::string, Entry> entries;
};
