/*
 * Slides the options panel in, applies each change of volume or language at once, and saves when
 * the panel has slid out again. Initialize parks the panel at the right anchor and CoOpen moves it
 * to the left one a frame later, then loads the sliders and language marks from the present
 * settings. Closing runs the slide backwards, and OnClose commits the data only when that tween
 * finishes.
 */
#include "screens/lobby/ui_option.h"

#include "data/persistence/cloud_manager.h"
#include "data/state/client_data_settings.h"
#include "data/tables/string_data_settings.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/gui_manager.h"
#include "services/device/device.h"
#include "services/services.h"
#include "services/settings/settings.h"

REGISTER_COMPONENT(UIOption);

namespace {

constexpr float kSlideSeconds = 0.15f;
constexpr int kShareText = 11001, kResetText = 23050;

using enum SystemLanguage;
// Each language needs its row here. With a language that has none, UpdateLanguageInfo would leave
// every listed overlay on.
constexpr std::pair<SystemLanguage, std::string_view> kLanguageOverlays[] = {
    {Korean, "Disable_KR"},
    {English, "Disable_EN"},
    {Japanese, "Disable_JP"},
    {French, "Disable_FR"},
    {German, "Disable_DE"},
    {Spanish, "Disable_ES"},
    {Portuguese, "Disable_PT"},
    {ChineseSimplified, "Disable_CN"},
    {ChineseTraditional, "Disable_TW"},
    {Indonesian, "Disable_ID"},
};

}  // namespace

void UIOption::Describe(Schema& schema) {
    DESCRIBE_METHOD(OnCloseClick);
    DESCRIBE_METHOD(OnBGMChange);
    DESCRIBE_METHOD(OnSFXChange);
    DESCRIBE_METHOD(OnSFXChangeRelease);
    DESCRIBE_METHOD(OnClickLanguageKR);
    DESCRIBE_METHOD(OnClickLanguageEN);
    DESCRIBE_METHOD(OnClickLanguageJP);
    DESCRIBE_METHOD(OnClickLanguageFR);
    DESCRIBE_METHOD(OnClickLanguageDE);
    DESCRIBE_METHOD(OnClickLanguageES);
    DESCRIBE_METHOD(OnClickLanguagePT);
    DESCRIBE_METHOD(OnClickLanguageCN);
    DESCRIBE_METHOD(OnClickLanguageTW);
    DESCRIBE_METHOD(OnClickLanguageID);
    DESCRIBE_METHOD(OnClickBackup);
    DESCRIBE_METHOD(OnClickRestore);
    DESCRIBE_METHOD(OnReset);
    DESCRIBE_METHOD(OnClickOtherGames);
    DESCRIBE_METHOD(OnClickShare);
}

void UIOption::Initialize() {
    GetLabel("VersionText")->SetText(Device::ApplicationVersion());
    // Set before the routine starts, because CoOpen waits a frame and the panel would otherwise
    // stay where it last stood for that frame.
    GetPart("Root")->SetLocalPosition(AnchorPosition("Anchor_R"));
    StartRoutine(CoOpen());
}

void UIOption::OnCloseClick() {
    PlaySound("button");
    TweenPosition::Begin(GetPart("Root"), kSlideSeconds, AnchorPosition("Anchor_R"))
        .From(AnchorPosition("Anchor_L"))
        .SetEase(Ease::OutQuad)
        .OnFinished({this, &UIOption::OnClose});
}

void UIOption::OnBGMChange(float volume) {
    // Skips values already in use, such as the one CoOpen loads into the slider, so that opening
    // the panel does not set the volume again.
    if (volume != SoundManager::instance->AudioBGMVolume()) SoundManager::instance->SetAudioBGMVolume(volume);
}

void UIOption::OnSFXChange(float volume) {
    if (volume != SoundManager::instance->AudioVolume()) SoundManager::instance->SetAudioVolume(volume);
}

void UIOption::OnSFXChangeRelease() {
    // The click sounds on release, at the volume just chosen, rather than at every step of the
    // drag.
    PlaySound("button");
}

void UIOption::OnClickLanguageKR() {
    OnClickLanguage(static_cast<int>(Korean));
}

void UIOption::OnClickLanguageEN() {
    OnClickLanguage(static_cast<int>(English));
}

void UIOption::OnClickLanguageJP() {
    OnClickLanguage(static_cast<int>(Japanese));
}

void UIOption::OnClickLanguageFR() {
    OnClickLanguage(static_cast<int>(French));
}

void UIOption::OnClickLanguageDE() {
    OnClickLanguage(static_cast<int>(German));
}

void UIOption::OnClickLanguageES() {
    OnClickLanguage(static_cast<int>(Spanish));
}

void UIOption::OnClickLanguagePT() {
    OnClickLanguage(static_cast<int>(Portuguese));
}

void UIOption::OnClickLanguageCN() {
    OnClickLanguage(static_cast<int>(ChineseSimplified));
}

void UIOption::OnClickLanguageTW() {
    OnClickLanguage(static_cast<int>(ChineseTraditional));
}

void UIOption::OnClickLanguageID() {
    OnClickLanguage(static_cast<int>(Indonesian));
}

void UIOption::OnClickLanguage(int language) {
    // The language must be stored first, since UpdateLanguageInfo reads it back to choose the
    // overlays.
    ClientDataSettings::SetLanguage(language);
    UpdateLanguageInfo();
}

void UIOption::UpdateLanguageInfo() {
    for (const auto& [language, overlay] : kLanguageOverlays) {
        // The overlay is what dims a button, so the chosen language has its overlay off: in
        // Korean, Disable_KR is hidden and the other nine show.
        GetSprite(overlay)->SetEnabled(static_cast<int>(language) != ClientDataSettings::CurrentLanguage());
    }
}

void UIOption::OnClickBackup() {
    CloudManager::AskSaveCloud();
}

void UIOption::OnClickRestore() {
    CloudManager::AskLoadCloud();
}

void UIOption::OnReset() {
    // The popup is only a notice. It gets no callback, so the reset follows in the same call and
    // does not depend on the button.
    GUIManager::instance->AddMessagePopup(PopupType::DefaultPopup, PopupStyle::POPUP_OK,
                                          StringDataSettings::instance->GetString(kResetText));
    ClientDataSettings::instance->ResetDataFile();
}

void UIOption::OnClickOtherGames() {
    Services::Machine().OpenUrl(Services::Config().Text("OtherGames_URL"));
}

void UIOption::OnClickShare() {
    // The text comes from the string table, so its format is checked only at run time. A
    // translation may use two placeholders, the kill count and then the store's address; asking
    // for a third makes fmt throw.
    Services::Machine().Share(fmt::format(fmt::runtime(StringDataSettings::instance->GetString(kShareText)),
                                          ClientDataSettings::TotalZombieKill(), Services::Config().Text("StoreURL")));
}

Routine UIOption::CoOpen() {
    co_await NextFrame();
    TweenPosition::Begin(GetPart("Root"), kSlideSeconds, AnchorPosition("Anchor_L"))
        .From(AnchorPosition("Anchor_R"))
        .SetEase(Ease::OutQuad);
    GetPart("BGMSlider")->GetComponent<Slider>()->SetValue(SoundManager::instance->AudioBGMVolume());
    GetPart("SFXSlider")->GetComponent<Slider>()->SetValue(SoundManager::instance->AudioVolume());
    UpdateLanguageInfo();
}

void UIOption::OnClose() {
    // Volume and language changes made while the panel was open are committed together here,
    // before the screen closes itself.
    ClientDataSettings::SerializeJsonDataCommit();
    CloseSelf();
}

Vec3 UIOption::AnchorPosition(std::string_view name) {
    // Only the anchor's x counts, so the slide is purely horizontal: an anchor at (400, 120) gives
    // (400, 0, 0).
    return {GetPart(name)->LocalPosition().x, 0, 0};
}
