#pragma once

#include "data/tables/item_grade.h"
#include "engine/scene/template.h"
#include "engine/tween/curve.h"
#include "presentation/ui/game_ui_base.h"
#include "screens/ingame/level_up_arrows.h"

class Animator;
class ParticleSystem;
struct BatData;

/// A chest. `Set` rolls its content and credits it at once; the rest is a show: it drops in, waits for a tap, opens
/// and tells its screen. Each screen that shows chests names their templates, silver first, then golden.
///
///     const Ref<TreasureBox> chest = TreasureBox::Create(TreasureBoxObject, row, TreasureBox::kGolden, false);
///     chest->Revealed.Add({this, &Screen::ClaimEnable});
///     chest->Appear(0, 1);
class TreasureBox : public GameUIBase {
public:
    static constexpr int kSilver = 0, kGolden = 1;

    /// A chest of that kind, from its template in `templates`, under `parent`, already `Set`. A kind that has no
    /// template of its own looks silver.
    static Ref<TreasureBox> Create(const std::vector<Template>& templates, Object* parent, int type, bool isGold);
    /// As above, from that chest template.
    static Ref<TreasureBox> Create(const Template& box, Object* parent, int type, bool isGold);
    /// The grade of bat that a draw from 0 to 999 gives.
    static ItemGrade GradeOf(int type, int draw);

    void Describe(Schema& schema) override;
    void Initialize() override {}
    void Dispose() override {}
    void OnFrame() override;

    /// With `isGold`, a silver chest may hold gold in place of a bat.
    void Set(int type, bool isGold);
    /// Takes place `num`, from 0, in a row of `count`, and drops in. The chest must be active.
    void Appear(int num, int count);
    void OnOpenClick();

    /// Raised once its content is on show.
    Event<> Revealed;
    /// Null for gold.
    const BatData* currentBatData = nullptr;

private:
    void GrantBat(ItemGrade grade);
    Routine DropIn();
    Routine Open();
    Routine RockCoins();
    /// Shows what it held and tells its screen.
    void ResultTreasure();
    void ShowLevelUp();

    Ref<Animator> BoxAnimator;
    /// The pictures of the chest itself, which fade once it has been opened.
    std::vector<Ref<Object>> BoxRenderer;
    Ref<Object> boxParticle;
    Ref<Object> openParticle;
    Ref<Object> GoldRoot;
    /// The coins, which rock once they have settled.
    Ref<Object> GoldObject;
    Ref<Object> BatRoot;
    Ref<Object> BatObject;
    Curve batAnimCurve;
    Ref<ParticleSystem> batParticle;
    Ref<Object> batLevelUpParticle;

    int boxType = kSilver;
    /// It holds gold rather than a bat.
    bool gold = false;
    /// Where the bat stands, and where the chest stands in its row.
    Vec3 startPos{0}, targetAppear{0};
    /// Seconds left before it drops in and may be tapped, before the tapped lid opens, before the opening is done,
    /// and before the coins rock.
    float appearDelay = 0, timeOpen = 0, openBoxDelay = 0, goldAppearDelay = 0;
    /// How far the opening has got: 1 once it has burst, 2 once the prize is out.
    int openCount = 0;
    /// The level-up show of a bat that it has levelled: its wait in seconds, then the arrows.
    bool batLevelUp = false;
    float batLevelUpDelay = 0;
    int batLevelUpCount = 0;
    float batLevelUpArrowSec = 0;
    LevelUpArrows arrows_{*this, "", {40, 30}, 25, {batLevelUp, batLevelUpCount, batLevelUpArrowSec}};
};
