/*
 * Runs an emergency event that stays open for an hour. The start is stored as text in the client
 * settings, and ReadWindow turns it into the seconds left and a state: OPEN, PLAY or CLEAR.
 * SetAchieveInfo reads the window before it draws, and the state then decides which of the two
 * buttons responds. OnFrame counts down between reads and, when time is up, ends the window and
 * draws the row again.
 */
#include "screens/lobby/ui_emergency.h"

#include "data/state/client_data_settings.h"
#include "engine/core/clock.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/gui_manager.h"
#include "screens/lobby/ui_main_scene.h"
#include "stagerun/stage_ids.h"
#include "stagerun/stage_manager.h"

REGISTER_COMPONENT(UIEmergency);

namespace {

constexpr double kWindowSeconds = 3600;
constexpr int kRewardCash = 20;
constexpr const char* kNoWindow = "0";

std::optional<Kestrix::DateTime> WindowStart() {
    const std::string stored = ClientDataSettings::EmergencyLeftTime();
    int64_t binary = 0;
    // The "0" that marks no window would parse as a number, so the length check is what turns it
    // away.
    if (stored.size() <= 2 || !Parse(stored, binary)) return std::nullopt;
    return Kestrix::DateTime::FromBinary(binary);
}

}  // namespace

void UIEmergency::Describe(Schema& schema) {
    DESCRIBE_FIELDS(rewardObject, rewardParticle);
    DESCRIBE_METHOD(OnEmergencyClick);
    DESCRIBE_METHOD(OnClaimClick);
}

void UIEmergency::OnFrame() {
    if (!updateTime || difTotalSeconds <= 0) return;
    difTotalSeconds -= Clock::Delta();
    if (difTotalSeconds > 0) {
        // With 754.6 seconds left, the label reads 12M : 34S.
        const int seconds = static_cast<int>(std::min(difTotalSeconds, kWindowSeconds));
        GetLabel("TimeLabel")->SetText(fmt::format("{:02}M : {:02}S", seconds / 60, seconds % 60));
        return;
    }
    // Must come before SetAchieveInfo: with the window gone and the state at NONE, ReadWindow
    // arrives at OPEN and not at CLEAR.
    EndWindow();
    SetAchieveInfo();
    ClientDataSettings::SerializeJsonDataCommit();
}

void UIEmergency::Set(int index) {
    GetSprite("ClaimSprite")->SetSprite("claim_new02");
    // Only row 0 is unlocked and carries the event; the others just get the unlit claim sprite.
    if (index != 0) return;
    GetPart("Locked")->SetActive(false);
    SetAchieveInfo();
}

void UIEmergency::SetAchieveInfo() {
    // Comes first, since the state picks the pictures and colours below.
    ReadWindow();
    const bool playing = currentState == EmergencyState::PLAY, cleared = currentState == EmergencyState::CLEAR;
    GetSprite("EmergencyStateSprite")->SetSprite(cleared ? "mission_comp" : playing ? "mission_ing" : "mission_new");
    GetLabel("EmergencyNameLabel")->SetText("S.O.S !");
    GetLabel("EmergencyNameLabel2")->SetText("S.O.S !");
    GetLabel("TimeLabel")
        ->SetColor(cleared   ? Color{0.655f, 0, 0.96f, 1}
                   : playing ? Color{1, 0, 0, 1}
                             : Color{0, 1, 0, 1});
    GetSprite("ClaimSprite")->SetSprite(cleared ? "claim_new01" : "claim_new02");
    GetSprite("RewardSprite")->SetSprite("jewel");
    GetSprite("RewardSprite")->SetNativeSize();
    GetLabel("RewardLabel")->SetText(fmt::format("x {}", kRewardCash));
}

void UIEmergency::OnEmergencyClick() {
    if (currentState != EmergencyState::OPEN && currentState != EmergencyState::PLAY) return;
    PlaySound("button");
    StageManager::instance->selectedStage = StageID::kFirstEmergency;
    GUIManager::instance->OpenGameUI(GUIPrefabName::UISelectLevel);
}

void UIEmergency::OnClaimClick() {
    if (currentState != EmergencyState::CLEAR) return;
    PlaySound("button");
    ClientDataSettings::AddCash(kRewardCash);
    UIMainScene::Get()->FlyReward(Currency::Cash, rewardObject, *GetPart("RewardSprite"));
    ParticleSystem::PlayIn(rewardParticle);
    // ReadWindow leaves CLEAR alone, so the state has to be dropped here. The redraw then makes it
    // OPEN, and a second tap pays nothing.
    currentState = EmergencyState::NONE;
    SetAchieveInfo();
    ClientDataSettings::SerializeJsonDataCommit();
}

void UIEmergency::ReadWindow() {
    if (const auto start = WindowStart()) {
        const Kestrix::DateTime now = ClientDataSettings::instance->CurrentDateTime;
        const double elapsed = (now - *start).TotalSeconds();
        // A clock set back before the start shows the hour as it began, and keeps the start, so that the event is
        // where it was once the clock is right again.
        difTotalSeconds = kWindowSeconds - std::max(elapsed, 0.0);
        if (difTotalSeconds > 0) {
            if (elapsed >= 0) {
                // Stores the start again, counted back from now in whole seconds: at 90.7 elapsed
                // it becomes the time 90 seconds ago.
                ClientDataSettings::SetEmergencyLeftTime(
                    std::to_string(now.AddSeconds(-std::trunc(elapsed)).ToBinary()));
            }
            currentState = EmergencyState::PLAY;
            // Lets OnFrame count down from the value just read.
            updateTime = true;
            return;
        }
        // The hour has passed. This sets NONE, so the code below goes on to OPEN.
        EndWindow();
    } else if (ClientDataSettings::EmergencyLeftTime().size() > 1) {
        // Damaged text would keep the next window from starting.
        EndWindow();
    }
    // Still at PLAY here means that the stored window was reset from elsewhere during play, which
    // counts as cleared. A window that ran out has gone through EndWindow and stands at NONE.
    if (currentState == EmergencyState::PLAY) {
        updateTime = false;
        currentState = EmergencyState::CLEAR;
    }
    // An unclaimed reward survives every redraw until OnClaimClick takes it.
    if (currentState == EmergencyState::CLEAR) return;
    currentState = EmergencyState::OPEN;
    GetLabel("TimeLabel")->SetText("1H");
}

// Changes the settings without committing them; OnFrame does so afterwards.
void UIEmergency::EndWindow() {
    difTotalSeconds = 0;
    updateTime = false;
    ClientDataSettings::SetEmergencyLeftTime(kNoWindow);
    currentState = EmergencyState::NONE;
}
