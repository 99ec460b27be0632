#pragma once

#include "engine/scene/template.h"
#include "foundation/behaviour/cached_behaviour.h"

namespace Kestrix {

/// Makes children from a template, finds them by index and clears them: the rows of a list, say.
class ChildMaker : public CachedBehaviour {
public:
    /// Adds a maker to the object. Empty if the object or the template is absent.
    static Ref<ChildMaker> CreateChildMaker(Object* object, Template templateChild);

    void Describe(Schema& schema) override;

    /// The new child's `T`. Empty if it has none, or if there is no template.
    template <class T>
    Ref<T> CreateChild() {
        return CreateChild<T>(m_templateChild);
    }
    template <class T>
    Ref<T> CreateChild(const Template& templateChild) {
        return templateChild ? templateChild.Instantiate(GetObject())->GetComponent<T>() : Ref<T>();
    }

    template <class T>
    Ref<T> GetChild(int index) const {
        return index >= 0 && index < childCount() ? GetObject()->Child(index)->GetComponent<T>() : Ref<T>();
    }
    int childCount() const { return GetObject()->ChildCount(); }
    /// It has no children from now on, although they live until the end of the tick.
    void ClearChildren();

    void BackupPosition() { m_posBackup = GetObject()->LocalPosition(); }
    void RestorePosition() { GetObject()->SetLocalPosition(m_posBackup); }

private:
    Template m_templateChild;
    Vec3 m_posBackup{0};
};

}  // namespace Kestrix
