#pragma once

#include <limits>

#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace Kestrix {

/// Calls its listeners on its first frame and then once every interval. Lateness is not made up.
class IntervalProcessor : public Component {
public:
    /// Adds a processor on the game clock to the object, if there is one.
    static Ref<IntervalProcessor> CreateProcessor(Object* object, float interval,
                                                  const std::vector<Callback>& actions = {});

    void Describe(Schema& schema) override;
    void OnFrame() override;

    float interval() const { return m_fInterval; }
    void SetInterval(float seconds) { m_fInterval = seconds; }
    bool isRealtime() const { return m_bRealtime; }
    void SetRealtime(bool realtime) { m_bRealtime = realtime; }

    void AddProcessor(Callback action);
    void RemoveProcessor(const Callback& action) { std::erase(added_, action); }
    /// The listeners that the template named stay.
    void ClearProcessor() { added_.clear(); }

    /// True at most once an interval: asking starts the next one.
    bool isUpdateTime();

private:
    float m_fInterval = 0.5f;  ///< Seconds.
    bool m_bRealtime = false;
    Action m_eventProcessors;
    std::vector<Callback> added_;
    double m_fNextUpdateTime = std::numeric_limits<float>::lowest();
};

}  // namespace Kestrix
