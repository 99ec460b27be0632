#pragma once

#include <string>
#include <vector>

#include "presentation/ui/game_ui_base.h"
#include "screens/ingame/experience_panel.h"

class TreasureBox;

/// Ends a run. A win shows the banner, the chests, the count-up, the experience and the stars; a loss a banner and a
/// gloating zombie. Its buttons take the run down and lead on.
class UIResult : public GameUIBase {
public:
    enum class ResultType { QUIT, RESTART, SHOP, PLAY };

    UIResult();

    void Describe(Schema& schema) override;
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
    void OnTreasureClaim() { claimed_ = true; }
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
    Routine Count(const char* label, int goal);
    Routine SweepShine();
    Routine WalkZombie();
    void ShowStar(int star);
    void ShowButtons(std::initializer_list<const char*> names);
    void OnResultEnd();
    void Leave(ResultType way);
    void Route();

    Ref<Object> PlayerRoot;
    Ref<Object> PetRoot;
    Ref<Object> ClearEffect;
    std::vector<Ref<Object>> StarResultEffect;

    ExperiencePanel hitter_;
    ExperiencePanel pitcher_;
    bool updateExp = false;
    /// The count-up or the stars are running, and may be skipped.
    bool ResultUpdate = false;
    RoutineHandle show_;
    SoundContext scoringSound;
    std::vector<Ref<TreasureBox>> treasureBox;
    size_t claimBoxCount = 0;
    bool claimed_ = false;
    /// A ball that waits for its reveal, which a restart puts off.
    std::string newballName;
};
