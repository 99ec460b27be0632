#pragma once

#include <functional>
#include <string>
#include <vector>

/// What the services draw over the game. Their looks are the templates under `content/templates/Services/`.
namespace Overlays {

struct Row {
    std::string title;
    std::string text;
    /// Shown at the right, such as a score.
    std::string value;
    /// Rows that have not been earned are dimmed.
    bool earned = true;
};

/// A line that fades by itself, and holds nothing up.
void ShowNotice(const std::string& text);

/// These two cover the game, whose ticks wait until the player closes them.
void ShowList(const std::string& title, const std::vector<Row>& rows);
void ShowPicture(const std::string& picture, std::function<void()> closed);

bool HasPicture(const std::string& picture);

}  // namespace Overlays
