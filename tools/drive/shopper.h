#pragma once

class Driver;

/// Claims and spends between stages as a player would, touching the lobby's and the shop's real widgets: the wanted
/// zombies' rewards, chests with jewels, levels for the pitcher and batter with the jewels beyond the next chest's
/// price, and gold on the bat and balls in use, while half of every stage's takings is put aside for the next
/// team-mate. It decides by what the game knows of the purse and the gear, so it is the same for the same seed.
class Shopper {
public:
    explicit Shopper(Driver& driver);

    /// From the lobby, and back to it.
    void Visit();
    /// Counts half of what the purse gained since the last call towards the next team-mate.
    void Earned();

private:
    void ClaimWanted();
    void BuyChest();
    void BuyTeamMate();
    void LevelUpTeam();
    void EquipBestBat();
    void LevelUpGear();
    /// Opens that page of the shop and moves along it to the item at `index`.
    void Select(const char* tab, int index);

    Driver& driver_;
    /// Gold put aside for the next team-mate; levels are bought only from the rest.
    int savings_;
    int lastGold_;
    /// Jewels kept for the next golden chest.
    int chestPrice_ = 0;
};
