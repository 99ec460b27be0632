/*
 * Slides the level list in and then goes one of two ways. Without a saved run it shows the locks
 * and brings on DungeonLumo, whose balloon steps through a ring of lines; with one, the panel
 * stays at alpha 0 and the end of the same slide opens the reward screen. The play and reward
 * buttons select a level before they open the next screen, because that selection is how the level
 * is passed on.
 */
#include "data/state/client_data_settings.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/typewriter.h"
#include "presentation/ui/gui_manager.h"
#include "screens/lobby/ui_main_scene.h"
#include "screens/startup/dungeon/dungeon.h"
#include "screens/startup/ui_main_dungeon_reward.h"
#include "stagerun/stage_ids.h"

/// The three dungeon levels, with the debtor's comments on them. While a run is saved it stays unseen, and hands over
/// to that run's reward screen.
class UIMainDungeon : public GameUIBase {
public:
    void Describe(Schema& schema) override {
        DESCRIBE_FIELDS(DungeonPopupObject, underParticle);
        DESCRIBE_METHOD(OnNextLumo);
        DESCRIBE_METHOD(OnCloseClick);
        DESCRIBE_METHOD(OnDungeonPlayClick0);
        DESCRIBE_METHOD(OnDungeonPlayClick1);
        DESCRIBE_METHOD(OnDungeonPlayClick2);
        DESCRIBE_METHOD(OnDungeonRewardClick0);
        DESCRIBE_METHOD(OnDungeonRewardClick1);
        DESCRIBE_METHOD(OnDungeonRewardClick2);
    }

    void Initialize() override {
        // Ends tweens left from an earlier showing, so that an old completion can't fire into this
        // one.
        Dispose();
        // Without this reset, a screen shown again after a close would ignore its close, play and
        // reward buttons.
        leaving_ = false;
        GetPart("DungeonLumo")->SetActive(false);
        GetPart("LumoTextBalloon")->SetActive(false);
        const bool running = ClientDataSettings::CurrentDungeonID() > 0;
        GetPanel("DungeonPanel")->SetAlpha(running ? 0 : 1);
        DungeonPopupObject->SetLocalPosition({0, kHiddenY, 0});
        // The list waits 0.2 seconds at -700 and rises for 0.5, so either continuation comes after
        // 0.7 seconds, even when the panel can't be seen.
        Tween::LocalMoveY(DungeonPopupObject, kShownY, kSlideSeconds)
            .Easing(Dungeon::LobbyCurve())
            .Delay(kSlideDelay)
            .Link(this)
            .OnComplete({this, running ? &UIMainDungeon::ResumeRun : &UIMainDungeon::LumoText});
        if (!running) ShowLocks();
    }

    void Dispose() override { Tween::KillOf(this); }

    void OnNextLumo() {
        // The old line is hidden while the balloon springs from 0.7 back to full size; Say shows
        // the label again with the new text.
        GetPart("LumoTextLabel")->SetActive(false);
        GetPart("LumoTextBalloon")->SetLocalScale(kBalloonSqueeze);
        Tween::Scale(GetPart("LumoTextBalloon"), 1, kBalloonSeconds)
            .Easing(Ease::OutBack)
            .Link(this)
            .OnComplete([this] { Say((lumoTextIndex + 1) % std::size(kLumoTexts)); });
    }

    void OnCloseClick() {
        // Sets the flag and tests its old value in one step, so a second tap can't start another
        // fade and climb.
        if (std::exchange(leaving_, true)) return;
        PlaySound("button");
        Tween::Between(this, 1.0f, kLeavingAlpha, kFadeSeconds,
                       [this](float alpha) { GetPanel("DungeonPanel")->SetAlpha(alpha); })
            .Easing(Ease::InQuad)
            .OnComplete({this, &UIMainDungeon::OnCloseMainDungeon});
        // Runs beside the fade. The screen closes when its own 0.3 seconds are over, without
        // waiting for the camera.
        Dungeon::ClimbToLobby();
    }

    void OnCloseMainDungeon() { CloseSelf(); }

    void OnDungeonPlayClick0() { PlayLevel(0); }
    void OnDungeonPlayClick1() { PlayLevel(1); }
    void OnDungeonPlayClick2() { PlayLevel(2); }
    void OnDungeonRewardClick0() { ShowRewards(0); }
    void OnDungeonRewardClick1() { ShowRewards(1); }
    void OnDungeonRewardClick2() { ShowRewards(2); }

private:
    /// Levels count from 0.
    void PlayLevel(int level) {
        if (leaving_ || !IsOpen(level)) return;
        Dungeon::Select(StageID::kFirstDungeon + level);
        UIMainScene::Get()->collide = false;
        GUIManager::instance->OpenGameUI(GUIPrefabName::UISelectLevel);
    }

    void ShowRewards(int level) {
        // There is no lock check here as there is in PlayLevel: the rewards of a locked level can
        // be looked at.
        if (leaving_) return;
        Dungeon::Select(StageID::kFirstDungeon + level);
        UIMainDungeonReward::Open(false);
    }

    static constexpr std::string_view kLumoTexts[] = {
        "[c][00A000]z[-][/c]-underground is dangerous ...\nbut, The rewards will be worth it!",
        "do you know kimchi?\nit's very delicious."};
    // In UI units.
    static constexpr float kHiddenY = -700, kShownY = -37;
    static constexpr float kLumoX = -193, kLumoHiddenY = -420, kLumoShownY = -230;
    static constexpr float kBalloonShut = 30, kBalloonOpen = 480;
    static constexpr float kSlideDelay = 0.2f, kSlideSeconds = 0.5f, kLumoSeconds = 0.3f, kBalloonSeconds = 0.2f;
    static constexpr float kFadeSeconds = 0.3f, kLeavingAlpha = 0.5f, kBalloonSqueeze = 0.7f;

    static StageProgress& Progress(int level) {
        return ClientDataSettings::GetStageProgress(StageID::kFirstDungeon + level);
    }
    // Anything but NotClear counts as open, so a level marked Try can be played before it has ever
    // been cleared.
    static bool IsOpen(int level) { return Progress(level).ClearType != StageClearType::NotClear; }

    void ShowLocks() {
        // Opens the first level in the saved progress. It must come before the loop, which reads
        // that state for the lock and the glow.
        if (!IsOpen(0)) Progress(0).SetClearType(StageClearType::Try);
        // underParticle needs an entry for each level, since at() throws on a shorter list.
        for (int level = 0; level < Dungeon::kLevels; ++level) {
            GetPart("LockObject", level)->SetActive(!IsOpen(level));
            (IsOpen(level) ? ParticleSystem::PlayIn : ParticleSystem::StopIn)(underParticle.at(level));
        }
    }

    void ResumeRun() {
        // A reward screen that is already up keeps its selection and its buttons.
        if (GUIManager::instance->IsOpen(GUIPrefabName::UIMainDungeonReward)) return;
        // The reward screen builds its rows from the selection as it opens, so the saved level is
        // selected first.
        Dungeon::Select(ClientDataSettings::CurrentDungeonID());
        UIMainDungeonReward::Open(true);
    }

    void LumoText() {
        const Ref<Object> lumo = GetPart("DungeonLumo");
        lumo->SetActive(true);
        lumo->SetLocalPosition({kLumoX, kLumoHiddenY, 0});
        Tween::LocalMoveY(lumo, kLumoShownY, kLumoSeconds).Easing(Ease::OutCirc).Link(this).OnComplete([this] {
            LumoBalloon();
        });
    }

    void LumoBalloon() {
        const Ref<Sprite> balloon = GetSprite("LumoTextBalloon");
        balloon->SetActive(true);
        // Undoes the squeeze, in case an earlier showing was closed in the middle of OnNextLumo.
        balloon->GetObject()->SetLocalScale(1);
        balloon->SetWidth(kBalloonShut);
        GetPart("LumoTextLabel")->SetActive(false);
        Tween::Between(this, kBalloonShut, kBalloonOpen, kBalloonSeconds, [balloon](float width) {
            balloon->SetWidth(width);
        }).OnComplete([this] { Say(0); });
    }

    void Say(size_t index) {
        lumoTextIndex = index;
        const Ref<Label> label = GetLabel("LumoTextLabel");
        // The text is replaced and the typing restarted while the label is still hidden, so the
        // previous line doesn't show.
        label->SetText(kLumoTexts[index]);
        label->GetComponent<Typewriter>()->Restart();
        label->SetActive(true);
    }

    Ref<Object> DungeonPopupObject;
    /// The glow of each open level.
    std::vector<Ref<Object>> underParticle;
    size_t lumoTextIndex = 0;
    bool leaving_ = false;
};

REGISTER_COMPONENT(UIMainDungeon);
