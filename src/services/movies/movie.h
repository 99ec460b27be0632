#pragma once

#include "engine/scene/component.h"

/// Marks the root of a movie's template, and says how long it runs: `<Movie seconds="12"/>`.
class Movie : public Component {
public:
    void Describe(Schema& schema) override;

    float seconds = 1;
};
