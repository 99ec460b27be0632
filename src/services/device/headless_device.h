#pragma once

#include <vector>

#include "services/device/device.h"

/// The machine of tests and the driver: the same everywhere, and it only notes what it is asked to do.
class HeadlessDevice : public Device {
public:
    SystemLanguage Language() const override { return language; }
    Reachability NetworkReachability() const override { return reachability; }

    SystemLanguage language = SystemLanguage::English;
    Reachability reachability = Reachability::LocalNetwork;
    std::vector<std::string> openedAddresses;
    std::string clipboard;

protected:
    bool OpenBrowser(const std::string& address) override {
        openedAddresses.push_back(address);
        return true;
    }

    bool CopyToClipboard(const std::string& text) override {
        clipboard = text;
        return true;
    }
};
