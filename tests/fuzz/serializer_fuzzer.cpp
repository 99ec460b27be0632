#include <cstdlib>
#include <string>

#include "foundation/sample_records.h"
#include "foundation/serialization/file_io.h"

namespace {

/// Whatever is accepted must also survive being saved and loaded again.
template <class T>
void TryAs(std::span<const std::uint8_t> stream) {
    const Kestrix::BinaryFormatter formatter = Sample::Formatter();
    std::optional<T> value;
    try {
        value = formatter.Deserialize<T>(stream);
    } catch (const Kestrix::SerializationError&) {
        return;
    }
    const std::vector<std::uint8_t> written = formatter.Serialize(value);
    if (formatter.Serialize(formatter.Deserialize<T>(written)) != written) std::abort();
}

}  // namespace

/// Random bytes would hardly get past the header, so the corpus, which is the last argument, gets real streams.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string corpus = (*argv)[*argc - 1];
    Kestrix::FileIo::WriteBytes(corpus + "/record", Sample::Formatter().Serialize(Sample::FullRecord()));
    Kestrix::FileIo::WriteBytes(corpus + "/text", Sample::Formatter().Serialize(std::string("CHA_1_1")));
    Kestrix::FileIo::WriteBytes(corpus + "/number", Sample::Formatter().Serialize(42));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TryAs<Sample::Record>({data, size});
    TryAs<std::string>({data, size});
    TryAs<int>({data, size});
    return 0;
}
