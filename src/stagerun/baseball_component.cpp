/*
 * Turns each contact of a ball into its effect in the game, chosen by the tag of the fixture that
 * it touched. BaseballController registers OnContact with the body, and this class supplies it.
 * The handlers pass CurrentSkillParam to the target, which is also where the zombies and blocks
 * already hit are looked up, so that one touch isn't counted twice. SetIsHit then tells the
 * controller that the ball has hit, and the controller's own step brings it to its end.
 */
#include "data/tables/ball_kind.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/baseball_manager.h"
#include "stagerun/player_manager.h"
#include "stagerun/skill_manager.h"
#include "waves/balloon_component.h"
#include "waves/block_object_component.h"
#include "waves/monster_manager.h"
#include "zombies/zombie_controller.h"
#include "zombies/zombiebody_component.h"
#include "zombies/zombiebody_shield_component.h"
#include "zombies/zombiehead_component.h"

namespace {

/// A ball that comes down on a head more steeply than this hits its top.
constexpr float kHeadTopDegrees = -47;
constexpr float kEephusStunSeconds = 8;
// A planted mine sits at this height, wherever its centre was when it touched the ground.
constexpr float kMineY = -7.5f;

}  // namespace

/// The ball, with what each of its contacts means in the game.
class BaseballComponent : public BaseballController {
public:
    bool OnContact(Fixture own, Fixture other, const Contact& contact) override {
        const std::string tag = other.Tag();
        // A drill ball never counts as having struck, so it keeps its gravity scale and its
        // IsPowerShot flag through all its targets.
        const bool struck = tag != "ground" && !Is(BallKind::kPenetration);
        // Power shots and the machine's balls fly straight only until they touch something.
        if (struck && baseballHit && (isPowerShot || isPitching)) baseballBody->SetGravityScale(1);

        // The handlers have to run before IsPowerShot is cleared below, since they hand
        // CurrentSkillParam to the target.
        const Hit hit{own, other, contact};
        if (tag == "GameCharacter") HitBatter();
        if (tag == "balloon") HitBalloon(*other.GetBody());
        if (tag == "bomb") HitBomb(hit);
        if (tag == "block") HitBlock(hit);
        if (tag == "zombieBody" || tag == "zombieHead" || tag == "zombieBodyShield") HitZombie(hit);
        if (tag == "ground") Land();

        // Only the first target shows a critical number.
        if (struck && isPowerShot) CurrentSkillParam.IsPowerShot = false;
        return true;
    }

private:
    // Leaves a ball that is already hit alone, so a second target doesn't refill hitDestroyTime.
    void MarkHit() {
        if (!isHit) SetIsHit(true);
    }

    void HitBatter() {
        // With the ground alone left in its mask, the ball can't strike the batter again.
        baseballBody->SetMask(kGroundMask);
        baseballBody->SetSensor(false);
        createMonster = false;
        SetIsHit(true);
        // The sum of both parts and not the length: a velocity of (-6, -8) is reported as 14, not
        // 10.
        const Vec2 speed = glm::abs(baseballBody->Velocity());
        PlayerManager::instance->OnBaseballHitEvent(speed.x + speed.y);
    }

    void HitBalloon(Body& body) {
        SetIsHit(true);
        if (const auto balloon = body.GetComponentInParent<BalloonComponent>()) balloon->OnBalloonHit();
    }

    // The ball isn't marked as hit here; only the chunk's controller learns of the contact.
    void HitBomb(const Hit& hit) {
        if (const auto chunk = hit.fB.GetBody()->GetComponentInParent<ZombieController>())
            chunk->OnBodyHit(CurrentSkillParam, Position(), hit);
    }

    void HitBlock(const Hit& hit) {
        const Ref<BlockObjectComponent> block = hit.fB.OwnerAs<BlockObjectComponent>();
        if (!block || block->destroy) return;
        // A ball that bounces on the same block counts once until it has hit another. Coins are
        // exempt.
        if (!block->IsCoin() && block == SkillManager::instance->GetLastBlockObject(CurrentSkillParam)) return;
        // Coins take the hit but don't mark the ball, so collecting them doesn't begin its end.
        if (block->OnBlockHit(CurrentSkillParam, hit) && !block->IsCoin()) MarkHit();
        block->SetEffectParticle({baseballBody->Position(), block->GetObject()->LocalPosition().z});
        block->SetSFX();
    }

    void HitZombie(const Hit& hit) {
        const Body& body = *hit.fB.GetBody();
        const auto part = body.GetComponent<ZombiePartComponent>();
        if (!part || part->destroy || !part->ParentController) return;
        const Ref<ZombieController> zombie = part->ParentController;
        const auto& pierced = CurrentSkillParam.LastHitZombieControllerList;
        // Head, trunk and shield share one controller, so touching a second part of the same
        // zombie does nothing.
        if (zombie == SkillManager::instance->GetLastZombieController(CurrentSkillParam)) return;
        // A drill ball also skips the zombies further back in its list: after A and then B, A is
        // still skipped.
        if (Is(BallKind::kPenetration) && std::ranges::count(pierced, zombie.Get(), &Ref<ZombieController>::Get) > 0)
            return;

        // A mine that is neither planted nor ending shows no hit effect of its own on a zombie.
        const bool flyingMine = Is(BallKind::kMine) && !CurrentSkillParam.PickMine && !destroyEvent;
        const auto shield = part.As<ZombiebodyShieldComponent>();
        if (shield) {
            shield->OnShieldBodyHit(CurrentSkillParam, Position(), hit);
        } else if (const auto head = part.As<ZombieheadComponent>()) {
            // A planted mine that touches a trunk takes the return below, with no effect and no
            // mark; a head or a shield still gets its hit.
            HitHead(*head, hit);
        } else if (const auto trunk = part.As<ZombiebodyComponent>(); trunk && !IsPlantedMine()) {
            trunk->OnBodyHit(CurrentSkillParam, Position(), hit);
        } else {
            return;
        }
        const float depth = zombie->GetObject()->LocalPosition().z;
        if (!shield) zombie->SetEffectParticle({baseballBody->Position(), depth});
        // Outside the branches above, so a stun shot works through a shield too.
        if (isPowerShot && isStunShot) zombie->SetStunSkill(StunDealySec());
        if (!flyingMine) {
            // A trunk's box stands on its body's origin, so the effect rises to the box's middle.
            const Vec2 at = hit.fB.GetBody()->Position();
            SetEffectParticle({at.x, part.As<ZombiebodyComponent>() ? hit.fB.Centre().y : at.y, depth});
        }
        MarkHit();
    }

    void HitHead(ZombieheadComponent& head, const Hit& hit) {
        // The angle runs from the ball's centre to the head and doesn't depend on velocity. A ball
        // 0.5 to the left and 1 above gives about -63 degrees, a hit on the top; one 1 to the left
        // and 1 above gives -45, an ordinary hit.
        const Vec2 way = hit.fB.GetBody()->Position() - Vec2(Position());
        if (std::atan2(way.y, way.x) * kRadToDeg > kHeadTopDegrees)
            return head.OnHeadHit(CurrentSkillParam, Position(), hit);
        // The flag is spent here, so a ball stuns this way once; an ordinary head hit doesn't use
        // it up.
        if (std::exchange(isEephusBall, false)) head.ParentController->SetStunSkill(kEephusStunSeconds);
        head.OnHeadTopHit(CurrentSkillParam, Position(), hit);
    }

    void Land() {
        // Only a ball that has hit something is slowed, which lets it come to rest and end.
        if (isHit) {
            baseballBody->SetLinearDamping(1);
            baseballBody->SetAngularDamping(1);
        }
        // Happens at the first landing only. The place is stored because the ball may roll on
        // during the delay, which OnPhysicsStep counts down before it lets the zombie out.
        if (SpawnZombieID >= MonsterManager::kFirstMonsterID && !spawnZombie) {
            spawnZombie = true;
            spawnZombieDelaySec = MonsterManager::kUnboxingSeconds;
            spawnZombieCreatePos = Position();
            createLine = MonsterManager::instance->BeginUnboxing(Position());
            BaseballSprite->SetEnabled(false);
        }
        if (Is(BallKind::kMine) && baseballHit && !destroyEvent && !CurrentSkillParam.PickMine) PlantMine();
    }

    void PlantMine() {
        SetIsHit(true);
        CurrentSkillParam.PickMine = true;
        CurrentSkillParam.PickMinePosition = {Position().x, kMineY};
        // Zombies struck during the flight have to count as new for the planted mine.
        CurrentSkillParam.LastHitZombieController = nullptr;
        CurrentSkillParam.LastHitZombieControllerList.clear();

        baseballBody->SetUpdateBody(false);
        baseballBody->ResetMotion();
        baseballBody->SetType(BodyType::Static);
        baseballBody->SetSensor(true);
        baseballBody->SetPose(CurrentSkillParam.PickMinePosition, 0);
        GetObject()->SetAngle(0);
        // The object has to move as well as the body: with SetUpdateBody off, OnPhysicsStep sets
        // the body to the object's position and would undo the pose above.
        GetObject()->SetXY(CurrentSkillParam.PickMinePosition);

        BaseballSprite->SetEnabled(false);
        // Made once as a child of the ball and kept for its next lives; Release only hides it.
        if (!mineObject) mineObject = BaseballManager::instance->MineObject.Instantiate(GetObject());
        mineObject->SetActive(true);
        // SetIsHit returns early for a mine and leaves the trail on, so it is taken off here.
        DisableTrailEffectParticle();
        DisableFollowEffectParticle();
    }
};

REGISTER_COMPONENT(BaseballComponent);
