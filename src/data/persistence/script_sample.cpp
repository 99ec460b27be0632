/*
 * Encrypts a fixed text at start, decrypts the result and logs both, with an empty text standing
 * for a failed decryption.
 */
#include "data/persistence/script_sample.h"

#include "data/persistence/aes_encryptor.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(ScriptSample);

void ScriptSample::OnStart() {
    const std::string encrypted = Kestrix::AesEncryptor::Encrypt(std::string_view("I love you... "));
    Log::Info("encText = {}", encrypted);
    Log::Info("decText = {}", Kestrix::AesEncryptor::DecryptString(encrypted).value_or(""));
}
