#pragma once

#include "presentation/ui/game_ui_base.h"
#include "presentation/ui/message_data.h"

/// Shows one queued message with OK, or with Yes and No. The registry opens it; it closes itself once answered.
class UIMessagePopup : public GameUIBase {
public:
    void Describe(Schema& schema) override;
    void Initialize() override;
    void Dispose() override {}

    void OpenMessage(const MessageData& messageData);

    void OnMessageOkClick();
    void OnMessageYesClick();
    void OnMessageNoClick();

    Ref<Object> MessagePopupObject;

private:
    void Answer(Callback callback);
    void OnReleaseMessagePopup();

    MessageData::OkEventHandler currentActiveOk;
    MessageData::NoEventHandler currentActiveNo;
};
