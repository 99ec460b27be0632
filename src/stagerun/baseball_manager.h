#pragma once

#include <span>

#include "data/main_root.h"
#include "engine/scene/template.h"

class BaseballController;

/// Owns every ball: a fixed ring, handed out in turn even if the next is still in flight, though a planted mine is
/// passed over. It also equips kinds of ball into the skill slots.
class BaseballManager : public Singleton<BaseballManager> {
public:
    using Balls = std::vector<Ref<BaseballController>>;

    void Describe(Schema& schema) override;
    void OnPhysicsStep() override;
    void InitBaseballSetting();

    /// An unknown kind is ignored. A ball of the shop is also noted as the pet's for that slot.
    void OnEquipBaseball(int slot, const std::string& baseballName);
    void OnRemoveBaseball(int slot);

    /// Spends a use of the slot; nothing if it is empty.
    Ref<BaseballController> SpawnBaseball(int slot, Vec3 createBallPosition, bool isBigBall, bool isMagnet);
    /// A ball of that kind that uses no slot.
    Ref<BaseballController> SpawnActiveBaseball(const std::string& typeName, Vec3 createBallPosition, bool isBigBall,
                                                bool isMagnet);
    /// A fragment, which is never one of the `spared` balls. The swing fills its record and puts it in play.
    Ref<BaseballController> SpawnSplitBaseball(Vec3 createBallPosition, bool isBigBall, bool isMagnet,
                                               const Balls& spared);
    void PutInPlay(BaseballController& ball);

    const Balls& ActiveBaseballList() const { return activeBaseballList; }

    Template MineObject{"Baseball/Mine"};
    int MaxBaseballCount = 10;
    float bigBallScaleFactor = 2;
    /// The slot that the HUD has reserved for the next automatic pitch; 0 for none.
    int reserveSlot = 0;

private:
    void OnSceneEventChanged(SceneReason reason);
    /// Fills the ring.
    void BundleBaseballLoad();
    /// One ball, parked under the pool.
    Ref<BaseballController> createBaseballData();
    BaseballController& TakeBall(const Balls& spared = {});
    void MakeBig(BaseballController& ball) const;
    Ref<BaseballController> Pitch(BaseballController& ball, Vec3 position, bool isBigBall, bool isMagnet);

    Template BaseballObject{"Baseball/Baseball"};
    Balls baseballList, activeBaseballList;
    size_t nextBaseballIndex = 0;
};
