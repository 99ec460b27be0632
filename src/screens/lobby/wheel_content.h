#pragma once

#include "data/tables/gacha_data_settings.h"

class Label;
class Sprite;

/// One slice of the lucky wheel: its prize's picture, with an amount or else a mark.
class WheelContent : public Component {
public:
    void Describe(Schema& schema) override;
    void Set(const GachaData& data);

    /// The slice's place on the disc, 0 to 7, given by the wheel.
    int index = 0;
    GachaData gacha;
    Ref<Sprite> Image;
    Ref<Sprite> Mark;
    Ref<Label> text;
};
