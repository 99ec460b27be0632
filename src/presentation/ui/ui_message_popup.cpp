/*
 * Fills the popup from one message and carries the answer back through that message's callbacks.
 * OpenMessage picks the plain or the shop layout and its buttons. A click handler passes the
 * matching callback to Answer, which locks the buttons, starts the closing motion and then makes
 * the call. When the motion ends, OnReleaseMessagePopup drops the callbacks and closes the popup.
 */
#include "presentation/ui/ui_message_popup.h"

#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/ui_motion.h"

REGISTER_COMPONENT(UIMessagePopup);

namespace {

struct Buttons {
    std::string_view ok, yes, no;
};
constexpr Buttons kMessageButtons{"MessageOkSprite", "MessageYesSprite", "MessageNoSprite"};
constexpr Buttons kShopButtons{"BuyShopOkSprite", "BuyShopYesSprite", "BuyShopCancelSprite"};

}  // namespace

void UIMessagePopup::Describe(Schema& schema) {
    DESCRIBE_FIELDS(MessagePopupObject);
    DESCRIBE_METHOD(OnMessageOkClick);
    DESCRIBE_METHOD(OnMessageYesClick);
    DESCRIBE_METHOD(OnMessageNoClick);
}

void UIMessagePopup::Initialize() {
    UIMotion::PopIn(MessagePopupObject, GetPanel("PopupPanel"));
}

void UIMessagePopup::OpenMessage(const MessageData& messageData) {
    currentActiveOk = messageData.ActiveOk;
    currentActiveNo = messageData.ActiveNo;

    const bool shop = messageData.enPopupType == PopupType::BuyShopPopup;
    GetSprite("DefaultPopup")->SetActive(!shop);
    GetSprite("BuyShopPopup")->SetActive(shop);

    // Only POPUP_YESNO asks with two buttons; any other style but NONE gets the single OK.
    const Buttons& buttons = shop ? kShopButtons : kMessageButtons;
    // A message of no style keeps the last one's buttons, which its answer left untouchable.
    const bool asks = messageData.enPopupStyle == PopupStyle::NONE
                          ? !GetSprite(buttons.ok)->IsActive()
                          : messageData.enPopupStyle == PopupStyle::POPUP_YESNO;
    ShowButton(buttons.ok, !asks);
    ShowButton(buttons.yes, asks);
    ShowButton(buttons.no, asks);

    if (shop) {
        GetLabel("BuyShopPopupLabel")->SetText(messageData.Message);
        GetSprite("BuyShopIconSprite")->SetSprite(messageData.ShopIconSprite);
        GetLabel("BuyShopCountLabel")->SetText(messageData.ShopCountLabel);
        GetSprite("PriceIconSprite")->SetSprite(messageData.PriceIconSprite);
        GetLabel("PriceLabel")->SetText(messageData.PriceLabel);
    } else {
        GetLabel("MessageLabel")->SetText(messageData.Message);
    }
}

void UIMessagePopup::OnMessageOkClick() {
    Answer(currentActiveOk);
}

// Yes shares the OK callback; only No has one of its own.
void UIMessagePopup::OnMessageYesClick() {
    Answer(currentActiveOk);
}

void UIMessagePopup::OnMessageNoClick() {
    Answer(currentActiveNo);
}

// The callback is taken by value, so it stays whole even if running it replaces or clears the
// member it came from.
void UIMessagePopup::Answer(Callback callback) {
    // The closing starts first, so that a callback that fails can't leave the queue blocked.
    for (const Buttons& buttons : {kMessageButtons, kShopButtons}) {
        // Both layouts are locked, whichever is on show, so that a second tap during the closing
        // can't answer twice.
        for (const std::string_view button : {buttons.ok, buttons.yes, buttons.no}) SetTouchable(button, false);
    }
    UIMotion::PopOut(MessagePopupObject, GetPanel("PopupPanel"), {this, &UIMessagePopup::OnReleaseMessagePopup});
    callback();
}

void UIMessagePopup::OnReleaseMessagePopup() {
    currentActiveOk = nullptr;
    currentActiveNo = nullptr;
    CloseSelf();
}
