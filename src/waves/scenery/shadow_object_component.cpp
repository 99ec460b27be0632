#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "stagerun/stage_manager.h"
#include "zombies/zombie_controller.h"

/// Keeps a shadow flat on the street under its parent. Underground, and until its zombie is released, it is hidden.
class ShadowObjectComponent : public Component {
public:
    void Describe(Schema& schema) override { DESCRIBE_FIELDS(ModifyPos); }
    void OnStart() override {
        renderer_ = GetComponent<Renderer>();
        parentController = GetComponentInParent<ZombieController>();
        defaultRotation = GetObject()->LocalRotation();
    }
    void OnAfterFrame() override {
        // A corpse's blinking takes the shadow along.
        if (!parentController || !parentController->die) {
            renderer_->SetEnabled(!StageManager::IsUnderground() &&
                                  (!parentController || parentController->activateMonster));
        }
        const Vec3 parent = GetObject()->Parent()->Position();
        SetPosition(Vec3(parent.x, kStreetY, parent.z) + ModifyPos);
        GetObject()->SetRotation(defaultRotation);
    }

private:
    static constexpr float kStreetY = -8.235f;

    Vec3 ModifyPos{0};
    Ref<Renderer> renderer_;
    Ref<ZombieController> parentController;
    Quat defaultRotation;
};

REGISTER_COMPONENT(ShadowObjectComponent);
