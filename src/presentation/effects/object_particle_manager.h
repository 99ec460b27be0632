#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "presentation/effects/text_type.h"
#include "stagerun/main_root.h"

class ObjectParticle;

/// Owns the loose pieces of a stage: heads, limbs, helmets, brains, coins, item pick-ups and floating numbers. Each
/// kind has a fixed ring, filled once; a spawn takes the next piece whether or not it is still in use. Pieces age
/// with the physics step, not during a pause, and the return to the lobby puts them all away.
///
/// A debris name is the name of a file in `templates/Debris/Head`, `Body`, `Helmet` or `HelmetPolygon`. Pass `{}` for
/// no contact: the piece then starts midway between the two shapes' facing edges. All are safe in contact handlers.
class ObjectParticleManager : public Singleton<ObjectParticleManager> {
public:
    enum class HelmetShapeType { Circle, Brain, Polygon };
    enum class Kind { Head, Body, Helmet, HelmetPolygon, Brain, Coin, Item, Text };

    ObjectParticleManager();

    void OnPhysicsStep() override;
    void OnAfterFrame() override;

    void InitObjectParticleSetting();

    /// With the sound of a falling head, and the "headshot" effect at depth `zOffset`.
    void CheckHeadParticleGeneratingContacts(Fixture fA, Fixture fB, const Contact& contact,
                                             std::string_view particleName, float zOffset);

    /// With the sound of a torn arm. `rotation` is in radians. The look "Skate" starts at `vModify`; the others take
    /// only their depth from it.
    void CheckBodyParticleGeneratingContacts(Fixture fA, Fixture fB, const Contact& contact,
                                             std::string_view particleName, float rotation, Vec3 vModify);
    /// Silently, and at rest at the origin of the fixture's body.
    void CheckBodyParticleGeneratingContacts(Fixture fA, std::string_view particleName, float rotation, Vec3 vModify);

    void CheckHelmetParticleGeneratingContacts(Fixture fA, Fixture fB, const Contact& contact,
                                               std::string_view particleName, HelmetShapeType shapeType);
    void CheckHelmetParticleGeneratingContacts(Fixture fA, Vec2 positionB, std::string_view particleName,
                                               HelmetShapeType shapeType);
    void CheckHelmetParticleGeneratingContacts(Fixture fA, Vec2 positionB, Vec2 velocity, std::string_view particleName,
                                               HelmetShapeType shapeType);

    /// Only a show: whoever spawns a coin credits the gold.
    void SpawnCoinObjectParticle(Vec3 position);
    /// `type` is 0 for the time bonus, 1 for a normal treasure box and 2 for an epic one.
    void SpawnItemObjectParticle(Vec3 position, int type);
    /// `isObject` makes a damage number white, as for blocks.
    void SpawnTextObjectParticle(Vec3 position, int value, TextType type, bool isObject);

    /// The pieces of a kind whose life is running, oldest first.
    const std::vector<Ref<ObjectParticle>>& ActivePieces(Kind kind) const;

private:
    struct Pool {
        const char* templatePath;
        size_t size;
        std::vector<Ref<ObjectParticle>> pieces = {};
        size_t next = 0;
        std::vector<Ref<ObjectParticle>> active = {};
    };
    /// Where two shapes meet, and the sum of their velocities there.
    struct Impact {
        Vec2 point;
        Vec2 velocity;
    };

    static std::optional<Impact> ImpactOf(Fixture fA, Fixture fB, const Contact& contact);
    void OnSceneEventChanged(MainRoot::SceneEventChangeReason reason);
    void Fill(Pool& pool);
    template <class Piece>
    Ref<Piece> Take(Kind kind, float lifeSeconds);
    /// Shows the next piece of a rigid kind at depth `z`, and answers the body to move.
    Ref<Body> TakeDebris(Kind kind, std::string_view particleName, float z);
    void Tumble(Kind kind, std::string_view particleName, const Impact& impact, Vec2 velocityShare);
    void SpawnBodyParticle(const Impact& impact, std::string_view particleName, float rotation, Vec3 vModify);
    void SpawnHelmetParticle(const Impact& impact, std::string_view particleName, HelmetShapeType shapeType);

    std::vector<Pool> pools_;
};

using HelmetShapeType = ObjectParticleManager::HelmetShapeType;
