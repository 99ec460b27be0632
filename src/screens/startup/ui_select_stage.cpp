/*
 * Runs a city's stage road: it lays out a node for each stage, puts the bus at one of them and
 * drives it along the path to another. Initialize clears what an earlier opening left running,
 * then starts the clouds and builds the road through SetSelectStage. A selection goes from
 * SelectStage through Drive and CarMoveEnd to OpenSelectLevel, with a countdown in OnFrame when
 * the bus has driven on after a clear. Node objects, their views and the bus stops share one
 * index, a stage's place in Stages(), so the three lists must be filled and cleared together.
 */
#include "screens/startup/ui_select_stage.h"

#include "data/main_root.h"
#include "data/state/client_data_settings.h"
#include "engine/core/clock.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_root.h"
#include "presentation/ui/gui_manager.h"
#include "presentation/ui/ui_main_bg.h"
#include "screens/lobby/stage_level_data.h"
#include "screens/lobby/ui_main_scene.h"
#include "stagerun/game_play_system.h"
#include "stagerun/stage_manager.h"

REGISTER_COMPONENT(UISelectStage);

namespace {

// In UI units. Six nodes fill a screen, and the road's picture repeats with them.
constexpr float kFirstNodeX = -533.33f, kNodeSpacing = 213.332f;
// The heights repeat every six nodes: node 7, counted from 0, takes entry 7 % 6 = 1 and stands at
// -100.
constexpr std::array<float, 6> kNodeY = {-110, -100, -110, -115, -95, -110};
constexpr float kBonusNodeDrop = 8, kRoadAboveNode = 45;
constexpr float kStoryNodeScale = 0.8f;
constexpr float kFurthestScroll = -7680;

// A drive takes the same time however many nodes it passes. The longer time is for driving on to
// the next stage.
constexpr float kDriveSeconds = 1, kDriveOnSeconds = 2.5f;
/// How long a newly opened node is shown off before its popup covers it.
constexpr float kOpeningSeconds = 1;
// An index into CarPaticle, which therefore needs at least two entries, since at() throws for a
// missing one.
constexpr size_t kDrivingEffect = 1;

constexpr float kCloudEndX = 2560;
constexpr float kCloudSecondsPerScreen = 80;

/// Who rides on the bus, by the id of the team-mate chosen in the shop.
constexpr UISelectStage::Rider kBatterRiders[] = {{"CHA_1", "map_mike"}, {"CHA_2", "map_jj"}, {"CHA_3", "map_rook"}};
constexpr UISelectStage::Rider kPetRiders[] = {{"PET_1", "map_saru"}, {"PET_2", "map_jack"}, {"PET_3", "map_yang"}};

void Select(const StageInformation& stage) {
    StageManager::instance->selectedStage = stage.LevelDesignMapID;
    StageManager::instance->InfiniteDesignLevelID = stage.Design().InfiniteDesignID;
}

}  // namespace

void UISelectStage::Describe(Schema& schema) {
    DESCRIBE_FIELDS(StagePrefab, CarPaticle, CloudObject, BackLayer, LayerSpeed);
    DESCRIBE_METHOD(OnBackClick);
}

void UISelectStage::Initialize() {
    GUIManager::instance->CloseGameUI<UIMainBG>();
    GUIManager::instance->GetGameUI<UIMainBG>()->ChangeSprite("bgbg", false);
    // Opening it while it is open starts afresh.
    Dispose();
    StartClouds();
    SetSelectStage();
    SeatRider("Hitter", ClientDataSettings::CurrentPlayerID(), kBatterRiders);
    SeatRider("Pitcher", ClientDataSettings::CurrentPetID(), kPetRiders);
}

void UISelectStage::SeatRider(std::string_view seat, std::string_view teamMateID, std::span<const Rider> riders) {
    // Only the start of the id has to match, so an id that begins with PET_2 gets map_jack.
    const auto rider = std::ranges::find_if(riders, [&](const Rider& r) { return teamMateID.starts_with(r.idPrefix); });
    if (rider == riders.end()) return;
    const Ref<Sprite> sprite = GetSprite(seat);
    sprite->SetSprite(rider->picture);
    sprite->SetNativeSize();
}

// A drive that is killed here no longer reaches CarMoveEnd, so the pending popup and the moving
// state are reset by hand. With CarMoving left on, SelectStage would ignore every request after
// the next opening.
void UISelectStage::Dispose() {
    for (const Ref<Object>& cloud : CloudObject) Tween::KillOf(cloud);
    drive_.Kill();
    openLevelDelay = 0;
    if (CarMoving) SetCarMoving(false);
}

void UISelectStage::OnFrame() {
    // The popup opens once, in the frame where the countdown passes zero. After that the first
    // test fails until CarMoveEnd sets a new delay.
    if (openLevelDelay > 0 && (openLevelDelay -= Clock::Delta()) <= 0) OpenSelectLevel();

    const Ref<ScrollView> road = GetScrollView("DragPanel");
    const float x = road->GetObject()->LocalPosition().x;
    // At or beyond either end the road is only pulled back into its bounds, and the layers keep
    // their place for that frame.
    if (x >= 0 || x <= kFurthestScroll) return road->RestrictWithinBounds();
    // With a clip offset of 300 and a LayerSpeed of 3, a layer stands at -100. LayerSpeed needs an
    // entry for each layer, since at() throws, and none may be zero.
    for (size_t i = 0; i < BackLayer.size(); ++i)
        BackLayer[i]->SetLocalXY({-road->ClipOffset().x / LayerSpeed.at(i), BackLayer[i]->LocalPosition().y});
}

const std::vector<const StageInformation*>& UISelectStage::Stages() const {
    return StageManager::instance->stageInfoList.at(currentNation);
}

int UISelectStage::PlaceOf(int stageID) const {
    const auto found = std::ranges::find(Stages(), stageID, &StageInformation::LevelDesignMapID);
    return found == Stages().end() ? -1 : static_cast<int>(found - Stages().begin());
}

// Nodes are built once per city and reused on later openings, when SetInfo alone brings them up to
// date. The order matters: the old city's nodes go first, then currentStage is chosen, and only
// then are the bus and the view placed by it.
void UISelectStage::SetSelectStage() {
    const StageManager& stages = *StageManager::instance;
    // The tutorial's stage belongs to no city.
    const int nation = std::max(stages.selectedNation, static_cast<int>(StageManager::NationType::London));
    const bool newCity = std::exchange(currentNation, nation) != nation;
    if (newCity) DestroyStage();
    if (Stages().empty()) return;
    ChooseCurrentStage();
    if (stageDataList.empty()) CreateStages();
    for (size_t i = 0; i < stageDataList.size(); ++i) stageDataList[i]->SetInfo(Stages()[i]->LevelDesignMapID);

    const Ref<Object> car = GetPart("Car");
    // ChooseCurrentStage has left currentStage on this city's path, so PlaceOf can't give -1 as an
    // index here.
    car->SetLocalPosition(vecPathList[PlaceOf(currentStage)]);
    car->SetLocalEuler(Vec3(0));
    CentreOn(PlaceOf(currentStage));

    const int next = stages.NextStageInfo() ? stages.NextStageInfo()->LevelDesignMapID : currentStage;
    // With no next stage, or one that lies in another city, there is nowhere to drive. The flag is
    // dropped, so that a later tap isn't taken for a drive onward.
    if (next == currentStage || PlaceOf(next) < 0) moveNextLevel = false;
    if (!moveNextLevel) return;
    CentreOn(PlaceOf(next));
    SelectStage(next);
}

// Guarantees that currentStage is on this city's path, which must not be empty. Before a drive
// onward the bus stays where it stood, as that is where the drive starts. Otherwise the selected
// stage is taken, then the last one played, and at last the city's first.
void UISelectStage::ChooseCurrentStage() {
    const StageManager& stages = *StageManager::instance;
    if (moveNextLevel && PlaceOf(currentStage) >= 0) return;
    if (!moveNextLevel && PlaceOf(stages.selectedStage) >= 0) {
        currentStage = stages.selectedStage;
        return;
    }
    const StageInformation* selected = stages.GetStageInfo(stages.selectedStage);
    // A selected stage that belongs to some other city means that the player has changed city. The
    // bus then starts at the first stage here, and that stage becomes the selected one too.
    const bool fromAnotherCity = !moveNextLevel && selected && selected->Design().NationIndex > 0;
    currentStage = ClientDataSettings::LastPlayedStageID();
    if (fromAnotherCity || PlaceOf(currentStage) < 0) currentStage = Stages().front()->LevelDesignMapID;
    if (fromAnotherCity) Select(*Stages().front());
}

void UISelectStage::CreateStages() {
    for (size_t i = 0; i < Stages().size(); ++i) {
        const bool bonus = StageLevelData::IsBonus(Stages()[i]->Design());
        // For i = 6, x is -533.33 + 6 * 213.332 = 746.662 and y is -110, or -118 for a bonus
        // stage. The bus stop is 45 above that.
        const Vec3 place(kFirstNodeX + kNodeSpacing * i, kNodeY[i % kNodeY.size()] - (bonus ? kBonusNodeDrop : 0), 0);
        const Ref<Object> node = StagePrefab.Instantiate(GetPart("StageList"));
        node->SetName(fmt::format("Stage{}", Stages()[i]->Design().StageIndex));
        node->SetLocalPosition(place);
        node->SetLocalScale(bonus ? 1 : kStoryNodeScale);
        stagePrefabList.push_back(node);
        stageDataList.push_back(node->GetComponent<StageLevelData>());
        vecPathList.push_back(place + Vec3(0, kRoadAboveNode, 0));
    }
    // The road fills the screen, whatever its shape, and ends at its edges.
    const Vec2 screen = UIRoot::Screen().Size();
    const float length = std::max(screen.x, kNodeSpacing * Stages().size());
    const Ref<ScrollView> road = GetScrollView("DragPanel");
    road->SetClipRegion({0, 0, screen});
    // The bounds are given by their centre. With a screen 1280 wide and 12 nodes the length is
    // about 2560 and the centre is at 640, so the left edge stays at -640, the edge of the screen.
    road->SetContentBounds(Rect::Around({(length - screen.x) / 2, 0}, {length, screen.y}));
}

void UISelectStage::DestroyStage() {
    GetPart("StageList")->DestroyChildren();
    stageDataList.clear();
    stagePrefabList.clear();
    vecPathList.clear();
}

void UISelectStage::CentreOn(int place) {
    const Ref<ScrollView> road = GetScrollView("DragPanel");
    road->MoveTo({-vecPathList[place].x, road->GetObject()->LocalPosition().y});
    road->RestrictWithinBounds();
}

bool UISelectStage::SelectStage(int stage_id) {
    const int place = PlaceOf(stage_id);
    if (CarMoving || place < 0) return true;
    // The selection is stored before the nodes are told, so that StageChange already finds the new
    // stage in StageManager.
    Select(*Stages()[place]);
    for (const Ref<StageLevelData>& node : stageDataList) node->StageChange();
    if (moveNextLevel) stageDataList[place]->TryStage();
    if (stage_id == currentStage) {
        OpenSelectLevel();
    } else {
        // The exchange hands over the old stage as the start of the drive while currentStage
        // already becomes the goal, before the bus has arrived.
        Drive(PlaceOf(std::exchange(currentStage, stage_id)), place);
    }
    return false;
}

// The two places must differ, or the path would have no points.
void UISelectStage::Drive(int fromPlace, int toPlace) {
    SetCarMoving(true);
    const int step = toPlace > fromPlace ? 1 : -1;
    std::vector<Vec3> points;
    // The starting node is left out and the goal is included: from 2 to 5 the points are 3, 4, 5,
    // and from 5 to 2 they are 4, 3, 2.
    for (int place = fromPlace; place != toPlace;) points.push_back(vecPathList[place += step]);
    const Ref<Object> car = GetPart("Car");
    car->SetLocalPosition(vecPathList[fromPlace]);
    drive_ = Tween::LocalPath(car, points, moveNextLevel ? kDriveOnSeconds : kDriveSeconds, PathFacing::Upright)
                 .OnComplete({this, &UISelectStage::CarMoveEnd});
}

void UISelectStage::CarMoveEnd() {
    if (!std::exchange(moveNextLevel, false)) return OpenSelectLevel();
    // CarMoving stays on during this wait, so taps and the back button are still ignored until
    // OnFrame calls OpenSelectLevel.
    openLevelDelay = kOpeningSeconds;
    stageDataList[PlaceOf(currentStage)]->NextStage();
}

void UISelectStage::SetCarMoving(bool moving) {
    CarMoving = moving;
    if (moving) {
        ParticleSystem::PlayIn(CarPaticle.at(kDrivingEffect));
    } else {
        ParticleSystem::StopIn(CarPaticle.at(kDrivingEffect));
    }
    UIMainScene::Get()->collide = moving;
}

void UISelectStage::OpenSelectLevel() {
    // This comes before the early return, so the bus is released even when no popup opens.
    SetCarMoving(false);
    // A drive that ends once PLAY has started a stage would bring the level popup back over the stage.
    if (GUIManager::instance->IsOpen(GUIPrefabName::UILoading) ||
        MainRoot::CurrentScene() != SceneReason::MainLobbyScene) {
        return;
    }
    GamePlaySystem::instance->mainGameLevelID = StageManager::instance->selectedStage;
    GUIManager::instance->CloseGameUI(GUIPrefabName::UIOption);
    GUIManager::instance->OpenGameUI(GUIPrefabName::UISelectLevel);
}

Vec3 UISelectStage::GetStagePosition() {
    if (stageDataList.empty() || PlaceOf(StageManager::instance->selectedStage) < 0) return Vec3(0);
    // Only the sideways scroll is taken off: a node at 746 with the road scrolled by 700 is at 46
    // on the screen.
    return stagePrefabList[PlaceOf(currentStage)]->LocalPosition() -
           Vec3(GetScrollView("DragPanel")->ClipOffset().x, 0, 0);
}

void UISelectStage::OnBackClick() {
    if (CarMoving) return;
    PlaySound("menu_back");
    moveNextLevel = false;
    CloseSelf();
    GUIManager::instance->OpenGameUI(fromUI);
}

void UISelectStage::StartClouds() {
    if (CloudObject.empty()) return;
    cloudLastPos = CloudObject.front()->LocalPosition().x;
    for (size_t i = 0; i < CloudObject.size(); ++i) {
        CloudObject[i]->SetLocalPosition({UIRoot::kWidth * (i - 1.0f), 0, 0});
        // A cloud further along has less way to go and gets less time: three clouds take 240, 160
        // and 80 seconds.
        DriftCloud(CloudObject[i], kCloudSecondsPerScreen * (CloudObject.size() - i));
    }
}

void UISelectStage::DriftCloud(Object* cloud, float seconds) {
    Tween::LocalMoveX(cloud, kCloudEndX, seconds).Easing(Ease::Linear).OnComplete({this, &UISelectStage::CloudEnd});
}

void UISelectStage::CloudEnd() {
    // The callback doesn't say which cloud has arrived, so all are looked at and those still on
    // their way are skipped.
    for (const Ref<Object>& cloud : CloudObject) {
        if (cloud->LocalPosition().x < kCloudEndX) continue;
        cloud->SetLocalXY({cloudLastPos, cloud->LocalPosition().y});
        DriftCloud(cloud, kCloudSecondsPerScreen * CloudObject.size());
    }
}
