#pragma once

#include "engine/scene/template.h"
#include "foundation/behaviour/cached_behaviour.h"

namespace Kestrix {

/// Instantiates templates under its own object: some on creation, others on its first frame.
class ObjectInstantiater : public CachedBehaviour {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override { InstantiateAll(m_objAwakes); }
    void OnStart() override { InstantiateAll(m_objStarts); }

private:
    void InstantiateAll(const std::vector<Template>& templates);

    std::vector<Template> m_objAwakes;
    std::vector<Template> m_objStarts;
};

}  // namespace Kestrix
