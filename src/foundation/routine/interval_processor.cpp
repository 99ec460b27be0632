/*
 * Runs its listeners from `OnFrame` whenever `isUpdateTime` finds the interval over: first those
 * of `m_eventProcessors`, then those in `added_`.
 */
#include "foundation/routine/interval_processor.h"

#include "engine/core/clock.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT_AS(Kestrix::IntervalProcessor, "IntervalProcessor");

namespace Kestrix {

Ref<IntervalProcessor> IntervalProcessor::CreateProcessor(Object* object, float interval,
                                                          const std::vector<Callback>& actions) {
    if (!object) return {};
    const Ref<IntervalProcessor> processor = object->AddComponent<IntervalProcessor>();
    processor->SetInterval(interval);
    for (const Callback& action : actions) processor->AddProcessor(action);
    return processor;
}

void IntervalProcessor::Describe(Schema& schema) {
    DESCRIBE_FIELDS(m_fInterval, m_bRealtime, m_eventProcessors);
}

void IntervalProcessor::OnFrame() {
    if (!isUpdateTime()) return;
    m_eventProcessors();
    // Iterates over a copy, because an action may call `AddProcessor` or `RemoveProcessor` and so
    // invalidate iterators into `added_`.
    for (const Callback& action : std::vector(added_)) action();
}

void IntervalProcessor::AddProcessor(Callback action) {
    if (action) added_.push_back(std::move(action));
}

bool IntervalProcessor::isUpdateTime() {
    const double now = m_bRealtime ? Clock::UnscaledTime() : Clock::Time();
    if (m_fNextUpdateTime > now) return false;
    // Counts from this frame, not from the missed due time: due at 10.0 with an interval of 0.5
    // but asked at 10.2, it is next due at 10.7.
    m_fNextUpdateTime = now + m_fInterval;
    return true;
}

}  // namespace Kestrix
