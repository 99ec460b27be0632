#include "engine/ui/panel.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT(Panel);

void Panel::Describe(Schema& schema) {
    UIElement::Describe(schema);
    if (schema.Has("size")) clip_ = Clip::Rectangle;
    schema.Field("clip", clip_, {"none", "rectangle", "hole"});
    DESCRIBE_FIELDS(center_, size_);
}

void Panel::SetClipRegion(Vec4 region) {
    center_ = {region.x, region.y};
    size_ = glm::max(Vec2(region.z, region.w), 0.0f);
}
