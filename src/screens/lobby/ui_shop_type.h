#pragma once

/// The shop's pages; no page shows `GoldShop`.
enum class UIShopType { GoldShop, BatShop, PetShop, CharacterShop, BaseballShop };
