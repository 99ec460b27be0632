/*
 * Plays a versus opening and then cycles a search line. Initialize puts the parts at their
 * starting places and queues the tweens by delay; the end of the later bolt starts the particles
 * and the centre light, and the end of that light calls NextLighting, which brings in the cards
 * and lets OnFrame run the dots. The tweens are tied to this object, so Dispose can stop them
 * together.
 */
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/core/clock.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/game_ui_base.h"

/// The player's team squares up to an unknown opponent. There is no matchmaking behind it: the search goes on until
/// the player backs out.
class UIMainPvp : public GameUIBase {
public:
    void Describe(Schema& schema) override {
        DESCRIBE_FIELDS(animCurve, vsParticle);
        DESCRIBE_METHOD(OnBackClick);
        DESCRIBE_METHOD(SetLightning);
    }

    void Initialize() override {
        // A tween left from an earlier opening could otherwise finish now and run NextLighting
        // over the fresh state.
        Dispose();
        GetPart("PvpBottom")->SetActive(false);
        GetLabel("LoadingLabel")->SetText("");
        isLoading = false;
        ParticleSystem::StopIn(vsParticle);
        for (const Slide& side : kSides) Start(side, kSideSeconds).Easing(animCurve);
        for (const Slide& card : kCards) GetPart(card.part)->SetLocalXY(card.from);
        ShowTeam();

        // NextLighting fades the centre out, so a new opening has to bring it back.
        GetWidget("PvpCenter")->SetAlpha(1);
        GetPart("LightCenterSprite")->SetLocalScale(0);
        Strike("LightTopSprite", kTopBoltDelay);
        // The later bolt carries the callback: it ends at 0.3 + 0.15 = 0.45 s, after the sides
        // have arrived at 0.4 s, and the centre light then takes until about 0.6 s.
        Strike("LightBottomSprite", kBottomBoltDelay).OnComplete([this] {
            Tween::Scale(GetPart("LightCenterSprite"), 1, kLightSeconds).Link(this).OnComplete([this] {
                NextLighting();
            });
            ParticleSystem::PlayIn(vsParticle);
        });
    }

    void Dispose() override { Tween::KillOf(this); }

    void OnFrame() override {
        // The test also adds up the time, but not before isLoading is set, so nothing builds up
        // during the opening. The slack lets a frame that falls just short of 0.15 s count.
        if (!isLoading || (loadingDelay += Clock::Delta()) < kDotSeconds - Clock::kSlackSeconds) return;
        loadingDelay = 0;
        // Indexes 0, 1 and 2 give one, two and three dots, then the line starts over at one.
        GetLabel("LoadingLabel")->SetText("searching for opponent" + std::string(loadingIndex + 1, '.'));
        loadingIndex = (loadingIndex + 1) % kMostDots;
    }

    void OnBackClick() {
        PlaySound("menu_back");
        CloseSelf();
    }

    /// Bindable, and does nothing: the opening itself strikes every bolt.
    void SetLightning() {}

private:
    // A horizontal move: the part jumps to `from` and slides to `toX`, keeping its y.
    struct Slide {
        const char* part;
        Vec2 from;
        float toX;
        float delaySeconds;
    };

    static inline const Slide kSides[] = {{"PvpLeft", {-990, 0}, -290, 0}, {"PvpRight", {976, 0}, 276, 0}};
    // The hitter cards wait 0.1 s, as long as a pitcher card takes to arrive.
    static inline const Slide kCards[] = {{"LeftPitcherInfo", {-438, 38}, -238, 0},
                                          {"LeftHitterInfo", {-438, -130}, -238, 0.1f},
                                          {"RightPitcherInfo", {462, 38}, 262, 0},
                                          {"RightHitterInfo", {462, -130}, 262, 0.1f}};
    static constexpr float kSideSeconds = 0.4f, kCardSeconds = 0.1f, kLightSeconds = 0.15f, kFadeSeconds = 0.2f;
    static constexpr float kTopBoltDelay = 0.2f, kBottomBoltDelay = 0.3f, kDotSeconds = 0.15f;
    static constexpr int kMostDots = 3;
    static constexpr float kHitterX = 15, kBroadHitterX = 1;

    Tween Start(const Slide& slide, float seconds) {
        GetPart(slide.part)->SetLocalXY(slide.from);
        return Tween::LocalMoveX(GetPart(slide.part), slide.toX, seconds).Delay(slide.delaySeconds).Link(this);
    }

    void ShowTeam() {
        const PlayerData& hitter = PlayerDataSettings::CurrentPlayer();
        const Ref<Object> portrait = GetPart("HitterSprite");
        portrait->SetLocalXY({hitter.ID == "CHA_3_1" ? kBroadHitterX : kHitterX, portrait->LocalPosition().y});
        GetSprite("HitterSprite")->SetSprite(hitter.SpriteName);
        GetLabel("HitterLevelLabel")->SetText(std::to_string(hitter.CurrentLevel()));
        const PetData& pitcher = PetDataSettings::CurrentPet();
        GetSprite("PitcherSprite")->SetSprite(pitcher.SpriteName);
        GetLabel("PitcherLevelLabel")->SetText(std::to_string(pitcher.CurrentLevel()));
    }

    // Fades and fills the bolt over the same span and returns the fill, so a callback on it runs
    // when the strike is over.
    Tween Strike(std::string_view name, float delaySeconds) {
        const Ref<Sprite> bolt = GetSprite(name);
        bolt->SetFillAmount(0);
        Tween::Fade(bolt, 1, kLightSeconds).Delay(delaySeconds).Link(this);
        return Tween::Between(this, 0.0f, 1, kLightSeconds, [bolt](float fill) { bolt->SetFillAmount(fill); })
            .Delay(delaySeconds);
    }

    void NextLighting() {
        Tween::Fade(GetWidget("PvpCenter"), 0, kFadeSeconds).Easing(Ease::OutQuint).Link(this);
        for (const Slide& card : kCards) Start(card, kCardSeconds).Easing(Ease::OutExpo);
        GetPart("PvpBottom")->SetActive(true);
        isLoading = true;
        loadingDelay = 0;
        loadingIndex = 0;
    }

    Curve animCurve;
    Ref<Object> vsParticle;
    /// The search line's dots are cycling.
    bool isLoading = false;
    /// Seconds since the dots last changed.
    float loadingDelay = 0;
    /// Dots shown next, less one.
    int loadingIndex = 0;
};

REGISTER_COMPONENT(UIMainPvp);
