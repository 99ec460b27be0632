#pragma once

#include "services/device/device.h"

/// The real machine, as SDL and the kernel describe it.
class DesktopDevice : public Device {
public:
    SystemLanguage Language() const override;
    Reachability NetworkReachability() const override;

protected:
    bool OpenBrowser(const std::string& address) override;
    bool CopyToClipboard(const std::string& text) override;
};
