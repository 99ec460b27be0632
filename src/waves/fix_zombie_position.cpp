#include "engine/scene/schema.h"

/// Holds its object at one local position and scale, whatever else tries to move it.
class FixZombiePosition : public Component {
public:
    void Describe(Schema& schema) override { DESCRIBE_FIELDS(modifyPos, modifyScale); }
    void OnFrame() override {
        GetObject()->SetLocalPosition(modifyPos);
        GetObject()->SetLocalScale(modifyScale);
    }

private:
    Vec3 modifyPos{0};
    Vec3 modifyScale{1};
};

REGISTER_COMPONENT(FixZombiePosition);
