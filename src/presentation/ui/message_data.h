#pragma once

#include <string>

#include "engine/core/delegate.h"

enum class PopupType { DefaultPopup, BuyShopPopup };
/// `NONE` keeps the buttons of the message before.
enum class PopupStyle { NONE, POPUP_YESNO, POPUP_OK };

/// A request for a message popup, which waits in the screen registry's queue for its turn.
struct MessageData {
    using OkEventHandler = Callback;
    using NoEventHandler = Callback;

    PopupType enPopupType = PopupType::DefaultPopup;
    PopupStyle enPopupStyle = PopupStyle::NONE;
    std::string Message;
    /// For OK and for Yes.
    OkEventHandler ActiveOk;
    NoEventHandler ActiveNo;

    // Only the shop layout shows these.
    std::string ShopIconSprite;
    std::string ShopCountLabel;
    std::string PriceIconSprite;
    std::string PriceLabel;
};
