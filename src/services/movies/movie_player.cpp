/*
 * Plays a movie by building its template inside the Holder of a screen overlay. The overlay then
 * counts the time and closes itself, so nothing here waits or keeps state.
 */
#include "services/movies/movie_player.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "services/movies/movie.h"
#include "services/overlays/overlay.h"
#include "services/preferences/preferences.h"
#include "services/services.h"

void MoviePlayer::Play(std::string_view name) {
    const auto screen = Overlay::Open("Services/MovieScreen");
    if (!screen) return;
    // Folder and last extension are dropped: "clips/Intro.mp4" becomes "movies/Intro.xml".
    const std::string file = fmt::format("movies/{}.xml", std::filesystem::path(name).stem().string());
    const Ref<Object> root = Template::FromFile(file).Instantiate(screen->Holder);
    const Ref<Movie> movie = root ? root->GetComponent<Movie>() : Ref<Movie>();
    if (movie && movie->seconds > 0) {
        if (!movie->volume.empty()) {
            const float volume = std::clamp(Services::Prefs().GetFloat(movie->volume, 1), 0.0f, 1.0f);
            // Scales what the template set: a source at 0.5 under a stored volume of 0.4 plays at
            // 0.2.
            for (const Ref<AudioSource>& source : root->GetComponentsInChildren<AudioSource>(Search::All))
                source->SetVolume(source->Volume() * volume);
        }
        screen->CloseAfter(movie->seconds);
    } else {
        Log::Error("can't play the movie '{}': {} needs a <Movie seconds=.../> at its root", name, file);
        screen->Close();
    }
}
