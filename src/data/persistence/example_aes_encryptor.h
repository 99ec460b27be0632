#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/crypto/crypto.h"

class Label;

namespace Kestrix {

/// A developer's panel (the template Samples/ExampleAesEncryptor) that shows what the cipher makes of a sentence, with
/// a fresh vector each time or with one that stays.
class ExampleAesEncryptor : public Component {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override { OnGenerateVector(); }

    void OnToggleMode();
    void OnGenerateVector();
    void OnEncrypt();
    void OnDecrypt();

    std::string sentence;
    std::string encrypted;
    std::string decrypted;

private:
    void Show() const;

    Ref<Label> display_;
    bool randomMode_ = true;
    Crypto::Bytes vector_;
};

}  // namespace Kestrix
