/*
 * Wraps the derived class's actions in the checks and notices that every kind of device shares.
 */
#include "services/device/device.h"

#include "services/http/http_client.h"
#include "services/overlays/overlays.h"

bool Device::OpenUrl(const std::string& address) {
    // The check runs first, so OpenBrowser never gets another scheme. Success shows no notice.
    const bool opened = IsWebAddress(address) && OpenBrowser(address);
    if (!opened) Overlays::ShowNotice(address.empty() ? "There is no page to open yet" : "That page can't be opened");
    return opened;
}

bool Device::Share(const std::string& text) {
    const bool copied = CopyToClipboard(text);
    Overlays::ShowNotice(copied ? "Copied to the clipboard" : "The clipboard can't be reached");
    return copied;
}

std::string_view Device::ApplicationVersion() {
    return PLONKFIELD_VERSION;
}
