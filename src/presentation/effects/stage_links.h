#pragma once

#include <optional>
#include <vector>

#include "data/tables/mystery_box_data.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class Component;

/// What the pick-ups need of the HUD: where each kind flies to, and the counter that moves when it lands. The HUD
/// implements it, so that the effects know nothing of the screens.
class PickUpCounters {
public:
    /// Where its counters lie in the main camera's world.
    virtual Vec3 GetCoinTarget() = 0;
    virtual Vec3 GetBrainTarget() = 0;
    virtual Vec3 GetTimeTarget() = 0;
    /// Where the counters along the top of the picture and the controls along its bottom are drawn now, in the main
    /// camera's world. None while the HUD is closed.
    virtual std::vector<Rect> BarAreas() = 0;
    /// These run a counter up to the stored value.
    virtual void UpdateGold() = 0;
    virtual void UpdateBrain() = 0;
    virtual void UpdateScore() = 0;
    /// Pulses the time mission's icon.
    virtual void UpdateTime() = 0;

protected:
    ~PickUpCounters() = default;
};

/// What the pick-ups need of a stage in play: where the batter and the pet stand, and what a pick-up grants. The
/// stage-run controller implements it.
class PickUpStage {
public:
    /// Empty without a batter, as in the lobby.
    virtual std::optional<Vec3> BatterPosition() = 0;
    /// The batter's if there is no pet, as on an arcade stage.
    virtual std::optional<Vec3> PetPosition() = 0;
    /// What a mystery box's drop other than gold and brains gives: a buff, or fresh cooldowns for every slot.
    virtual void GrantDrop(DropType drop) = 0;
    /// Takes seconds off the time played, as a time bonus does.
    virtual void GrantSeconds(float seconds) = 0;

protected:
    ~PickUpStage() = default;
};

/// Where pick-ups go. Any of these may be missing: the HUD is made only with the screens, and a run of the effects
/// alone has no stage.
namespace StageLinks {

/// Open or not.
PickUpCounters* Hud();
PickUpStage* Stage();
/// The component that implements `PickUpStage`; it drops out by itself once destroyed.
void SetStage(Ref<Component> controller);

std::optional<Vec3> BatterPosition();
std::optional<Vec3> PetPosition();

}  // namespace StageLinks
