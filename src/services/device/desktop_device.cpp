/*
 * Answers Device's questions from SDL and from the kernel's list of network interfaces. Both
 * queries look afresh at each call and keep no state, and the two actions turn SDL's 0 for success
 * into the true that Device's public methods report on.
 */
#include "services/device/desktop_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <map>
#include <memory>

SystemLanguage DesktopDevice::Language() const {
    using enum SystemLanguage;
    static const std::map<std::string_view, SystemLanguage> kLanguages = {
        {"en", English}, {"fr", French},     {"de", German},  {"id", Indonesian},       {"ja", Japanese},
        {"ko", Korean},  {"pt", Portuguese}, {"es", Spanish}, {"zh", ChineseSimplified}};

    // The list is one block that a single SDL_free releases. Just its first entry, the player's
    // first choice, is looked up.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    const auto found = kLanguages.find(locale && locale->language ? locale->language : "");
    if (found == kLanguages.end()) return Unknown;
    const std::string_view country = locale->country ? locale->country : "";
    // Script follows from the country: zh with TW is Traditional, zh with CN stays Simplified.
    if (found->second == ChineseSimplified && (country == "TW" || country == "HK" || country == "MO")) {
        return ChineseTraditional;
    }
    return found->second;
}

Reachability DesktopDevice::NetworkReachability() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::NotReachable;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        // Of the two flags IFF_RUNNING alone must be set, so a running loopback link is skipped
        // too.
        if ((family != AF_INET && family != AF_INET6) ||
            (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) {
            continue;
        }
        // The kernel's names for mobile broadband start with "ww".
        const bool mobile = std::string_view(link->ifa_name).starts_with("ww");
        // Relies on the order of the enum's numbers: wwan0 gives 1 and wlan0 gives 2, so both
        // together give LocalNetwork.
        best = std::max(best, mobile ? Reachability::CarrierNetwork : Reachability::LocalNetwork);
    }
    return best;
}

bool DesktopDevice::OpenBrowser(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

bool DesktopDevice::CopyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}
