#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "screens/lobby/ui_shop_type.h"

class Renderer;
class TeamMemberData;
struct LookData;

/// What a shop knows of one item on show: its object, what it costs, and whether the player owns and has chosen it.
struct ShopContext {
    Ref<Object> ContextObject;
    int Price = 0;
    bool Owned = false;
    bool Selected = false;
};

/// One item of a shop carousel: the model of a batter or pet with its costumes, of a bat or of a ball, shown lit,
/// dimmed or locked.
class ShopObjectData : public Component {
public:
    /// The base look (costume 0) or a costume of a batter or pet.
    struct Look {
        int costumeID;
        std::string name;
        const LookData* data;
    };

    void Describe(Schema& schema) override;
    void OnEnable() override;

    void SetShopCharacterData(const std::string& playerID);
    void SetShopPetData(const std::string& petID);
    void SetShopBatData(const std::string& batID);
    void SetShopBaseballData(const std::string& baseballTypeName);

    /// Null for a bat or a ball.
    TeamMemberData* Member() const;
    const std::vector<Look>& Looks() const { return looks_; }
    const Look& ShownLook() const;
    /// The model of a batter's or pet's look.
    Ref<Object> ModelOf(const Look& look) const;
    void ShowCostume(int costumeID);
    /// Of a batter or pet: whether the look that is shown is owned.
    bool IsOwned() const;
    /// The player uses it, in the look that is shown.
    bool IsEquipped() const;

    /// Of a bat or ball: whether its row is locked.
    bool IsLocked() const;

    /// Shows whether it is owned (`owned` 1), and a bat or ball also whether it is the one at `currentPos`; `locked`
    /// does not change the look.
    void SetRenderer(int owned, bool locked, int currentPos);
    /// A batter or pet has been equipped: it shows off, with confetti if it has just been bought.
    void SelectedItem(bool purchase);

    UIShopType CurrentShopType() const { return currentShopType; }
    std::string ItemID;
    int ShopObjectPos = 0;
    int SelectedCostumeID = 0;

private:
    Ref<Object> AddModel(const Template& source, float scale, Vec3 position);
    /// Makes the model of a look and files it under its template's name.
    void AddLook(int costumeID, std::string name, const LookData& look, const Template& source, float scale,
                 Vec3 position);
    void TakeEquipmentModel(Object& model);
    void OnShopObjectClick();

    UIShopType currentShopType = UIShopType::BatShop;
    Ref<Object> LockSprite;
    Ref<Object> selectParticle;
    std::vector<Look> looks_;
    /// The models: a batter's or pet's looks by template name, a bat by its id, a ball by its type.
    OrderedMap<std::string, Ref<Object>> DicCharacterList, DicPetList, DicBatList, DicBaseballList;
    std::vector<Ref<Renderer>> renderList;
    /// The shine of a bat or ball.
    Ref<Object> particle;
};
