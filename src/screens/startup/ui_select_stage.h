#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "presentation/ui/game_ui_base.h"
#include "presentation/ui/gui_prefab_name.h"

class StageLevelData;
struct StageInformation;

/// A city's stages as nodes along a scrolling road. The bus drives to the node that is tapped, or after a clear to the
/// next one by itself, and the level popup opens where it stops.
class UISelectStage : public GameUIBase {
public:
    void Describe(Schema& schema) override;
    void OnFrame() override;
    void Initialize() override;
    void Dispose() override;

    /// Drives to that stage and opens its popup. True if the request was ignored, as it is while the bus drives.
    bool SelectStage(int stage_id);
    void OpenSelectLevel();
    /// Where the chosen stage's node is on the screen, in UI units; the centre if it has none.
    Vec3 GetStagePosition();
    void OnBackClick();

    struct Rider {
        std::string_view idPrefix, picture;
    };

    /// Set before opening: drive on to the stage after the one just played.
    bool moveNextLevel = false;
    /// Where the back button leads.
    GUIPrefabName fromUI = GUIPrefabName::UIMainLobby;

private:
    /// Shows the rider whose id prefix the team-mate's id has; leaves the seat as it is for any other.
    void SeatRider(std::string_view seat, std::string_view teamMateID, std::span<const Rider> riders);
    void SetSelectStage();
    void ChooseCurrentStage();
    void CreateStages();
    void DestroyStage();
    const std::vector<const StageInformation*>& Stages() const;
    /// The stage's place on this city's path, from 0; -1 if it isn't on it.
    int PlaceOf(int stageID) const;
    void CentreOn(int place);
    void Drive(int fromPlace, int toPlace);
    void CarMoveEnd();
    void SetCarMoving(bool moving);
    void StartClouds();
    void DriftCloud(Object* cloud, float seconds);
    void CloudEnd();

    Template StagePrefab;
    /// The idling and the driving exhaust.
    std::vector<Ref<Object>> CarPaticle;
    std::vector<Ref<Object>> CloudObject;
    std::vector<Ref<Object>> BackLayer;
    /// Each layer moves by the road's scroll divided by this.
    std::vector<float> LayerSpeed;

    /// The city whose nodes are built.
    int currentNation = 0;
    /// Where the bus stands.
    int currentStage = 0;
    bool CarMoving = false;
    float openLevelDelay = 0;
    float cloudLastPos = 0;
    /// The nodes' views and their objects, in stage order.
    std::vector<Ref<StageLevelData>> stageDataList;
    std::vector<Ref<Object>> stagePrefabList;
    /// Where the bus stops for each node.
    std::vector<Vec3> vecPathList;
    Tween drive_;
};
