#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_tween.h"
#include "screens/startup/story_button_screen.h"
#include "services/http/http_client.h"
#include "services/services.h"
#include "services/settings/settings.h"

/// The panel that slides over the start menu with the text at the news address, fetched anew each time.
class UIStartNews : public StoryButtonScreen {
public:
    void Describe(Schema& schema) override {
        StoryButtonScreen::Describe(schema);
        DESCRIBE_METHOD(OnCloseClick);
    }
    void Initialize() override { StartRoutine(CoOpen()); }

    void OnCloseClick() {
        PlaySound("button");
        Slide("In", "Out", {this, &UIStartNews::CloseSelf});
    }

private:
    static constexpr float kSlideSeconds = 0.15f;
    /// More than fits the panel at any size is not worth laying out.
    static constexpr HttpLimits kLimits{.bodyBytes = 16 << 10};

    /// Between the markers of those names.
    void Slide(std::string_view from, std::string_view to, Callback done = {}) {
        const auto place = [this](std::string_view marker) { return Vec3(GetPart(marker)->LocalPosition().x, 0, 0); };
        TweenPosition::Begin(GetPart("News"), kSlideSeconds, place(to))
            .From(place(from))
            .SetEase(Ease::OutQuad)
            .OnFinished(done);
    }

    Routine CoOpen() {
        co_await NextFrame();
        Slide("Out", "In");
        GetLabel("NewsText")->SetText("");
        const std::string address = Services::Config().Text("NewsTextURL");
        if (address.empty()) co_return;
        const auto request = Services::Http().Get(address, kLimits);
        while (!request->done) co_await NextFrame();
        if (request->Succeeded()) {
            GetLabel("NewsText")->SetText(request->body);
        } else {
            // Being offline is no fault of the game.
            Log::Warning("no news: {}", request->error);
        }
    }
};

REGISTER_COMPONENT(UIStartNews);
