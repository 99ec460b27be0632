#pragma once

#include "engine/render/mesh.h"

/// One renderer for a thing made of several cut-outs, such as a head with its jaw. Disabled, it hides everything on
/// and below its object; while its colour is not neutral, the meshes there take it in place of their own. It may have
/// a picture itself.
class MeshGroup : public Mesh {
public:
    void ModifyContext(DrawContext& context) const override;
};
