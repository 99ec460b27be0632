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
/// and tells its screen.
///
///     const Ref<TreasureBox> chest = TreasureBox::Create(row, TreasureBox::kGolden, false);
///     chest->Revealed.Add({this, &Screen::ClaimEnable});
///     chest->Appear(0, 1);
class TreasureBox : public GameUIBase {
public:
    static constexpr int kSilver = 0, kGolden = 1;

    /// A chest of that kind under `parent`, already `Set`.
    static Ref<TreasureBox> Create(Object* parent, int type, bool isGold);
    /// As above, from a chest template of the screen's own.
    static Ref<TreasureBox> Create(const Template& box, Object* parent, int type, bool isGold);
    /// The grade of bat that a draw from 0 to 999 gives.
    static ItemGrade GradeOf(int type, int draw);

    void Describe(Schema& schema) override;
    void Initialize() override {}
    void Dispose() override {}
    void OnFrame() override { arrows_.Update(); }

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
    Routine DropIn(float delay);
    Routine Open();

    Ref<Animator> BoxAnimator;
    Ref<Object> boxParticle;
    Ref<Object> openParticle;
    Ref<Object> GoldRoot;
    Ref<Object> BatRoot;
    Ref<Object> BatObject;
    Curve batAnimCurve;
    Ref<ParticleSystem> batParticle;
    Ref<Object> batLevelUpParticle;
    LevelUpArrows arrows_{*this, "", {40, 30}, 25};
};
