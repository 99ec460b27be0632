#pragma once

#include <array>

#include "engine/scene/template.h"
#include "presentation/ui/game_ui_base.h"

class UICollectionSlot;
class UIWantedZombie;
struct MonsterData;

/// The board of wanted zombies: a poster for each ordinary kind and boss, and beside them the selected one, walking.
class UICollection : public GameUIBase {
public:
    /// Fills a screen's bars of health, speed, attack and armour, named in that order.
    static void FillBars(GameUIBase& screen, const std::array<std::string_view, 4>& bars, const MonsterData& row);

    void Describe(Schema& schema) override;
    void Initialize() override;
    void Dispose() override {}
    void OnFrame() override;

    /// Builds the posters and the previews, once.
    void SetCollectionList();
    /// Whether some kind's reward is waiting.
    bool CheckWantedZombie() const;
    /// Selects and scrolls to the first claimable poster; false if it had to take the last claimed or the first.
    bool NextZombieClaim();
    void SetZombiePreview(int MonsterID, bool isActive);
    /// Celebrates a claim, then moves on to the next.
    void ActiveZombiePreview(int MonsterID);
    void OnCloseClick();

    Template collectionPrefab;
    Ref<Object> zombieRoot;
    Ref<Object> wantedEffect;
    int currentSelectedMonsterID = 0;

private:
    void AddPreview(const MonsterData& row);

    /// Seconds.
    float nextZombieDelay = 0;
    std::map<int, Ref<UIWantedZombie>> dicZombieObject;
    std::vector<Ref<UICollectionSlot>> collectionSlotList;
};
