#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Kestrix {

/// A developer's panel (the template Samples/ExampleEncryptPref) that stores and reads an encrypted text preference,
/// and logs what it did.
class ExampleEncryptPref : public Component {
public:
    void Describe(Schema& schema) override;

    void OnSave();
    void OnLoad();

    std::string key = "LASTWORD";
    std::string value;
    std::string keyToLoad = key;
};

}  // namespace Kestrix
