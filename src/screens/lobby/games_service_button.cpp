#include "screens/lobby/games_service_button.h"

#include "engine/scene/schema.h"
#include "services/cloud/cloud_service.h"
#include "services/services.h"

REGISTER_COMPONENT(UIButtonAchievement);
REGISTER_COMPONENT(UIButtonLeaderboard);

void GamesServiceButton::Describe(Schema& schema) {
    DESCRIBE_METHOD(OnClickButton);
}

void GamesServiceButton::OnClickButton() {
    CloudService& service = Services::Cloud();
    if (service.IsSignedIn()) return ShowOverlay();
    service.onSignedInChanged.Add({this, &GamesServiceButton::OnSignedInChanged});
    service.SignIn(false);
}

void GamesServiceButton::OnSignedInChanged(bool isSignedIn) {
    Services::Cloud().onSignedInChanged.Remove({this, &GamesServiceButton::OnSignedInChanged});
    if (isSignedIn) ShowOverlay();
}

void UIButtonAchievement::ShowOverlay() const {
    Services::Cloud().ShowAchievements();
}

void UIButtonLeaderboard::Describe(Schema& schema) {
    GamesServiceButton::Describe(schema);
    DESCRIBE_FIELDS(InternalID);
}

void UIButtonLeaderboard::ShowOverlay() const {
    Services::Cloud().ShowLeaderboard(Services::Cloud().LeaderboardId(InternalID));
}
