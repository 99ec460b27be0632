// Lets a layer be configured while it has no source of its own.
