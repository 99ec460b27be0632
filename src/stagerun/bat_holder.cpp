/*
 * Replaces the bat model in a hand and remembers its id, so that asking again for the bat already
 * shown costs nothing.
 */
#include "stagerun/bat_holder.h"

#include "data/tables/player_data_settings.h"

void BatHolder::Show(const std::string& batID, Object* hand, bool lobbyModel) {
    const BatData* bat = PlayerDataSettings::instance->DicBatData.Find(batID);
    // The id has a default before any model exists, so the object is checked too; otherwise the
    // first request for that default would show nothing.
    if (!bat || (currentBatObject && batID == currentBatID)) return;
    if (currentBatObject) currentBatObject->Destroy();
    currentBatID = batID;
    currentBatObject = (lobbyModel ? bat->lobbyBatObject : bat->batObject).Instantiate(hand);
    if (!currentBatObject) return;
    const Ref<Object> grip = currentBatObject->FindChild("Grip");
    // Shifts the model by the opposite of its grip: a grip at (0, -1, 0) puts the model at (0, 1,
    // 0), so the grip meets the hand.
    currentBatObject->SetLocalPosition(grip ? -grip->LocalPosition() : Vec3(0));
}
