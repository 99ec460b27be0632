#pragma once

#include <map>

#include "bake/sound/studio.h"

/// One named sound of a recipe file (see docs/sound.md), as words that have not been interpreted yet.
struct Recipe {
    struct Line {
        int number;
        Words words;
    };

    std::string name;
    /// The words after the name.
    Line options;
    std::vector<Line> layers;
};

/// The sounds of one file under `content/sound/`.
class RecipeBook {
public:
    explicit RecipeBook(const fs::path& file);

    /// A line before the first name comes out as a recipe without a name.
    const std::vector<Recipe>& Recipes() const { return recipes_; }
    /// All the text that the sound depends on, that of the sounds it uses included.
    std::string Ingredients(const Recipe& recipe) const;
    /// The finished sound. Throws an error that names the line at fault.
    Samples Cook(const Recipe& recipe, const Studio& studio) const;

private:
    Samples Mix(const Recipe& recipe, const Studio& studio) const;
    void AddLayer(Samples& mix, Words words, const Recipe& recipe, const Studio& studio) const;
    Samples Source(const Words& words, const Recipe& recipe, const Studio& studio) const;
    /// Only an earlier sound can be used, which rules out circles.
    const Recipe* FindBefore(const Recipe& user, const std::string& name) const;

    std::vector<Recipe> recipes_;
};
