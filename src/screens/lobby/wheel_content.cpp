/*
 * Fills a slice from a prize's data, showing either the amount or the mark but not both.
 */
#include "screens/lobby/wheel_content.h"

#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

REGISTER_COMPONENT(WheelContent);

void WheelContent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(Image, Mark, text);
}

void WheelContent::Set(const GachaData& data) {
    // A part already set is kept; the search by child name serves only for empty ones.
    if (!Image) Image = GetObject()->Find("Image")->GetComponent<Sprite>();
    if (!Mark) Mark = GetObject()->Find("Mark")->GetComponent<Sprite>();
    if (!text) text = GetComponentInChildren<Label>(Search::All);
    gacha = data;
    using enum GachaData::GACHATYPE;
    // A reward of 50 jewels shows "50"; a type outside these four shows the mark, and its text is
    // set but hidden.
    const bool counted = data.Type == COIN || data.Type == JEWEL || data.Type == BRAIN || data.Type == ENERGY;
    Image->SetSprite(data.Image);
    text->SetText(std::to_string(data.Reward));
    text->SetActive(counted);
    Mark->SetActive(!counted);
}
