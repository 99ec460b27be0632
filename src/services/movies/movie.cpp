/*
 * Registers Movie as a component and describes its two fields.
 */
#include "services/movies/movie.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT(Movie);

void Movie::Describe(Schema& schema) {
    DESCRIBE_FIELDS(seconds, volume);
}
