#include "foundation/serialization/serializer.h"

#include "engine/core/log.h"

namespace Kestrix::Serializer::Report {

void BadStream(const std::exception& error, std::size_t size) {
    Log::Error("DeSerialize Error!! \n{0} \nStream = {1} bytes", error.what(), size);
}

void BadFile(const std::exception& error, const std::string& path) {
    Log::Error("DeSerialize Error!! \n{0} \nfile path = {1}", error.what(), path);
}

void MissingBuffer() {
    Log::Error("DeSerialize Error!! \n{0} \nbyte[] = {1}", "there is no buffer", "null");
}

}  // namespace Kestrix::Serializer::Report
