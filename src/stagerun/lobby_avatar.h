#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class Animator;
class Renderer;

/// What the lobby's and the shop's models of characters and pets share: they stay in place, fidget every few seconds,
/// and are darker while not owned.
class LobbyAvatar : public Component {
public:
    void Describe(Schema& schema) override;
    void OnFrame() override;

    void SetRenderer(bool owned);
    /// Seconds since the last fidget.
    float IdleSeconds() const { return idleTimer_; }

    std::vector<Ref<Renderer>> renderList;

protected:
    /// `idleTrigger` with 0, 1 or 2 appended plays a fidget; `idleTimer`, the kind's own field, counts the seconds
    /// since the last one. A pet fidgets once five seconds are up (`onTheMark`), a character only after them.
    LobbyAvatar(std::string_view idleTrigger, float& idleTimer, bool onTheMark)
        : idleTrigger_(idleTrigger), idleTimer_(idleTimer), onTheMark_(onTheMark) {}

    void StartIdling();
    void PlaySelection();

private:
    std::string_view idleTrigger_;
    float& idleTimer_;
    bool onTheMark_;
    Ref<Animator> animator_;
};
