/*
 * Turns a listener's owner and method into short texts for log lines.
 */
#include "foundation/events/listeners.h"

#include <fmt/format.h>

namespace Kestrix {

std::string TargetText(const Tracked* owner, bool expired, const DelegateIdentity& identity) {
    if (owner) return NameOf(typeid(*owner));
    // Tested before the address, so that a destroyed owner is reported as such.
    if (expired) return "destroyed";
    return identity.target ? fmt::format("{}", identity.target) : "null";
}

std::string MethodText(const DelegateIdentity& identity) {
    return fmt::format("{:#x}", identity.method[0]);
}

}  // namespace Kestrix
