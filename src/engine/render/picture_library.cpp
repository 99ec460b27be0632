/*
 * Reads the index of pictures once, on construction, and unpacks pixels from their files at each
 * `Load`. The map is filled only then, so pointers from `Find` stay good as long as the library.
 */
#include "engine/render/picture_library.h"

#include <zstd.h>

#include <fstream>
#include <iomanip>

#include "engine/core/content.h"
#include "engine/core/log.h"

PictureLibrary::PictureLibrary() {
    std::ifstream index(Content::Locate("art/index.txt").value_or(""));
    if (!index) Log::Error("Can't read art/index.txt, the list of all pictures");
    // Reading ends at the first entry that doesn't parse. Ids count entries from 0; of two with
    // one name the first is kept, but the second still uses up an id.
    for (Picture p; index >> std::quoted(p.name) >> std::quoted(p.file) >> p.offset >> p.length >> p.columns >>
                    p.rows >> p.box.x >> p.box.y >> p.box.width >> p.box.height >> p.border.left >> p.border.top >>
                    p.border.right >> p.border.bottom >> p.boxed >> p.opaque;
         ++p.id) {
        pictures_.emplace(p.name, p);
    }
}

const Picture* PictureLibrary::Find(std::string_view name) const {
    const auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : &found->second;
}

Bitmap PictureLibrary::Load(const Picture& picture) const {
    std::vector<char> packed(picture.length);
    std::ifstream file(Content::Locate(picture.file).value_or(""), std::ios::binary);
    file.seekg(static_cast<std::streamoff>(picture.offset)).read(packed.data(), std::ssize(packed));

    // Starting from a `size_t` keeps the product from overflowing an int.
    Bitmap bitmap{picture.columns, picture.rows, std::vector<uint8_t>(size_t{4} * picture.columns * picture.rows)};
    std::vector<uint8_t>& bytes = bitmap.bytes;
    // A short read sets the stream's fail state, and zstd's error codes never equal the expected
    // size, so one test catches both.
    if (!file || ZSTD_decompress(bytes.data(), bytes.size(), packed.data(), packed.size()) != bytes.size()) {
        Log::Error("Can't read the picture \"{}\" from {}", picture.name, picture.file);
        std::ranges::fill(bytes, 0);
    }
    return bitmap;
}
