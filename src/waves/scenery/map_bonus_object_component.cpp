/*
 * Records each renderer's picture at creation, so that SetMapRenderer can put all of them back
 * before it lays the current dungeon level's looks over them.
 */
#include "waves/scenery/map_bonus_object_component.h"

#include "data/tables/level_design_data_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "stagerun/stage_manager.h"

REGISTER_COMPONENT(MapBonusObjectComponent);

void MapBonusObjectComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(wallMesh, wallMesh2, objectMesh, wallMaterial, wallMaterial2, objectMaterial);
}

void MapBonusObjectComponent::OnCreate() {
    for (const auto& renderer : GetComponentsInChildren<Renderer>())
        authored_.emplace_back(renderer, renderer->Image());
}

void MapBonusObjectComponent::SetMapRenderer() {
    // Restoring first means that a group which gets no look below shows its authored picture, not
    // the previous level's.
    for (const auto& [renderer, image] : authored_) renderer->SetImage(image);
    if (!StageID::IsDungeon(StageManager::instance->selectedStage)) return;
    const int level = LevelDesignDataSettings::instance->DicInfiniteData[StageManager::CurrentDesign().InfiniteDesignID]
                          .DifficultyLevel;
    const auto dress = [level](const std::vector<Ref<Renderer>>& renderers, const std::vector<std::string>& looks) {
        // With three looks, levels 1 to 3 take entries 0 to 2; level 0 or 4 logs an error and
        // skips only this group.
        if (level < 1 || level > std::ssize(looks)) return Log::Error("the room has no look for difficulty {}", level);
        for (const auto& renderer : renderers) renderer->SetImage(looks[level - 1]);
    };
    dress(wallMesh, wallMaterial);
    dress(wallMesh2, wallMaterial2);
    dress(objectMesh, objectMaterial);
}
