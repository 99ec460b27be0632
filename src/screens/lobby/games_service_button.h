#pragma once

#include "engine/scene/component.h"

/// A button that shows one of the games service's overlays, signing the player in first if need be.
class GamesServiceButton : public Component {
public:
    void Describe(Schema& schema) override;
    void OnClickButton();

protected:
    /// Listens, once however often it is tapped, for the end of the sign-in that a tap starts.
    void SubscribeEvent();

private:
    /// The player is signed in: shows what the tap asked for.
    virtual void ShowOverlay() const = 0;
    /// The player is not signed in: notes what to show once they are.
    virtual void Subscribe() { SubscribeEvent(); }
    /// The sign-in that a tap started has succeeded.
    virtual void ShowRequested() const { ShowOverlay(); }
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
    void SubscribeEvent(std::string szPlatformID);
    void Subscribe() override;
    void ShowOverlay() const override;
    void ShowRequested() const override;

    /// The platform's id of the leaderboard that the last tap asked for; a sign-in shows that one.
    static std::string s_reqPlatformID;
};
