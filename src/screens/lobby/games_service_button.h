#pragma once

#include "engine/scene/component.h"

/// A button that shows one of the games service's overlays, signing the player in first if need be.
class GamesServiceButton : public Component {
public:
    void Describe(Schema& schema) override;
    void OnClickButton();

private:
    virtual void ShowOverlay() const = 0;
    void OnSignedInChanged(bool isSignedIn);
};

class UIButtonAchievement : public GamesServiceButton {
    void ShowOverlay() const override;
};

class UIButtonLeaderboard : public GamesServiceButton {
public:
    void Describe(Schema& schema) override;

    /// The game's own name for the leaderboard; without one, all are shown.
    std::string InternalID;

private:
    void ShowOverlay() const override;
};
