#pragma once

#include "zombies/walking/basic_zombie_component.h"

class Body;
class Joint;

/// The steps that several special kinds share, on top of the standard reactions.
class SpecialZombieComponent : public BasicZombieComponent {
protected:
    /// The depth of the kinds that keep to no lane.
    static constexpr float kMidStreetZ = -20;
    /// The impulse with which a blast shoves a figure that physics moves.
    static constexpr float kBlastImpulse = 750;

    /// The x at which the batter is within reach, whatever the design says.
    static float StopLine();
    static bool IsPlantedMine(const SKillParameters& ball);
    /// Shows a named effect just in front of that place.
    static void ShowEffect(std::string_view name, Vec3 place);
    static void Show(const std::vector<Ref<Renderer>>& renderers);
    /// Lets the pieces of a cut figure fall on the ground and on blocks, and come to rest there.
    static void Loosen(const std::vector<Ref<Body>>& pieces);

    Body& Trunk() const;
    void SetDepth(float z);
    /// An impulse on its trunk away from a point, which is weaker only within a unit of it.
    Vec2 PushFrom(Vec2 point, float strength) const;
    void HoldTrunkUpright();
    /// A parked figure of jointed bodies must stay out of the world, and be put together only where it is released.
    void SetAssemblyInWorld(bool inWorld);

    /// The flash and the full damage of a blast, whatever its armour; false if it is past being hurt.
    bool TakeBareBlastDamage(float damage);
    /// Notes a blast's damage in the developer log.
    static void LogBlastDamage(float damage);
    /// The cry, and the end of both its pools.
    void Perish();
    /// What a blast there does to one on its feet: a knock, or a flight almost straight up.
    void KnockOrThrow(Vec2 centre);
    /// The blast of a barrel or bomb, on all around it.
    void BlowUpSurroundings();
    /// Hides the helmet if it still shows, and sends its piece off from the hit.
    void DropHelmet(Renderer* helmet, const Hit& hit);
};
