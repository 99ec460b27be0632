/*
 * Reads the settings renderers share, and sets the painter up before each `Draw`.
 */
#include "engine/render/renderer.h"

#include "engine/core/guarded.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"

void Renderer::Describe(Schema& schema) {
    std::optional<std::string> image;
    DESCRIBE_FIELDS(image, order_);
    schema.Field("material", material_.name);
    schema.Field("color", material_.color);
    schema.Field("additive", material_.additive);
    // Without an image the picture stays as it was, while an empty one clears it. An unknown one
    // is reported and changes nothing.
    if (!image) return;
    if (image->empty() || Picture::Exists(*image)) {
        SetImage(*image);
    } else {
        schema.Error(fmt::format("there is no picture \"{}\"", *image));
    }
}

void Renderer::Paint(Painter& painter, const Affine& plane, const DrawContext& context, float jump) {
    painter.Begin(history_.Towards(plane, painter.TickFraction(), jump), context);
    // This must follow `Begin`, which switches additive drawing off.
    painter.SetAdditive(material_.additive);
    Guarded(Name(), [&] { Draw(painter); });
}
