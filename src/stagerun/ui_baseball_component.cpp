/*
 * Keeps at most one kind of ball visible among the object's children, by comparing their names
 * with `typeName`.
 */
#include "engine/scene/schema.h"

/// Shows one of its children, each of which is named after a kind of ball.
class UIBaseballComponent : public Component {
public:
    void Describe(Schema& schema) override {
        DESCRIBE_FIELDS(shown, typeName);
        DESCRIBE_METHOD(SetBaseballType);
        DESCRIBE_METHOD(EnableTrans);
        DESCRIBE_METHOD(DisableTrans);
    }
    void OnStart() override { Show(shown); }

    void SetBaseballType(std::string name) {
        typeName = std::move(name);
        Show(true);
    }
    void EnableTrans() { Show(true); }
    // Leaves `typeName` alone, so `EnableTrans` brings the same ball back.
    void DisableTrans() { Show(false); }

private:
    void Show(bool show) {
        shown = show;
        // Visits all the children, so the ball shown before is hidden in the same pass. A name
        // that matches no child hides them all.
        for (const auto& child : GetObject()->Children()) child->SetActive(show && child->Name() == typeName);
    }

    bool shown = false;
    std::string typeName;
};

REGISTER_COMPONENT(UIBaseballComponent);
