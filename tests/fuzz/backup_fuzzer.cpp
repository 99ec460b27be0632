#include <cstdlib>
#include <fstream>
#include <string>

#include "services/cloud/cloud_backup.h"
#include "services/crypto/crypto.h"

namespace {

/// Fails if a backup that was accepted reads differently once written again.
void TryAsBackup(std::string_view text) {
    const std::optional<CloudBackup> backup = CloudBackup::Decode(text);
    if (!backup) return;
    const std::string written = backup->Encode();
    const std::optional<CloudBackup> again = CloudBackup::Decode(written);
    if (!again || again->Encode() != written) std::abort();
}

}  // namespace

/// A backup with a value of every type starts the corpus, which is the last argument. The hash line must be right for
/// anything past it to be read, so the fuzzer also gets the body alone, to which it adds the hash itself.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string corpus = (*argv)[*argc - 1];
    CloudBackup backup{"install", "revision"};
    backup.entries = {{"TotalGold", {std::int32_t{777}, 1}},
                      {"Played", {std::int64_t{1} << 40, 2}},
                      {"Volume", {0.5f, 3}},
                      {"Ratio", {0.25, 4}},
                      {"Seen", {true, 5}},
                      {"StageRecord", {std::string("AAEAAAD/////"), 6}}};
    const std::string text = backup.Encode();
    std::ofstream(corpus + "/backup", std::ios::binary) << text.substr(text.find('\n') + 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    TryAsBackup(body);
    TryAsBackup(Crypto::Sha256(Crypto::BytesOf(body)) + '\n' + std::string(body));
    return 0;
}
