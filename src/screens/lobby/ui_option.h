#pragma once

#include "presentation/ui/game_ui_base.h"

/// Volumes, language, backup and restore, and the links out of the game. It slides in over whatever opened it.
class UIOption : public GameUIBase {
public:
    void Describe(Schema& schema) override;
    void Initialize() override;
    void Dispose() override {}

    void OnCloseClick();
    void OnBGMChange(float volume);
    void OnSFXChange(float volume);
    void OnSFXChangeRelease();
    /// The ten language buttons.
    void OnClickLanguageKR();
    void OnClickLanguageEN();
    void OnClickLanguageJP();
    void OnClickLanguageFR();
    void OnClickLanguageDE();
    void OnClickLanguageES();
    void OnClickLanguagePT();
    void OnClickLanguageCN();
    void OnClickLanguageTW();
    void OnClickLanguageID();
    /// Dims every language button but the present one's.
    void UpdateLanguageInfo();
    void OnClickBackup();
    void OnClickRestore();
    void OnReset();
    void OnClickOtherGames();
    void OnClickShare();

private:
    /// Takes a `SystemLanguage` code.
    void OnClickLanguage(int language);
    Routine CoOpen();
    void OnClose();
    Vec3 AnchorPosition(std::string_view name);
};
