/*
 * Gives each tracked object a slot, reused after its death, and builds the readable names for
 * errors.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

Tracked::Tracked() {
    if (freeSlots_.empty()) {
        slot_ = static_cast<uint32_t>(generations_.size());
        generations_.push_back(1);
    } else {
        slot_ = freeSlots_.back();
        freeSlots_.pop_back();
    }
}

Tracked::~Tracked() {
    // A `Ref` made at generation 1 no longer matches 2, even once the slot serves another object.
    ++generations_[slot_];
    freeSlots_.push_back(slot_);
}

std::string NameOf(const std::type_info& type) {
    // The demangled name is malloc's, hence `free`; on failure it is null and the raw name serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = NameOf(pointerType);
    // Drops the pointer's `*`.
    name.pop_back();
    throw std::runtime_error("used an empty Ref<" + name + ">");
}
