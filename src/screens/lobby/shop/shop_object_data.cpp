/*
 * Builds the model or models of one carousel item and draws them by ownership and position. One of
 * the four SetShop methods fills the item from its table row; the shop type it sets first decides
 * which table and which model map the other methods read. A batter or pet gets a list of looks
 * with the base look in front, and SelectedCostumeID picks the one on show, which ownership,
 * equipment and model all follow. A bat or ball has no looks and is coloured through its renderers
 * instead.
 */
#include "screens/lobby/shop/shop_object_data.h"

#include "data/state/client_data_settings.h"
#include "data/tables/baseball_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/gui_manager.h"
#include "screens/lobby/ui_main_shop.h"
#include "stagerun/lobby_pet_controller.h"
#include "stagerun/lobby_player_controller.h"

REGISTER_COMPONENT(ShopObjectData);

namespace {

/// UI units for each unit of a model.
constexpr float kCharacterScale = 36, kPetScale = 42, kBatScale = 48, kBallScale = 180;
constexpr Vec3 kCharacterPlace{0, -150, 400}, kPetPlace{0, -100, 300}, kBallPlace{0, 0, 300};
constexpr Vec3 kCharacterCheerPlace{0, 0, 400}, kPetCheerPlace{0, 50, 300};
constexpr Color kDimmed = Color::Grey(0.3f), kSilhouette = Color::Grey(0);

}  // namespace

void ShopObjectData::Describe(Schema& schema) {
    DESCRIBE_FIELDS(LockSprite, selectParticle);
    DESCRIBE_METHOD(OnShopObjectClick);
}

void ShopObjectData::OnEnable() {
    // Confetti from an earlier purchase may still be active, so it is switched off whenever the
    // item is enabled again.
    selectParticle->SetActive(false);
}

Ref<Object> ShopObjectData::AddModel(const Template& source, float scale, Vec3 position) {
    const Ref<Object> model = source.Instantiate(GetObject()->Find("Models"));
    model->SetLocalScale(scale);
    model->SetLocalPosition(position);
    return model;
}

void ShopObjectData::AddLook(int costumeID, std::string name, const LookData& look, const Template& source, float scale,
                             Vec3 position) {
    auto& models = currentShopType == UIShopType::PetShop ? DicPetList : DicCharacterList;
    const Ref<Object> model = AddModel(source, scale, position);
    // Each look has a template of its own; a second look of the same one is shown by the first one's model.
    if (!models.Add(look.PrefabName, model)) model->Destroy();
    // The look keeps a pointer into the table row, so the row must stay where it is as long as the
    // item lives.
    looks_.push_back({costumeID, std::move(name), &look});
}

Ref<Object> ShopObjectData::ModelOf(const Look& look) const {
    const auto& models = currentShopType == UIShopType::PetShop ? DicPetList : DicCharacterList;
    const Ref<Object>* model = models.Find(look.data->PrefabName);
    // Callers use the result without a test, which holds because AddLook files a model for each
    // look it lists.
    return model ? *model : Ref<Object>();
}

void ShopObjectData::SetShopCharacterData(const std::string& playerID) {
    currentShopType = UIShopType::CharacterShop;
    ItemID = playerID;
    const auto add = [&](int costumeID, const auto& look) {
        AddLook(costumeID, look.PlayerName, look, look.LobbyPlayerObject, kCharacterScale, kCharacterPlace);
    };
    const PlayerData& row = PlayerDataSettings::instance->DicPlayerData[playerID];
    // The base look goes in first: ShownLook falls back on the first entry, and the ability window
    // takes its name from it.
    add(0, row);
    for (const auto& [costumeID, costume] : row.DicCostumeData) add(costumeID, costume);
    ShowCostume(0);
}

void ShopObjectData::SetShopPetData(const std::string& petID) {
    currentShopType = UIShopType::PetShop;
    ItemID = petID;
    GetObject()->Find("PetDrum")->SetActive(true);
    const auto add = [&](int costumeID, const auto& look) {
        AddLook(costumeID, look.PetName, look, look.LobbyPetObject, kPetScale, kPetPlace);
    };
    const PetData& row = PetDataSettings::instance->DicPetData[petID];
    add(0, row);
    for (const auto& [costumeID, costume] : row.DicCostumeData) add(costumeID, costume);
    ShowCostume(0);
}

void ShopObjectData::SetShopBatData(const std::string& batID) {
    currentShopType = UIShopType::BatShop;
    ItemID = batID;
    const BatData& row = PlayerDataSettings::instance->DicBatData[batID];
    DicBatList.Add(batID, AddModel(row.lobbyBatObject, kBatScale, row.UIPos));
    DicBatList.At(batID)->SetLocalEuler(row.UIRot);
    TakeEquipmentModel(*DicBatList.At(batID));
}

void ShopObjectData::SetShopBaseballData(const std::string& baseballTypeName) {
    currentShopType = UIShopType::BaseballShop;
    ItemID = baseballTypeName;
    const BaseballData& row = BaseballDataSettings::instance->DicBaseballData[baseballTypeName];
    DicBaseballList.Add(baseballTypeName, AddModel("GUI/Baseball/" + row.BallName, kBallScale, kBallPlace));
    TakeEquipmentModel(*DicBaseballList.At(baseballTypeName));
}

void ShopObjectData::TakeEquipmentModel(Object& model) {
    renderList = model.GetComponentsInChildren<Renderer>();
    // The shine keeps its own colours: it is switched on and off as a whole, while the other
    // renderers are tinted.
    std::erase_if(renderList, [](Ref<Renderer> renderer) { return renderer.As<ParticleSystem>(); });
    if (const auto shine = model.GetComponentInChildren<ParticleSystem>()) particle = shine->GetObject();
    // Position -1 matches no place in the carousel, so an owned bat or ball starts dimmed with its
    // shine off until SetInfo passes the real position.
    SetRenderer(IsOwned() ? 1 : 0, IsLocked(), -1);
}

TeamMemberData* ShopObjectData::Member() const {
    if (currentShopType == UIShopType::CharacterShop) return PlayerDataSettings::instance->DicPlayerData.Find(ItemID);
    if (currentShopType == UIShopType::PetShop) return PetDataSettings::instance->DicPetData.Find(ItemID);
    return nullptr;
}

const ShopObjectData::Look& ShopObjectData::ShownLook() const {
    const auto shown = std::ranges::find(looks_, SelectedCostumeID, &Look::costumeID);
    // An unknown costume id falls back to the base look. For a bat or ball the list is empty and
    // at() throws, so callers check Member() or the shop type first.
    return shown != looks_.end() ? *shown : looks_.at(0);
}

void ShopObjectData::ShowCostume(int costumeID) {
    SelectedCostumeID = costumeID;
    // Two looks can share one model, so hiding is finished before anything is shown; in a single
    // pass a later look could hide the model again.
    for (const Look& look : looks_) ModelOf(look)->SetActive(false);
    ModelOf(ShownLook())->SetActive(true);
}

bool ShopObjectData::IsOwned() const {
    if (const TeamMemberData* row = Member()) {
        // Base look and costumes are owned separately: with costume 2 shown, an owned batter still
        // counts as not owned until costume 2 is bought.
        return (SelectedCostumeID != 0 ? row->GetCostumeProgress(SelectedCostumeID).Owned : row->Owned()) == 1;
    }
    if (currentShopType == UIShopType::BatShop) return PlayerDataSettings::instance->DicBatData[ItemID].Owned() == 1;
    return BaseballDataSettings::instance->DicBaseballData[ItemID].Owned() == 1;
}

bool ShopObjectData::IsEquipped() const {
    const TeamMemberData* row = Member();
    // A ball counts as equipped at all times; a bat is compared by its id.
    if (!row) return currentShopType == UIShopType::BaseballShop || ItemID == ClientDataSettings::CurrentBatID();
    const bool current = row == &PlayerDataSettings::CurrentPlayer() || row == &PetDataSettings::CurrentPet();
    return current && row->CurrentCostumeID() == SelectedCostumeID;
}

bool ShopObjectData::IsLocked() const {
    if (currentShopType == UIShopType::BatShop) return PlayerDataSettings::instance->DicBatData[ItemID].Locked;
    if (currentShopType == UIShopType::BaseballShop)
        return BaseballDataSettings::instance->DicBaseballData[ItemID].Locked;
    return false;
}

void ShopObjectData::SetRenderer(int owned, bool locked, int currentPos) {
    // With currentPos 2, an owned bat at 2 is lit, an owned one at 3 is dimmed, and one not owned
    // is a silhouette even at 2.
    const bool isOwned = owned == 1, lit = isOwned && currentPos == ShopObjectPos;
    if (currentShopType == UIShopType::CharacterShop) {
        const auto batter = ModelOf(ShownLook())->GetComponent<LobbyPlayerController>();
        batter->SetRenderer(isOwned);
        batter->Set(true);
    } else if (currentShopType == UIShopType::PetShop) {
        ModelOf(ShownLook())->GetComponent<LobbyPetController>()->SetRenderer(isOwned);
    }
    // The list is empty for a batter or pet, whose controllers above do the drawing.
    for (const auto& renderer : renderList) renderer->SetColor(lit ? kNeutralColor : isOwned ? kDimmed : kSilhouette);
    if (particle) particle->SetActive(lit);
    LockSprite->SetActive(!isOwned);
}

void ShopObjectData::SelectedItem(bool purchase) {
    // SelectItem calls this for a bat too, which has no look to act on.
    if (!Member()) return;
    const bool pet = currentShopType == UIShopType::PetShop;
    if (purchase) {
        SoundManager::instance->PlaySound("newball");
        selectParticle->SetLocalPosition(pet ? kPetCheerPlace : kCharacterCheerPlace);
        selectParticle->SetActive(true);
        ParticleSystem::PlayIn(selectParticle);
    }
    if (pet) {
        ModelOf(ShownLook())->GetComponent<LobbyPetController>()->SelectPet();
    } else {
        ModelOf(ShownLook())->GetComponent<LobbyPlayerController>()->SelectPlayer();
    }
}

void ShopObjectData::OnShopObjectClick() {
    SoundManager::instance->PlaySound("button");
    // The click reports type and position and leaves the item itself unchanged; the shop decides
    // what follows.
    GUIManager::instance->GetGameUI<UIMainShop>()->SetShopObjectData(currentShopType, ShopObjectPos);
}
