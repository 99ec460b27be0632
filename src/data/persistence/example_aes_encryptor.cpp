/*
 * Runs a sentence through the cipher on request and redraws one label after each action, with a
 * mode flag that picks the matching pair of calls for encrypting and decrypting.
 */
#include "data/persistence/example_aes_encryptor.h"

#include <fmt/format.h>

#include "data/persistence/aes_encryptor.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"

REGISTER_COMPONENT_AS(Kestrix::ExampleAesEncryptor, "ExampleAesEncryptor");

namespace Kestrix {

void ExampleAesEncryptor::Describe(Schema& schema) {
    DESCRIBE_FIELDS(sentence, display_);
    DESCRIBE_METHOD(OnToggleMode);
    DESCRIBE_METHOD(OnGenerateVector);
    DESCRIBE_METHOD(OnEncrypt);
    DESCRIBE_METHOD(OnDecrypt);
}

void ExampleAesEncryptor::OnToggleMode() {
    randomMode_ = !randomMode_;
    // Text encrypted in one mode would go to the other mode's decryption call, so both results are
    // dropped with the switch.
    encrypted.clear();
    decrypted.clear();
    Show();
}

void ExampleAesEncryptor::OnGenerateVector() {
    vector_ = AesEncryptor::GenerateIV();
    Show();
}

void ExampleAesEncryptor::OnEncrypt() {
    encrypted = randomMode_ ? AesEncryptor::Encrypt(sentence) : AesEncryptor::EncryptIV(sentence, vector_);
    Show();
}

void ExampleAesEncryptor::OnDecrypt() {
    // A text that fails to decrypt shows as empty. In the fixed mode the current vector is used,
    // even if the text was encrypted before that vector was generated.
    decrypted = (randomMode_ ? AesEncryptor::DecryptString(encrypted) : AesEncryptor::DecryptIV(encrypted, vector_))
                    .value_or("");
    Show();
}

void ExampleAesEncryptor::Show() const {
    const std::string mode = randomMode_ ? "Random Mode" : fmt::format("Vector: {:02X}", fmt::join(vector_, "-"));
    display_->SetText(fmt::format("{}\nInput: {}\nEncrypted: {}\nDecrypted: {}", mode, sentence, encrypted, decrypted));
}

}  // namespace Kestrix
