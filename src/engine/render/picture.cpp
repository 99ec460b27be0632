/*
 * Looks pictures up by name in the library that `Graphics` holds. An unknown name is a logged
 * error in `Find` and a quiet false in `Exists`; without its square, `White` throws.
 */
#include "engine/render/picture.h"

#include "engine/core/log.h"
#include "engine/render/graphics.h"

const Picture* Picture::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    const Picture* picture = Graphics::Get().Pictures().Find(name);
    if (!picture) Log::Error("There is no picture \"{}\"", name);
    return picture;
}

bool Picture::Exists(std::string_view name) {
    return Graphics::Get().Pictures().Find(name) != nullptr;
}

const Picture& Picture::White() {
    const Picture* white = Find("shapes/square");
    if (!white) throw std::runtime_error("the baked pictures are missing");
    return *white;
}
