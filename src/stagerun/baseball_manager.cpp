/*
 * Runs a fixed ring of balls that are created once and then recycled. Each spawn draws a ball
 * through TakeBall, gives it a kind and settings, and places it; the two ordinary spawns finish in
 * Pitch, which also lists the ball as active. OnPhysicsStep drops finished balls from that list,
 * while the ring keeps them for later turns. Scene changes reset both lists' balls and refill the
 * skill slots, so InitBaseballSetting has to run before anything is spawned.
 */
#include "stagerun/baseball_manager.h"

#include "data/state/client_data_settings.h"
#include "data/tables/ball_kind.h"
#include "data/tables/baseball_data_settings.h"
#include "engine/scene/schema.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/pet_manager.h"
#include "stagerun/skill_manager.h"

REGISTER_COMPONENT(BaseballManager);

namespace {

// Moves the physics body and the ball to the same point before Initialize runs, so that Initialize
// starts from the new position and not from where the ball's last flight ended.
void Place(BaseballController& ball, Vec3 position) {
    ball.BaseballBody()->SetPose(position, 0);
    ball.SetPosition(position);
    ball.Initialize();
}

}  // namespace

void BaseballManager::Describe(Schema& schema) {
    DESCRIBE_FIELDS(MaxBaseballCount, bigBallScaleFactor);
}

// Meant to run once: a second call would append another MaxBaseballCount balls and subscribe the
// handler again. The ring is filled first, so the handler has balls to work on from its first
// event.
void BaseballManager::InitBaseballSetting() {
    BundleBaseballLoad();
    MainRoot::instance->ActiveSceneEventChanged.Add({this, &BaseballManager::OnSceneEventChanged});
}

void BaseballManager::BundleBaseballLoad() {
    nextBaseballIndex = 0;
    for (int i = 0; i < MaxBaseballCount; ++i) {
        baseballList.push_back(createBaseballData());
        // A new ball is released at once, so it waits in the same state as one that has come back
        // from play.
        baseballList.back()->Release();
    }
}

Ref<BaseballController> BaseballManager::createBaseballData() {
    return BaseballObject.Instantiate(GetObject())->GetComponent<BaseballController>();
}

void BaseballManager::OnSceneEventChanged(SceneReason reason) {
    // Other scene reasons leave the balls and the slots as they are.
    if (reason != SceneReason::MainLobbyScene && reason != SceneReason::MainGameLoadingScene) return;
    for (const auto& ball : baseballList) ball->Release();
    activeBaseballList.clear();
    reserveSlot = 0;
    if (reason == SceneReason::MainLobbyScene) {
        OnEquipBaseball(SkillSlot::kDefaultBall, BaseballDataSettings::kStartingBall);
        // The default slot got the starting ball above, so the player's saved choices begin one
        // slot later. The bound is inclusive: kLastBall is filled too.
        for (int slot = SkillSlot::kDefaultBall + 1; slot <= SkillSlot::kLastBall; ++slot) {
            OnEquipBaseball(slot, ClientDataSettings::BaseBallSlot(slot));
        }
        // Comes after the loop, so that the refresh sees the slots already filled.
        SkillManager::instance->RefreshEquipBaseballSkill();
    } else {
        OnEquipBaseball(SkillSlot::kBossBall, std::string(BallKind::kNunu));
        OnEquipBaseball(SkillSlot::kZombieBall, std::string(BallKind::kPropeller));
        OnEquipBaseball(SkillSlot::kMachineBall, std::string(BallKind::kMachine));
    }
}

void BaseballManager::OnPhysicsStep() {
    // Shortens the active list alone. The ring still holds its reference, so a ball dropped here
    // can be handed out again.
    std::erase_if(activeBaseballList, [](BaseballController* ball) {
        if (ball->Destroy()) ball->Release();
        return ball->Destroy();
    });
}

void BaseballManager::OnEquipBaseball(int slot, const std::string& baseballName) {
    if (!SkillManager::instance->EquipBall(slot, baseballName)) return;
    // A refused kind has already returned above, so the lookup is made for a kind that EquipBall
    // accepted. With a ShopIndex of 0 this method leaves the pet slot untouched.
    if (BaseballDataSettings::instance->DicBaseballData[baseballName].ShopIndex >= 1)
        PetManager::instance->EquipPetSlot(slot, baseballName);
}

void BaseballManager::OnRemoveBaseball(int slot) {
    SkillManager::instance->ReleaseSkill(slot);
    PetManager::instance->RemovePetSlot(slot);
}

// Gives the caller a ball stripped of its last use, with its skill record released and ready to be
// filled. The ball may still be in activeBaseballList from an earlier flight, which is why
// PutInPlay looks for duplicates. The ring must not be empty, since the index is taken modulo its
// size.
BaseballController& BaseballManager::TakeBall(const Balls& spared) {
    const auto next = [&] {
        // The exchange yields the old index and stores the following one: with ten balls, index 9
        // hands out the last ball and leaves 0 for the next call.
        return baseballList.at(std::exchange(nextBaseballIndex, (nextBaseballIndex + 1) % baseballList.size()));
    };
    const auto isSpared = [&](BaseballController* ball) {
        return std::ranges::count(spared, ball, &Ref<BaseballController>::Get) > 0;
    };
    Ref<BaseballController> ball = next();
    // After one full turn a mine has to give way.
    for (size_t tries = 0; tries < 2 * baseballList.size(); ++tries) {
        // A spared ball is passed over on both turns, a planted mine until tries exceeds the ring
        // size. With ten balls, all of them mines and none spared, the search stops at tries 11,
        // on the ball after the one it began with.
        if (!isSpared(ball) && (!ball->IsPlantedMine() || tries > baseballList.size())) break;
        ball = next();
    }
    ball->Release();
    ball->CurrentSkillParam.Release();
    return *ball;
}

void BaseballManager::MakeBig(BaseballController& ball) const {
    ball.SetIsBigBall(true);
    ball.CurrentSkillParam.IsBigBall = true;
    // Radius and scale are set from fixed bases rather than multiplied onto the present values, so
    // a second call does not enlarge the ball again. With a factor of 2 the radius is twice
    // kRadius.
    ball.BaseballBody()->FirstFixture().SetRadius(bigBallScaleFactor * BaseballController::kRadius);
    ball.GetObject()->SetLocalScale(bigBallScaleFactor);
}

void BaseballManager::PutInPlay(BaseballController& ball) {
    // A recycled ball can still be listed from its previous flight; a second entry would have it
    // processed twice.
    if (std::ranges::count(activeBaseballList, &ball, &Ref<BaseballController>::Get) == 0)
        activeBaseballList.push_back(&ball);
}

// The ball's kind and skill record must be filled beforehand, because a big mine scales the
// detonator radius it finds there: 1.5 becomes 3 with a factor of 2.
Ref<BaseballController> BaseballManager::Pitch(BaseballController& ball, Vec3 position, bool isBigBall, bool isMagnet) {
    ball.SetIsMagnet(isMagnet);
    Place(ball, position);
    if (isBigBall) {
        MakeBig(ball);
        if (ball.Is(BallKind::kMine)) ball.CurrentSkillParam.MineDetonatorRadius *= bigBallScaleFactor;
        ball.AddFollowEffect("bigball_effect");
    }
    PutInPlay(ball);
    return &ball;
}

Ref<BaseballController> BaseballManager::SpawnBaseball(int slot, Vec3 createBallPosition, bool isBigBall,
                                                       bool isMagnet) {
    const EquipSkillData* skill = SkillManager::instance->Find(slot);
    // An empty slot returns before TakeBall, so it neither advances the ring nor cuts short a ball
    // in flight.
    if (!skill) return {};
    BaseballController& ball = TakeBall();
    ball.BaseballTypeName = skill->BaseballTypeName;
    SkillManager::instance->UseBaseballSkill(slot, ball.CurrentSkillParam);
    Pitch(ball, createBallPosition, isBigBall, isMagnet);
    ball.SetFollowEffectParticle();
    return &ball;
}

Ref<BaseballController> BaseballManager::SpawnActiveBaseball(const std::string& typeName, Vec3 createBallPosition,
                                                             bool isBigBall, bool isMagnet) {
    BaseballController& ball = TakeBall();
    BaseballDataSettings::instance->DicBaseballData[typeName].CurrentParameters().Clone(ball.CurrentSkillParam);
    // Follows the clone, which writes into the same record and could otherwise replace MainType.
    ball.BaseballTypeName = ball.CurrentSkillParam.MainType = typeName;
    ball.BaseballBody()->SetSensor(false);
    ball.BaseballBody()->SetType(BodyType::Dynamic);
    return Pitch(ball, createBallPosition, isBigBall, isMagnet);
}

// Bypasses Pitch, so a big fragment gets no follow effect here and does not enter the active list
// by itself.
Ref<BaseballController> BaseballManager::SpawnSplitBaseball(Vec3 createBallPosition, bool isBigBall, bool isMagnet,
                                                            const Balls& spared) {
    BaseballController& ball = TakeBall(spared);
    if (isBigBall) MakeBig(ball);
    ball.SetIsMagnet(isMagnet);
    ball.SetIsSplit(true);
    ball.BaseballTypeName = BallKind::kSplit;
    Place(ball, createBallPosition);
    return &ball;
}
