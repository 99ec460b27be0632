#pragma once

#include "data/state/records.h"
#include "data/tables/ball_kind.h"
#include "data/tables/skill_parameters.h"
#include "engine/scene/component.h"

/// One kind of ball. Its methods reach the player's saved state for it, and each write is saved at once.
struct BaseballData {
    void Release() { *this = BaseballData(); }

    int Owned() const;
    /// Only stores the number.
    void SetOwned(int owned);
    /// Gives the player the ball: owned, unlocked, and with its achievement if it has one.
    void SetOwned();
    int CurrentSkillLevel() const;
    void SetCurrentSkillLevel(int level);
    /// The parameters of `CurrentSkillLevel`.
    SKillParameters& CurrentParameters() { return DicSkillParameters[CurrentSkillLevel()]; }
    const SKillParameters& CurrentParameters() const { return DicSkillParameters[CurrentSkillLevel()]; }
    void SetNewball(bool enabled) { Newball = enabled; }

    std::string ID;
    /// Shown to the player, and also the preview's template under "GUI/Baseball/".
    std::string BallName;
    std::string TypeName;
    std::string SpriteName;
    std::string Tooltip;
    /// One line on what it does, shown when the player gets it.
    std::string Blurb;
    /// Clearing `UnlockStage` doesn't give it.
    bool ZombieBall = false;
    /// Its place in the shop, from 1; 0 if it isn't listed.
    int ShopIndex = 0;
    int Price = 0;
    std::string HitEffect;
    std::string TrailEffect;
    std::string FollowEffect;
    int UnlockStage = 0;
    /// Like `Newball`, set in play and not saved.
    bool Locked = false;
    bool Newball = false;
    /// Its place among the games service's achievements; negative for none.
    int AchievementIndex = -1;
    SkillLevels DicSkillParameters;
};

/// The kinds of ball, by type name.
class BaseballDataSettings : public Singleton<BaseballDataSettings> {
public:
    static constexpr const char* kStartingBall = BallKind::kDefault.data();

    static BallRecord& BallRecordData();
    static void SaveBallRecord();

    /// Gives the player the starting ball.
    void InitBaseballData();

    DataTable<std::string, BaseballData> DicBaseballData;
};
