/*
 * Builds the wanted board and steers its selection. SetCollectionList makes a poster and a hidden
 * preview for each listed kind; a poster's tap calls SetZombiePreview, which swaps the preview,
 * name and bars. After a claim the poster calls ActiveZombiePreview, which reveals the zombie and
 * starts a delay, and when OnFrame has run that down, NextZombieClaim selects the next poster by
 * the same path as a tap.
 */
#include "screens/lobby/ui_collection.h"

#include "data/tables/monster_data_settings.h"
#include "engine/core/clock.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/ui_motion.h"
#include "screens/lobby/ui_collection_slot.h"
#include "screens/lobby/ui_wanted_zombie.h"

REGISTER_COMPONENT(UICollection);

namespace {

constexpr int kColumns = 3;
constexpr Vec2 kFirstSlot{-220, 90}, kSlotSpacing{220, -330};  // UI units
constexpr float kSelectedY = 52;                               // UI units
constexpr float kScrollStrength = 6;
constexpr float kNextClaimSeconds = 1.5f;
/// The values that fill a bar.
constexpr float kFullHealth = 1100, kFullSpeed = 10, kFullDamage = 500;
/// It climbs out of the ground, so its preview stands behind a cover.
constexpr int kManholeMonster = 108;

}  // namespace

void UICollection::FillBars(GameUIBase& screen, const std::array<std::string_view, 4>& bars, const MonsterData& row) {
    // Same order as the bars. A health of 550 fills half its bar, while the two armour values are
    // added as they are, already shares of a full bar.
    const float amounts[] = {row.Health / kFullHealth, row.Speed / kFullSpeed, row.Damage / kFullDamage,
                             row.Armor + row.HeadArmor};
    for (size_t i = 0; i < bars.size(); ++i) screen.GetSprite(bars[i])->SetFillAmount(amounts[i]);
}

void UICollection::Describe(Schema& schema) {
    DESCRIBE_FIELDS(collectionPrefab, zombieRoot, wantedEffect);
    DESCRIBE_METHOD(OnCloseClick);
}

void UICollection::Initialize() {
    UIMotion::SlideIn(GetPart("Collection"));
    wantedEffect->SetActive(false);
    SetCollectionList();
    // The posters outlast a closing, so they read their saved state again here. NextZombieClaim
    // relies on it.
    for (const auto& slot : collectionSlotList) slot->Change();
    NextZombieClaim();
}

void UICollection::OnFrame() {
    // The first test keeps a spent delay from firing again: it runs out once and rests until
    // ActiveZombiePreview sets it.
    if (nextZombieDelay > 0 && (nextZombieDelay -= Clock::Delta()) <= 0) NextZombieClaim();
}

void UICollection::SetCollectionList() {
    if (!collectionSlotList.empty()) return;
    for (const auto& [id, row] : MonsterDataSettings::instance->DicMonsterData) {
        if (row.Type != MonsterType::NORMAL && row.Type != MonsterType::BOSS) continue;
        const int n = static_cast<int>(collectionSlotList.size());
        const Ref<Object> poster = collectionPrefab.Instantiate(GetPart("CollectionView"));
        poster->SetName(fmt::format("Slot{}", id));
        // Poster 4 is in column 1 of row 1, at (0, -240).
        poster->SetLocalXY(kFirstSlot + kSlotSpacing * Vec2(n % kColumns, n / kColumns));
        collectionSlotList.emplace_back(poster->GetComponent<UICollectionSlot>())->Set(row);
        AddPreview(row);
    }
}

// Asks for the saved state rather than the one a poster shows, so no Change is needed first.
// Without posters the answer is false.
bool UICollection::CheckWantedZombie() const {
    return std::ranges::any_of(collectionSlotList, [](const Ref<UICollectionSlot>& slot) {
        return slot->currentMonsterData.WantedType() == CollectionType::CHECK;
    });
}

bool UICollection::NextZombieClaim() {
    if (collectionSlotList.empty()) return false;
    Ref<UICollectionSlot> chosen = collectionSlotList.front();
    for (const auto& slot : collectionSlotList) {
        // A claimed poster only replaces the choice and the search goes on, while a claimable one
        // ends it. NONE, CLAIM, CHECK, CLAIM picks the third.
        if (slot->enCollectionType != CollectionType::NONE) chosen = slot;
        if (slot->enCollectionType == CollectionType::CHECK) break;
    }
    chosen->OnCollectionSlotClick();
    const Ref<ScrollView> board = GetScrollView("CollectionView");
    // Moves the view opposite to the poster's own offset, leaving x alone: a poster at y 90 gives
    // -38, one at -240 gives 292.
    board->SpringTo({board->GetObject()->LocalPosition().x, kSelectedY - chosen->GetObject()->LocalPosition().y},
                    kScrollStrength);
    return chosen->enCollectionType == CollectionType::CHECK;
}

void UICollection::SetZombiePreview(int MonsterID, bool isActive) {
    currentSelectedMonsterID = MonsterID;
    for (const auto& [id, preview] : dicZombieObject) preview->SetActive(id == MonsterID);
    // The id must have a preview from SetCollectionList; at() throws for any other.
    dicZombieObject.at(MonsterID)->SetRenderer(isActive);
    // Unmarks the caller's poster too, so OnCollectionSlotClick marks its own only after this
    // call.
    for (const auto& slot : collectionSlotList) slot->ShowSelected(false);
    const MonsterData& row = MonsterDataSettings::instance->DicMonsterData[MonsterID];
    GetSprite("CoverSprite")->SetActive(MonsterID == kManholeMonster);
    GetLabel("ZombieNameLabel")->SetText(row.Name);
    FillBars(*this, {"HPSprite", "SPDSprite", "ATKSprite", "DEFSprite"}, row);
}

void UICollection::ActiveZombiePreview(int MonsterID) {
    dicZombieObject.at(MonsterID)->Reveal();
    wantedEffect->SetActive(true);
    ParticleSystem::PlayIn(wantedEffect);
    nextZombieDelay = kNextClaimSeconds;
}

void UICollection::OnCloseClick() {
    // Otherwise the pending move to the next claim could still change the selection while the
    // board slides out.
    nextZombieDelay = 0;
    UIMotion::SlideOut(GetPart("Collection"), [this] { CloseSelf(); });
}

void UICollection::AddPreview(const MonsterData& row) {
    // A kind whose own prefab can't be loaded is shown as the basic zombie.
    const Template own("GUI/Zombie/" + row.PrefabName);
    const Ref<Object> object = (own ? own : Template("GUI/Zombie/BasicZombie")).Instantiate(zombieRoot);
    object->SetLocalPosition(row.UIPos);
    object->SetLocalScale(row.UIScale);
    Ref<UIWantedZombie> preview = object->GetComponent<UIWantedZombie>();
    // The prefab may come without the component, which the preview map needs.
    if (!preview) preview = object->AddComponent<UIWantedZombie>();
    preview->Set(row);
    object->SetActive(false);
    dicZombieObject[row.MonsterID] = preview;
}
