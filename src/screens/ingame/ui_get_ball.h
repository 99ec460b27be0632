#pragma once

#include <string>

#include "presentation/ui/game_ui_base.h"

/// Shows off a ball that the player has just obtained, and closes by itself after about three seconds.
class UIGetBall : public GameUIBase {
public:
    /// Opens the screen for that ball type.
    static void Reveal(const std::string& typeName);

    void Describe(Schema& schema) override;
    void Initialize() override;
    void Dispose() override;

    /// The ball type to show at the next opening.
    std::string baseballName;
    Ref<Object> BaseballObject;
    Ref<Object> particle;

private:
    Routine Show();

    Ref<Object> ballObject;
};
