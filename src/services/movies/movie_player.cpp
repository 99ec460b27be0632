#include "services/movies/movie_player.h"

#include <filesystem>

#include "engine/core/log.h"
#include "services/movies/movie.h"
#include "services/overlays/overlay.h"

void MoviePlayer::Play(std::string_view name) {
    const auto screen = Overlay::Open("Services/MovieScreen");
    if (!screen) return;
    const std::string file = fmt::format("movies/{}.xml", std::filesystem::path(name).stem().string());
    const Ref<Object> root = Template::FromFile(file).Instantiate(screen->Holder);
    const Ref<Movie> movie = root ? root->GetComponent<Movie>() : Ref<Movie>();
    if (movie && movie->seconds > 0) {
        screen->CloseAfter(movie->seconds);
    } else {
        Log::Error("can't play the movie '{}': {} needs a <Movie seconds=.../> at its root", name, file);
        screen->Close();
    }
}
