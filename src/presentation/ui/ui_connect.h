#pragma once

#include "presentation/ui/game_ui_base.h"

/// Dims the screen, blocks every touch and spins a ball while a purchase or a stage start is under way.
class UIConnect : public GameUIBase {
public:
    using ConnectEventHandler = Callback;

    void Initialize() override;
    void Dispose() override { CloseEvent(); }
    void OnFrame() override;

    /// Leaves only the blocking: nothing is seen of the popup until it is opened again.
    void SetCollider();

    /// Calls the handler and keeps it for `ReConnectEvent`.
    void SetConnectEvent(ConnectEventHandler sender);
    void ReConnectEvent() { ActiveConnectEvent(); }
    /// Stops the spinner.
    void CloseEvent() { loadingAni = false; }

private:
    void HideFrames();

    bool loadingAni = false;
    int loadingSpriteCount = 1;
    float spriteDelaySec = 0;
    ConnectEventHandler ActiveConnectEvent;
};
