#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "data/main_root.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "presentation/effects/text_type.h"

class ObjectParticle;
class TextParticleComponent;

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

    // How many pieces of each kind there are.
    int MaxHeadParticleCount = 10;
    int MaxBodyParticleCount = 10;
    int MaxHelmetParticleCount = 10;
    int MaxHelmetPolygonParticleCount = 10;
    int MaxBrainParticleCount = 3;
    int MaxCoinParticleCount = 30;
    int MaxItemParticleCount = 10;
    int MaxTextParticleCount = 20;

private:
    using Pieces = std::vector<Ref<ObjectParticle>>;

    /// One kind's fields: every piece made, the ring's cursor, and those in use.
    struct Pool {
        const char* templatePath;
        const int& size;
        Pieces& pieces;
        int& next;
        Pieces& active;
    };
    /// Where two shapes meet, and the sum of their velocities there; and how the figure that they belong to is
    /// drawn off where it stands (see `DrawShift`), so that a piece knocked off it starts where it is seen.
    struct Impact {
        Vec2 point;
        Vec2 velocity;
        Vec3 shift{0};
        Color shade{1, 1, 1, 1};
    };

    static std::optional<Impact> ImpactOf(Fixture fA, Fixture fB, const Contact& contact);
    Pool PoolOf(Kind kind);
    /// How high another number stands where a new one would cover it, or nothing if they never meet.
    using Covers = std::function<std::optional<float>(const TextParticleComponent&)>;
    /// The height nearest `place` at which a new number, `width` wide on lines `lineHeight` apart, covers none of
    /// those that `heightOf` places: above it if there is room for that below `room.y`, else below it down to
    /// `room.x`, else as high as the room lets it stand.
    float FreeLine(Vec3 place, float width, float lineHeight, Vec2 room, const Covers& heightOf);
    /// The heights at which a number of that kind, `halfWidth` either side of `x`, may come out, so that it stays in
    /// the picture and clear of the HUD's bars above and below it until it is gone: (least, most).
    static Vec2 RoomFor(TextType type, float x, float halfWidth);
    void OnSceneEventChanged(MainRoot::SceneEventChangeReason reason);
    /// Makes every kind's pieces, in the order of `Kind`.
    void BundleParticleObjectLoad();
    void Fill(const Pool& pool);
    template <class Piece>
    Ref<Piece> Take(Kind kind, float lifeSeconds);
    /// Shows the next piece of a rigid kind at depth `z`, drawn as what it came off, and answers the body to move.
    Ref<Body> TakeDebris(Kind kind, std::string_view particleName, float z, const Impact& from);
    void Tumble(Kind kind, std::string_view particleName, const Impact& impact, Vec2 velocityShare);
    void spawnHeadParticle(const Impact& impact, std::string_view particleName);
    void spawnBodyParticle(const Impact& impact, std::string_view particleName, float rotation, Vec3 vModify);
    void SpawnHelmetParticle(const Impact& impact, std::string_view particleName, HelmetShapeType shapeType);
    void spawnHelmetCircleParticle(const Impact& impact, std::string_view particleName);
    void spawnHelmetPolygonParticle(const Impact& impact, std::string_view particleName);
    void spawnBrainCircleParticle(const Impact& impact);

    Pieces headParticleList;
    Pieces bodyParticleList;
    Pieces helmetParticleList;
    Pieces helmetPolygonParticleList;
    Pieces brainParticleList;
    Pieces coinParticleList;
    Pieces itemParticleList;
    Pieces textParticleList;
    int nextHeadParticleIndex = 0;
    int nextBodyParticleIndex = 0;
    int nextHelmetParticleIndex = 0;
    int nextHelmetPolygonParticleIndex = 0;
    int nextBrainParticleIndex = 0;
    int nextCoinParticleIndex = 0;
    int nextItemParticleIndex = 0;
    int nextTextParticleIndex = 0;
    Pieces headObjectParticles;
    Pieces bodyObjectParticles;
    Pieces helmetObjectParticles;
    Pieces helmetPolygonObjectParticles;
    Pieces brainObjectParticles;
    Pieces coinObjectParticles;
    Pieces itemObjectParticles;
    Pieces textObjectParticles;
};

using HelmetShapeType = ObjectParticleManager::HelmetShapeType;
