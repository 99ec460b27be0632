#pragma once

#include "engine/scene/component.h"

namespace Kestrix {

/// Carries two texts for whoever reads the template, and does nothing.
class mrSc : public Component {
public:
    void Describe(Schema& schema) override;

    std::string mName;
    std::string mSC_Folder = "_sc";
};

}  // namespace Kestrix
