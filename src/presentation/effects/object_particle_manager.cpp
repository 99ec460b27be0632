/*
 * Keeps a pool of pieces for each kind of debris, pick-up and number, and hands them out in
 * rotation. A hit enters through one of the `Check...` methods, which turns shapes and contact
 * into an `Impact`; a piece is then taken from its pool, placed and set moving. Physics steps age
 * the pieces in use, and the pass after the frame drops the expired ones from the lists. Numbers
 * first go through `RoomFor` and `FreeLine`, which look for a height clear of the HUD's bars and
 * of other numbers. A return to the lobby releases whatever is still listed.
 */
#include "presentation/effects/object_particle_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/draw_shift.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/brain_particle_component.h"
#include "presentation/effects/coin_particle_component.h"
#include "presentation/effects/item_particle_component.h"
#include "presentation/effects/parking.h"
#include "presentation/effects/particle_system_manager.h"
#include "presentation/effects/rigid_particle_component.h"
#include "presentation/effects/stage_links.h"
#include "presentation/effects/text_particle_component.h"

REGISTER_COMPONENT(ObjectParticleManager);

namespace {

constexpr float kDebrisLifeSeconds = 3;
constexpr float kItemLifeSeconds = 3.5f;
constexpr float kTextLifeSeconds = 2.7f;
constexpr float kBrainZ = -35;
constexpr float kTextZ = -100;
/// A score's width and its line's height, in world units.
constexpr float kScoreWidth = 7.5f, kScoreLineHeight = 2.6f, kScoreSlack = 0.01f;
/// A hit's number's width and its line's height at the top of its pop, in world units, and how long after it has come
/// out another that comes out where it stands would cover it: while it rises and fades (seconds).
constexpr float kHitWidth = 3.2f, kHitLineHeight = 2.2f, kHitCoverSeconds = 1;
/// How far in from the picture's sides a number is kept, in units: half of a power shot's number at the top of its pop,
/// and the jolt that it gives the camera.
constexpr float kTextInset = 6;
/// Half the height of a number at the top of its pop, by `TextType`, and how far it keeps from the picture's top and
/// bottom edges, in world units.
constexpr float kTextHalfHeights[] = {1.1f, 1.4f, 1.3f};
constexpr float kTextEdgeInset = 0.5f;
constexpr float kDebrisDamping = 1;
constexpr float kSpinPerSpeed = -0.6f;  // radians for each unit flown to the right

// How much of an impact's velocity each kind takes with it.
const Vec2 kHeadShare{0.3f, 0.3f};
const Vec2 kLimbShare{0.1f, 0.1f};
// The negative y turns a downward blow into an upward hop: an impact velocity of (10, -5) launches
// a helmet at (4.5, 1.5).
const Vec2 kHelmetShare{0.45f, -0.3f};
const Vec2 kBrainForceShare{5, -3};

/// The order in which the kinds are made, aged and put away.
constexpr ObjectParticleManager::Kind kKinds[] = {
    ObjectParticleManager::Kind::Head,          ObjectParticleManager::Kind::Body,  ObjectParticleManager::Kind::Helmet,
    ObjectParticleManager::Kind::HelmetPolygon, ObjectParticleManager::Kind::Brain, ObjectParticleManager::Kind::Coin,
    ObjectParticleManager::Kind::Item,          ObjectParticleManager::Kind::Text,
};

/// The point midway between the facing edges of two circles.
Vec2 MidwayBetween(Vec2 a, float radiusA, Vec2 b, float radiusB) {
    // Two centres in the same place have no direction between them, and normalizing a zero vector
    // would give NaN; the x axis stands in.
    const bool apart = glm::distance(a, b) > std::numeric_limits<float>::epsilon();
    const Vec2 normal = apart ? glm::normalize(b - a) : Vec2(1, 0);
    // With centres at x = 0 and x = 4 and radii 1 and 2, the facing edges lie at 1 and 2 and the
    // result is 1.5. It also holds for circles that overlap.
    return (a + radiusA * normal + b - radiusB * normal) / 2.0f;
}

// The velocity of a point fixed to the body: its linear velocity plus the part due to spin, which
// is perpendicular to the arm. A spin of 2 rad/s at an arm of (1, 0) adds (0, 2).
Vec2 VelocityAt(const Body& body, Vec2 point) {
    const Vec2 arm = point - body.Position();
    return body.Velocity() + body.AngularVelocity() * Vec2(-arm.y, arm.x);
}

// Tests a shape before its body is read. Callers give up on false, so a hit on a vanished shape
// leaves a warning and no debris.
bool Exists(Fixture fixture) {
    if (!fixture) Log::Warning("debris was asked for from a shape that is gone");
    return static_cast<bool>(fixture);
}

/// The impact, drawn as the first of those shapes that belongs to a figure drawn off where it stands.
template <class Impact>
Impact DrawnAs(Impact impact, std::initializer_list<Fixture> shapes) {
    // The order of the list is the priority: with two shapes, the second one's shift counts only
    // if the first has no enabled `DrawShift`. If neither has one, the impact keeps the shift and
    // shade it came with.
    for (const Fixture& shape : shapes) {
        if (!shape) continue;
        const Ref<DrawShift> look = shape.GetBody()->GetComponentInParent<DrawShift>();
        if (!look || !look->IsEnabled()) continue;
        impact.shift = look->offset;
        impact.shade = look->shade;
        break;
    }
    return impact;
}

// Sets object and body together, so that the two agree at once and not only after the next physics
// step. The angle comes in radians; the object takes degrees. Waking the body matters for a reused
// piece that has come to rest.
void Place(Body& body, Vec2 point, float angle) {
    body.GetObject()->SetXY(point);
    body.GetObject()->SetAngle(angle * kRadToDeg);
    body.SetPose(point, angle);
    body.SetAwake(true);
}

// Replaces whatever motion the piece had from its former use. The spin follows the flight: 5 units
// a second to the right gives -3 rad/s, a forward, clockwise tumble.
void Launch(Body& body, Vec2 velocity) {
    body.SetVelocity(velocity);
    body.SetAngularVelocity(velocity.x * kSpinPerSpeed);
    body.SetLinearDamping(kDebrisDamping);
}

}  // namespace

// Gathers the settings and state of one kind, so that the rest of the code can treat the kinds
// alike. The list of pieces, the next index and the active list refer to this object's own
// members: changes made through the returned `Pool` last, even if the `Pool` itself is const or
// temporary.
ObjectParticleManager::Pool ObjectParticleManager::PoolOf(Kind kind) {
    switch (kind) {
        case Kind::Head:
            return {"ParticleObject/HeadParticlePrefab", MaxHeadParticleCount, headParticleList, nextHeadParticleIndex,
                    headObjectParticles};
        case Kind::Body:
            return {"ParticleObject/BodyParticlePrefab", MaxBodyParticleCount, bodyParticleList, nextBodyParticleIndex,
                    bodyObjectParticles};
        case Kind::Helmet:
            return {"ParticleObject/HelmetParticlePrefab", MaxHelmetParticleCount, helmetParticleList,
                    nextHelmetParticleIndex, helmetObjectParticles};
        case Kind::HelmetPolygon:
            return {"ParticleObject/HelmetPolygonParticlePrefab", MaxHelmetPolygonParticleCount,
                    helmetPolygonParticleList, nextHelmetPolygonParticleIndex, helmetPolygonObjectParticles};
        case Kind::Brain:
            return {"ParticleObject/BrainParticlePrefab", MaxBrainParticleCount, brainParticleList,
                    nextBrainParticleIndex, brainObjectParticles};
        case Kind::Coin:
            return {"ParticleObject/CoinParticlePrefab", MaxCoinParticleCount, coinParticleList, nextCoinParticleIndex,
                    coinObjectParticles};
        case Kind::Item:
            return {"ParticleObject/ItemParticlePrefab", MaxItemParticleCount, itemParticleList, nextItemParticleIndex,
                    itemObjectParticles};
        case Kind::Text: break;
    }
    return {"ParticleObject/TextParticlePrefab", MaxTextParticleCount, textParticleList, nextTextParticleIndex,
            textObjectParticles};
}

// Makes the pieces ahead of time, so that the first hits need not wait for templates to be
// instantiated, and then listens for the return to the lobby.
void ObjectParticleManager::InitObjectParticleSetting() {
    BundleParticleObjectLoad();
    MainRoot::instance->ActiveSceneEventChanged.Add({this, &ObjectParticleManager::OnSceneEventChanged});
}

void ObjectParticleManager::BundleParticleObjectLoad() {
    for (const Kind kind : kKinds) Fill(PoolOf(kind));
}

// Expired pieces stay in the list until `OnAfterFrame`. With several steps in one frame, a piece
// can therefore be told more than once that its life is over, and its `DisableTrans` has to bear
// that.
void ObjectParticleManager::OnPhysicsStep() {
    if (MainRoot::IsPaused()) return;
    for (const Kind kind : kKinds) {
        for (const Ref<ObjectParticle>& piece : PoolOf(kind).active) piece->Age(Clock::Delta());
    }
}

void ObjectParticleManager::OnAfterFrame() {
    for (const Kind kind : kKinds) {
        // Erasing waits until here because `Age` is called from a loop over the same list, and
        // erasing there would invalidate the iteration.
        std::erase_if(PoolOf(kind).active, [](const auto& piece) { return piece->life <= 0; });
    }
}

// Hands out the next piece in rotation with a fresh life, or null if the pool is empty or the
// piece lacks the wanted component. It does not look for a free piece: once the pool has gone
// round, the one taken longest ago is reused, even in mid-flight. Callers must therefore reset
// whatever state the piece carries.
template <class Piece>
Ref<Piece> ObjectParticleManager::Take(Kind kind, float lifeSeconds) {
    const Pool pool = PoolOf(kind);
    // Usually does nothing; it tops the pool up if an earlier attempt to create pieces stopped
    // short.
    Fill(pool);
    if (pool.pieces.empty()) return {};
    const int count = static_cast<int>(pool.pieces.size());
    // `Fill` also advances the index and can leave it equal to the count, so it is wrapped before
    // use as well as after: with 10 pieces, 10 becomes 0.
    const Ref<ObjectParticle> taken = pool.pieces[pool.next % count];
    pool.next = (pool.next + 1) % count;
    const Ref<Piece> piece = taken.As<Piece>();
    if (!piece) {
        Log::Error("{} has no {}", pool.templatePath, NameOf(typeid(Piece)));
        return {};
    }
    piece->life = lifeSeconds;
    // A reused piece may still be listed. A second entry would age it twice in each step and halve
    // its life.
    if (std::ranges::find(pool.active, taken.Get(), &Ref<ObjectParticle>::Get) == pool.active.end()) {
        pool.active.push_back(taken);
    }
    return piece;
}

void ObjectParticleManager::CheckHeadParticleGeneratingContacts(Fixture fA, Fixture fB, const Contact& contact,
                                                                std::string_view particleName, float zOffset) {
    const std::optional<Impact> impact = ImpactOf(fA, fB, contact);
    if (!impact) return;
    SoundManager::instance->PlaySound("zombie_hit_headfall");
    spawnHeadParticle(*impact, particleName);
    // The effect sits one unit above the impact, at the depth that the caller chose. It is reached
    // only with both shapes present, as are the sound and the head.
    ParticleSystemManager::instance->SpawnParticleSystem("headshot", {impact->point + Vec2(0, 1), zOffset});
}

void ObjectParticleManager::CheckBodyParticleGeneratingContacts(Fixture fA, Fixture fB, const Contact& contact,
                                                                std::string_view particleName, float rotation,
                                                                Vec3 vModify) {
    const std::optional<Impact> impact = ImpactOf(fA, fB, contact);
    if (!impact) return;
    SoundManager::instance->PlaySound("zombie_arm");
    spawnBodyParticle(*impact, particleName, rotation, vModify);
}

// For a part that comes off without a collision: it starts at the body's position with zero
// velocity, so `Launch` gives it neither speed nor spin.
void ObjectParticleManager::CheckBodyParticleGeneratingContacts(Fixture fA, std::string_view particleName,
                                                                float rotation, Vec3 vModify) {
    if (Exists(fA))
        spawnBodyParticle(DrawnAs(Impact{fA.GetBody()->Position(), Vec2(0)}, {fA}), particleName, rotation, vModify);
}

void ObjectParticleManager::CheckHelmetParticleGeneratingContacts(Fixture fA, Fixture fB, const Contact& contact,
                                                                  std::string_view particleName,
                                                                  HelmetShapeType shapeType) {
    if (const std::optional<Impact> impact = ImpactOf(fA, fB, contact)) {
        SpawnHelmetParticle(*impact, particleName, shapeType);
    }
}

void ObjectParticleManager::CheckHelmetParticleGeneratingContacts(Fixture fA, Vec2 positionB,
                                                                  std::string_view particleName,
                                                                  HelmetShapeType shapeType) {
    if (!Exists(fA)) return;
    // There is no second body here. The point lies halfway to `positionB`, and both velocities are
    // read from this one body, at that point and at `positionB`.
    const Body& body = *fA.GetBody();
    const Vec2 point = (body.Position() + positionB) / 2.0f;
    SpawnHelmetParticle(DrawnAs(Impact{point, VelocityAt(body, point) + VelocityAt(body, positionB)}, {fA}),
                        particleName, shapeType);
}

// As above, but the caller supplies the velocity, and the body's own motion is left out.
void ObjectParticleManager::CheckHelmetParticleGeneratingContacts(Fixture fA, Vec2 positionB, Vec2 velocity,
                                                                  std::string_view particleName,
                                                                  HelmetShapeType shapeType) {
    if (!Exists(fA)) return;
    SpawnHelmetParticle(DrawnAs(Impact{(fA.GetBody()->Position() + positionB) / 2.0f, velocity}, {fA}), particleName,
                        shapeType);
}

void ObjectParticleManager::SpawnCoinObjectParticle(Vec3 position) {
    // The end of this life starts the coin's flight, so the random length makes coins that were
    // spilled together leave one after another.
    if (const auto coin = Take<CoinParticleComponent>(Kind::Coin, Random::Range(1.0f, 1.5f)))
        coin->SetParticle(position);
}

void ObjectParticleManager::SpawnItemObjectParticle(Vec3 position, int type) {
    if (const auto item = Take<ItemParticleComponent>(Kind::Item, kItemLifeSeconds)) item->SetParticle(position, type);
}

void ObjectParticleManager::SpawnTextObjectParticle(Vec3 position, int value, TextType type, bool isObject) {
    // A zombie still coming in, or a block at the side, is hit half out of the picture: its number stays in it.
    if (const Ref<Camera> camera = Camera::Main()) {
        const Rect view = camera->WorldRect();
        // In a picture no wider than 12 units the two limits would cross, and `std::clamp`
        // requires them in order. For a view from x = -20 to 20, numbers stay between -14 and 14.
        if (view.width > 2 * kTextInset)
            position.x = std::clamp(position.x, view.x + kTextInset, view.x + view.width - kTextInset);
    }
    Vec3 place(position.x, position.y, kTextZ);
    const bool score = type == TextType::Score;
    // `place.x` is already clamped here, so the bars are tested against the column in which the
    // number will really stand.
    const Vec2 room = RoomFor(type, place.x, (score ? kScoreWidth : kHitWidth) / 2);
    // The scores of a crowd felled at once stand one above another, and so do the hits of one swing through a crowd.
    if (score) {
        place.y = FreeLine(place, kScoreWidth, kScoreLineHeight, room, [](const TextParticleComponent& other) {
            // Where the other will stand once this one shows: an earlier score has risen by then.
            return other.ShowsScore() ? std::optional(other.HeightWhenTheNextScoreShows()) : std::nullopt;
        });
    } else {
        place.y = FreeLine(place, kHitWidth, kHitLineHeight, room, [](const TextParticleComponent& other) {
            return other.ShowsHit(kHitCoverSeconds) ? std::optional(other.HeightNow()) : std::nullopt;
        });
    }
    // Taken only after the search for a line: `Take` puts the piece in the active list, where its
    // former position could count as an obstacle to itself.
    if (const auto text = Take<TextParticleComponent>(Kind::Text, kTextLifeSeconds)) {
        text->SetParticle(place, value, type, isObject);
    }
}

// Finds a height at which a number of this width overlaps none of those for which `heightOf` gives
// a height. `room` holds the lowest and highest allowed centre in x and y. It prefers the nearest
// free line above, then one below, and accepts an overlap if neither lies within the room.
float ObjectParticleManager::FreeLine(Vec3 place, float width, float lineHeight, Vec2 room, const Covers& heightOf) {
    // The inner `max` keeps the bounds in order when the bars leave no room at all; the number
    // then starts at the lower bound.
    const float start = std::clamp(place.y, room.x, std::max(room.x, room.y));
    // Steps away from every number in the way, up or down, until none is.
    const auto clearOfAll = [&](float step) {
        float y = start;
        // Each move can run into a number already passed, so the list is gone through again until
        // a whole pass moves nothing. Upwards from 11, with scores at 10 and 12.6 and a line of
        // 2.6, y goes to 12.6 and then to 15.2.
        for (bool moved = true; moved;) {
            moved = false;
            for (const Ref<ObjectParticle>& piece : PoolOf(Kind::Text).active) {
                const auto* text = dynamic_cast<const TextParticleComponent*>(piece.Get());
                const std::optional<float> height = text ? heightOf(*text) : std::nullopt;
                if (!height) continue;
                // What already stands a line away from another is clear of it, however the sum was rounded.
                const float beside = *height + step * lineHeight;
                // Skips numbers in another column, those a full line away, and those already
                // cleared in the direction of travel. The slack matters for the end of the loop
                // too: each move goes at least 0.01 in one direction, so rounding cannot keep it
                // going.
                if (std::abs(text->Position().x - place.x) >= width || std::abs(y - *height) >= lineHeight ||
                    (y - beside) * step >= -kScoreSlack)
                    continue;
                y = beside;
                moved = true;
            }
        }
        return y;
    };
    // If 15.2 is above the room in the example, the search starts again from 11 and goes down,
    // ending at 7.4, one line below the score at 10.
    if (const float above = clearOfAll(1); above <= room.y) return above;
    if (const float below = clearOfAll(-1); below >= room.x) return below;
    return start;
}

// Returns the lowest and highest centre a number may start from, as x and y. The pair can come out
// reversed when little space is left, which `FreeLine` allows for.
Vec2 ObjectParticleManager::RoomFor(TextType type, float x, float halfWidth) {
    // Without a camera the room is practically endless, and only the bars limit it.
    Vec2 open(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    if (const Ref<Camera> camera = Camera::Main()) {
        const Rect view = camera->WorldRect();
        open = {view.y, view.y + view.height};
    }
    // The bars in the number's way: those along the top bound it from above, those along the bottom from below.
    const float middle = (open.x + open.y) / 2;
    const std::vector<Rect> bars = StageLinks::Hud() ? StageLinks::Hud()->BarAreas() : std::vector<Rect>{};
    for (const Rect& bar : bars) {
        // A bar counts only if it overlaps the number's width; one that merely touches its side is
        // passed over.
        if (bar.x >= x + halfWidth || bar.x + bar.width <= x - halfWidth) continue;
        if (bar.Center().y > middle) {
            open.y = std::min(open.y, bar.y);
        } else {
            open.x = std::max(open.x, bar.y + bar.height);
        }
    }
    const float half = kTextHalfHeights[static_cast<size_t>(type)] + kTextEdgeInset;
    // The rise is taken off the top alone, since the number climbs after it appears. With a half
    // height of 1.1, an open span from -10 to 8 gives a lowest centre of -8.4 and a highest of 6.4
    // less the rise.
    return {open.x + half, open.y - half - TextParticleComponent::RiseOf(type)};
}

// The cast lets a const method use `PoolOf`, which hands out changeable references; the caller
// gets a const view. The list may still hold pieces that expired since the last `OnAfterFrame`.
const std::vector<Ref<ObjectParticle>>& ObjectParticleManager::ActivePieces(Kind kind) const {
    return const_cast<ObjectParticleManager*>(this)->PoolOf(kind).active;
}

std::optional<ObjectParticleManager::Impact> ObjectParticleManager::ImpactOf(Fixture fA, Fixture fB,
                                                                             const Contact& contact) {
    if (!Exists(fA) || !Exists(fB)) return {};
    const Body& a = *fA.GetBody();
    const Body& b = *fB.GetBody();
    // Without a contact the point is estimated from the two shapes, treated as circles around
    // their bodies' positions.
    const Vec2 point = contact ? contact.point : MidwayBetween(a.Position(), fA.Radius(), b.Position(), fB.Radius());
    // The velocities of both bodies are added, not subtracted, so debris follows their common
    // motion: (6, 0) and (2, 0) give (8, 0).
    return DrawnAs(Impact{point, VelocityAt(a, point) + VelocityAt(b, point)}, {fA, fB});
}

void ObjectParticleManager::OnSceneEventChanged(SceneReason reason) {
    if (reason != SceneReason::MainLobbyScene) return;
    for (const Kind kind : kKinds) {
        // The exchange empties the member list before the first `Release`, so the loop runs over a
        // list of its own that nothing done by a release can alter.
        for (const Ref<ObjectParticle>& piece : std::exchange(PoolOf(kind).active, {})) {
            piece->life = 0;
            piece->Release();
        }
    }
}

void ObjectParticleManager::Fill(const Pool& pool) {
    while (std::ssize(pool.pieces) < pool.size) {
        const auto piece = CreateParked<ObjectParticle>(pool.templatePath, GetObject());
        // A template that cannot be created ends the loop, which would otherwise never finish. The
        // pool stays short, and `Take` tries again next time.
        if (!piece) return;
        pool.pieces.push_back(piece);
        ++pool.next;
    }
}

// Prepares a rigid piece but leaves its pose and motion to the caller. Returns null if there is no
// piece or the name selects no body, so the result must be checked.
Ref<Body> ObjectParticleManager::TakeDebris(Kind kind, std::string_view particleName, float z, const Impact& from) {
    const auto piece = Take<RigidParticleComponent>(kind, kDebrisLifeSeconds);
    if (!piece) return {};
    const Ref<DrawShift> look = piece->GetComponent<DrawShift>() ?: piece->GetObject()->AddComponent<DrawShift>();
    // Written on each use, even when the impact has no shift: the component stays on the pooled
    // piece and would otherwise keep the look of its former use.
    look->offset = from.shift;
    look->shade = from.shade;
    // Only the depth is set here. `Place` later changes x and y alone, so this z lasts.
    piece->SetPosition({Vec2(piece->Position()), z});
    piece->SetParticleType(particleName);
    if (!piece->BodyCom()) {
        Log::Error("no body debris is called \"{}\"", particleName);
        // A zero life lets the next `OnAfterFrame` drop the piece from the active list, instead of
        // keeping an invisible one for three seconds.
        piece->life = 0;
        piece->DisableTrans();
    }
    return piece->BodyCom();
}

// The common path of heads and helmets, which differ only in pool and velocity share. An impact
// velocity of (3, 4) has a squared speed of 25, which wraps to an angle of about 6.15 radians.
void ObjectParticleManager::Tumble(Kind kind, std::string_view particleName, const Impact& impact, Vec2 velocityShare) {
    const Ref<Body> body = TakeDebris(kind, particleName, 0, impact);
    if (!body) return;
    // The squared speed serves as an angle that is different every time.
    Place(*body, impact.point, std::fmod(glm::dot(impact.velocity, impact.velocity), 2 * kPi));
    Launch(*body, impact.velocity * velocityShare);
}

void ObjectParticleManager::spawnHeadParticle(const Impact& impact, std::string_view particleName) {
    Tumble(Kind::Head, particleName, impact, kHeadShare);
}

void ObjectParticleManager::spawnBodyParticle(const Impact& impact, std::string_view particleName, float rotation,
                                              Vec3 vModify) {
    const Ref<Body> body = TakeDebris(Kind::Body, particleName, vModify.z, impact);
    if (!body) return;
    // For this name `vModify` is the place itself, not just a source of depth: the piece is put
    // there and gets no launch from the impact.
    if (particleName == "Skate") return Place(*body, vModify, rotation);
    Place(*body, impact.point, rotation);
    Launch(*body, impact.velocity * kLimbShare);
}

// The shape selects the pool as well as the launch. A brain has a look of its own, so
// `particleName` is not used for it; any shape other than brain and circle counts as a polygon.
void ObjectParticleManager::SpawnHelmetParticle(const Impact& impact, std::string_view particleName,
                                                HelmetShapeType shapeType) {
    switch (shapeType) {
        case HelmetShapeType::Brain: return spawnBrainCircleParticle(impact);
        case HelmetShapeType::Circle: return spawnHelmetCircleParticle(impact, particleName);
        default: return spawnHelmetPolygonParticle(impact, particleName);
    }
}

void ObjectParticleManager::spawnHelmetCircleParticle(const Impact& impact, std::string_view particleName) {
    Tumble(Kind::Helmet, particleName, impact, kHelmetShare);
}

void ObjectParticleManager::spawnHelmetPolygonParticle(const Impact& impact, std::string_view particleName) {
    Tumble(Kind::HelmetPolygon, particleName, impact, kHelmetShare);
}

void ObjectParticleManager::spawnBrainCircleParticle(const Impact& impact) {
    if (const auto brain = Take<BrainParticleComponent>(Kind::Brain, kDebrisLifeSeconds)) {
        // The brain component does its own placing and launching, so it bypasses `TakeDebris` and
        // takes no shift or shade from the impact. An impact velocity of (10, -5) is passed on as
        // (50, 15).
        brain->SetParticle({impact.point, kBrainZ}, impact.velocity * kBrainForceShare,
                           glm::dot(impact.velocity, impact.velocity));
    }
}
