/*
 * Plays the part of an advert network with the game's own pictures. Loading, opening and closing
 * are each reported through the ResultQueue, so no callback runs from inside the call that caused
 * it.
 */
#include "services/adverts/picture_adverts.h"

#include "services/overlays/overlays.h"
#include "services/result_queue.h"

namespace {

class PictureAdvert : public InterstitialAdvert, public std::enable_shared_from_this<PictureAdvert> {
public:
    PictureAdvert(ResultQueue& results, std::string picture) : results_(results), picture_(std::move(picture)) {}

    void Load() override { results_.Post(WhileAlive(&PictureAdvert::FinishLoading)); }
    bool IsLoaded() const override { return loaded_; }

    void Show() override {
        // Uses up the load: a second Show, or one without a load, does nothing.
        if (!std::exchange(loaded_, false)) return;
        // Captures the queue rather than the advert, which may be gone when the picture is tapped.
        Overlays::ShowPicture(
            picture_, [&results = results_, closed = WhileAlive(&PictureAdvert::TellClosed)] { results.Post(closed); });
        results_.Post(WhileAlive(&PictureAdvert::TellOpened));
    }

private:
    // The step is dropped if the advert has died; otherwise the lock keeps it alive until its
    // callback returns. Needs an advert owned by a shared_ptr.
    std::function<void()> WhileAlive(void (PictureAdvert::*step)()) {
        return [weak = weak_from_this(), step] {
            if (const auto advert = weak.lock()) (*advert.*step)();
        };
    }

    void FinishLoading() {
        loaded_ = !picture_.empty() && Overlays::HasPicture(picture_);
        if (loaded_) {
            if (onLoaded) onLoaded();
        } else if (onFailedToLoad) {
            onFailedToLoad(picture_.empty() ? "no fill" : "no picture named " + picture_);
        }
    }

    void TellOpened() {
        if (onOpened) onOpened();
    }

    void TellClosed() {
        if (onClosed) onClosed();
    }

    ResultQueue& results_;
    std::string picture_;
    bool loaded_ = false;
};

}  // namespace

void PictureAdverts::Initialize(std::function<void()> done) {
    results_.Post(std::move(done));
}

std::shared_ptr<InterstitialAdvert> PictureAdverts::CreateInterstitial(std::string adUnit) {
    return std::make_shared<PictureAdvert>(results_, std::move(adUnit));
}
