/*
 * Shows achievements or a leaderboard at once for a signed-in player; otherwise a tap subscribes
 * to the sign-in's outcome, starts it, and shows the overlay if it succeeds.
 */
#include "screens/lobby/games_service_button.h"

#include "engine/scene/schema.h"
#include "services/cloud/cloud_service.h"
#include "services/services.h"

REGISTER_COMPONENT(UIButtonAchievement);
REGISTER_COMPONENT(UIButtonLeaderboard);

std::string UIButtonLeaderboard::s_reqPlatformID;

void GamesServiceButton::Describe(Schema& schema) {
    DESCRIBE_METHOD(OnClickButton);
}

void GamesServiceButton::OnClickButton() {
    CloudService& service = Services::Cloud();
    if (service.IsSignedIn()) return ShowOverlay();
    // Subscribing comes first, so an answer that arrives during SignIn itself is not missed.
    Subscribe();
    service.SignIn(false);
}

void GamesServiceButton::SubscribeEvent() {
    Event<bool>& signedIn = Services::Cloud().onSignedInChanged;
    signedIn.Remove({this, &GamesServiceButton::OnSignedInChanged});
    signedIn.Add({this, &GamesServiceButton::OnSignedInChanged});
}

void GamesServiceButton::OnSignedInChanged(bool isSignedIn) {
    // Each subscription serves one answer. After a failure nothing shows, and the next tap
    // subscribes anew.
    Services::Cloud().onSignedInChanged.Remove({this, &GamesServiceButton::OnSignedInChanged});
    if (isSignedIn) ShowRequested();
}

void UIButtonAchievement::ShowOverlay() const {
    Services::Cloud().ShowAchievements();
}

void UIButtonLeaderboard::Describe(Schema& schema) {
    GamesServiceButton::Describe(schema);
    DESCRIBE_FIELDS(InternalID);
}

void UIButtonLeaderboard::SubscribeEvent(std::string szPlatformID) {
    // Shared by all leaderboard buttons, so after taps on two of them the later one's board is
    // shown.
    s_reqPlatformID = std::move(szPlatformID);
    GamesServiceButton::SubscribeEvent();
}

void UIButtonLeaderboard::Subscribe() {
    SubscribeEvent(Services::Cloud().LeaderboardId(InternalID));
}

void UIButtonLeaderboard::ShowOverlay() const {
    Services::Cloud().ShowLeaderboard(Services::Cloud().LeaderboardId(InternalID));
}

void UIButtonLeaderboard::ShowRequested() const {
    Services::Cloud().ShowLeaderboard(s_reqPlatformID);
}
