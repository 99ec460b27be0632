#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "presentation/ui/game_ui_base.h"
#include "screens/ingame/experience_panel.h"

class Slider;
class TreasureBox;

/// Ends a run. A win shows the banner, the chests, the count-up, the experience and the stars; a loss a banner and a
/// gloating zombie. Its buttons take the run down and lead on.
class UIResult : public GameUIBase {
public:
    enum class ResultType { QUIT, RESTART, SHOP, PLAY };

    UIResult();

    void Describe(Schema& schema) override;
    void OnCreate() override;
    void Initialize() override;
    void Dispose() override;
    void OnFrame() override;

    /// Notes the batter's and the pet's experience; call it before the run's is added.
    void UpdateExp();
    /// Gives the player the balls that the stage just won unlocks.
    void NewballTutorial();
    /// Closes the screen, takes the run down and opens what `eResultType` leads to.
    void ResultClose();

    void OnQuit() { Leave(ResultType::QUIT); }
    void OnRestart() { Leave(ResultType::RESTART); }
    void OnShop() { Leave(ResultType::SHOP); }
    void OnPlay() { Leave(ResultType::PLAY); }
    /// The chests have all been opened: the count-up follows shortly.
    void OnTreasureClaim();
    /// Cuts the count-up and the stars short.
    void OnResultSkip();

    ResultType eResultType = ResultType::QUIT;

private:
    void BuildSuccess();
    void BuildFailure();
    /// Makes, and so credits, the earned chests that it has not made yet.
    void CreateChests();
    void ClaimEnable();
    Routine Celebrate();
    Routine CountUp();
    /// Counts `*shown` on to `goal` over `length` seconds, showing it in `label`.
    Routine Count(const char* label, int* shown, int goal, float length = 1);
    /// Shows what the health and the time left added to the score.
    void ShowBonus();
    Routine SweepShine();
    Routine WalkZombie();
    /// One frame of the stars' reveal, one every so often.
    void StepStars();
    void ShowStar(int star);
    void ShowButtons(std::initializer_list<const char*> names);
    void OnResultEnd();
    void Leave(ResultType way);
    void Route();
    void OnChangeHitterExp();
    void OnChangePitcherExp();

    /// The run was won.
    bool isSuccess = false;
    SoundContext scoringSound;
    /// The count-up or the stars are running, and may be skipped.
    bool ResultUpdate = false;
    /// The score, gold and brains that the count-up shows.
    int DrawScore = 0, DrawGold = 0, DrawBrain = 0;
    /// Seconds left of the banner before the chests.
    float resultDelayTime = 0;
    Ref<Object> PlayerRoot;
    Ref<Object> PetRoot;
    /// The chests, silver then golden.
    std::vector<Template> TreasureBoxObject;
    Ref<Object> ClearEffect;
    /// One for each star; then the batter's and the pet's, in that order.
    std::vector<Ref<Object>> StarResultEffect, LevelUpEffect, ExpGlowEffect;
    /// The stars are being revealed: seconds since the last one, and how many are out.
    bool resultStar = false;
    float resultStarDelaySec = 0;
    int resultStarCount = 0;
    /// The failure's zombie is on its way to the left.
    bool failedZombie = false;
    /// A ball that waits for its reveal, which a restart puts off.
    std::string newballName;
    std::vector<Ref<TreasureBox>> treasureBox;
    /// Seconds left before the count-up, once the chests are done with.
    float successOpenDelay = 0;
    /// What the batter's and the pet's panels show, and their levels before the run.
    int DrawHitterExp = 0, DrawHitterLevel = 1, OriginHitterLevel = 1, DrawHitterHP = 0, DrawHitterPower = 0;
    bool hitterLevelUp = false;
    int hitterLevelUpCount = 0;
    float hitterLevelUpArrowSec = 0;
    int DrawPitcherExp = 0, DrawPitcherLevel = 1, OriginPitcherLevel = 1, DrawPitcherCooldown = 0;
    bool pitcherLevelUp = false;
    int pitcherLevelUpCount = 0;
    float pitcherLevelUpArrowSec = 0;
    size_t claimBoxCount = 0;
    bool updateExp = false;
    /// The count-up of score, brains and gold.
    RoutineHandle resultSequence;
    Ref<Slider> hitterExpSlider, pitcherExpSlider;

    RoutineHandle show_;
    ExperiencePanel hitter_;
    ExperiencePanel pitcher_;
};
