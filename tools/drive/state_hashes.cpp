/*
 * Boils the running game down to six separate hashes, so that two runs can be compared and a
 * departure traced to bodies, zombies, balls, health, score or random state. Now feeds each part
 * into its own Hash, in the order the scene and the managers list their objects, so a changed
 * order changes the hash too.
 */
#include "drive/state_hashes.h"

#include <bit>

#include "data/state/client_data_settings.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/baseball_manager.h"
#include "stagerun/player_manager.h"
#include "waves/monster_manager.h"
#include "zombies/zombie_controller.h"

namespace {

/// FNV-1a, 64 bits wide, folded to 32 when it is read.
class Hash {
public:
    Hash& Add(uint64_t value) {
        for (int byte = 0; byte < 8; ++byte, value >>= 8) state_ = (state_ ^ (value & 0xff)) * 0x100000001b3;
        return *this;
    }
    /// Exactly, bit for bit: any difference at all is a departure.
    Hash& Add(float value) { return Add(uint64_t{std::bit_cast<uint32_t>(value)}); }
    Hash& Add(Vec2 value) { return Add(value.x).Add(value.y); }
    Hash& Add(std::string_view text) {
        // Through unsigned char, so that a letter above 127 isn't sign-extended where char is
        // signed.
        for (const char letter : text) Add(uint64_t{static_cast<unsigned char>(letter)});
        // The length closes the text, so "ab" then "c" hashes differently from "a" then "bc".
        return Add(uint64_t{text.size()});
    }
    uint32_t Read() const { return static_cast<uint32_t>(state_ ^ (state_ >> 32)); }

private:
    uint64_t state_ = 0xcbf29ce484222325;
};

}  // namespace

StateHashes StateHashes::Now() {
    Hash bodies, zombies, balls, health, score, random;
    for (const Ref<Body>& body : Scene::Get().FindComponents<Body>()) {
        // Debris is left out, so runs that differ only there still match.
        if (body->BodyTag() == "debris") continue;
        bodies.Add(body->Position()).Add(body->Angle()).Add(body->Velocity()).Add(body->AngularVelocity());
    }
    // Without a manager the hash keeps its starting value, which is equal in every run.
    if (MonsterManager::instance) {
        for (const auto& zombie : MonsterManager::instance->MonsterList()) {
            zombies.Add(uint64_t(zombie->CurrentMonsterData.MonsterID))
                .Add(Vec2(zombie->Position()))
                .Add(zombie->ZombieHealth())
                .Add(uint64_t{zombie->DestroyEvent()});
        }
    }
    if (BaseballManager::instance) {
        for (const auto& ball : BaseballManager::instance->ActiveBaseballList()) {
            const Vec2 speed = ball->DropBaseball() ? ball->ballVelocity() : ball->BaseballBody()->Velocity();
            balls.Add(ball->BaseballTypeName).Add(Vec2(ball->Position())).Add(speed);
        }
    }
    if (PlayerManager::instance) health.Add(PlayerManager::instance->GetPlayerHealth());
    if (ClientDataSettings::instance) score.Add(uint64_t(ClientDataSettings::instance->ResultScore));
    random.Add(Random::State());
    return {{bodies.Read(), zombies.Read(), balls.Read(), health.Read(), score.Read(), random.Read()}};
}

std::string StateHashes::Text() const {
    // The format applies to each hash in turn: 0x1f is written as 0000001f.
    return fmt::format("{:08x}", fmt::join(hashes, " "));
}
