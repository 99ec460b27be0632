#pragma once

#include "engine/scene/component.h"

/// Marks the root of a movie's template, and says how long it runs: `<Movie seconds="12"/>`. `volume` names the stored
/// volume, from 0 to 1, that the movie's sounds obey, as the game's own do: `<Movie seconds="12"
/// volume="AudioBGMVolume"/>`.
class Movie : public Component {
public:
    void Describe(Schema& schema) override;

    float seconds = 1;
    std::string volume;
};
