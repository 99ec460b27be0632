#include "engine/render/renderer.h"
#include "engine/scene/schema.h"

/// Puts every renderer on and below its object into one place of the draw order, whatever their z.
class RenderQueueModifyComponent : public Component {
public:
    void Describe(Schema& schema) override { DESCRIBE_FIELDS(RenderQueue); }
    void OnStart() override {
        for (const auto& renderer : GetComponentsInChildren<Renderer>())
            renderer->SetDrawOrder(RenderQueue - kWorldQueue);
    }

private:
    /// The queue in which the world is drawn; a higher one is drawn over it.
    static constexpr int kWorldQueue = 3000;

    int RenderQueue = kWorldQueue;
};

REGISTER_COMPONENT(RenderQueueModifyComponent);
