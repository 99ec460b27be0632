/*
 * Reads the state of the running game and changes it through the game's own managers. Dump gathers
 * the state afresh into one Json value, which "dump" and "expect" read by path, while "until" runs
 * ticks until IsCurrent accepts a name. The other commands set saved values, the team, the balls
 * and the screens, or start a stage, and several of them use a manager's instance without a check,
 * so they need the game to have come far enough to have made it.
 */
#include "data/state/client_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "drive/command.h"
#include "drive/widgets.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/gui_manager.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/baseball_manager.h"
#include "stagerun/pet_manager.h"
#include "stagerun/player_manager.h"
#include "stagerun/skill_manager.h"
#include "stagerun/stage_manager.h"
#include "waves/monster_manager.h"
#include "zombies/zombie_controller.h"

namespace {

std::vector<std::string> OpenScreens() {
    std::vector<std::string> names;
    for (const auto& screen : Scene::Get().FindComponents<GameUIBase>()) {
        // Rows and slots share the screens' base, but stand inside one.
        const Ref<Object> parent = screen->GetObject()->Parent();
        if (!parent || !parent->GetComponentInParent<GameUIBase>()) names.push_back(screen->Name());
    }
    return names;
}

// The kinds of name are tried in order: a scene or game state, then a widget's path, known by its
// slash, then a screen that the manager lists, then any other open screen. The first kind that
// fits decides, so a listed screen is never looked for among the open ones. A widget has to be
// tappable, not merely visible.
bool IsCurrent(const std::string& name) {
    if (name == ToString(MainRoot::CurrentScene()) || name == ToString(MainRoot::CurrentGame())) return true;
    if (name.find('/') != name.npos) {
        const auto widget = FindWidget(name);
        return widget && widget->tappable;
    }
    if (GUIManager::instance && GUIManager::instance->GameGUIList.Contains(name))
        return GUIManager::instance->IsOpen(name);
    return name.starts_with("UI") && std::ranges::count(OpenScreens(), name) > 0;
}

// The fields depend on what exists: score and saved values need the client's settings, the camera
// needs a main camera, and everything from "stage" on needs a stage manager. A path to a field
// that is left out can't be read.
Json Dump() {
    Json dump{{"time", Clock::UnscaledTime()},
              {"scene", ToString(MainRoot::CurrentScene())},
              {"game", ToString(MainRoot::CurrentGame())},
              {"screens", OpenScreens()},
              {"widgets", Json::array()},
              {"saved", Json::object()},
              {"objects", Scene::Get().ObjectCount()},
              {"bodies", Physics::BodyCount()},
              {"errors", Log::Errors()}};
    for (const WidgetReport& widget : UISystem::Get().VisibleWidgets()) {
        const Rect& r = widget.rect;
        dump["widgets"].push_back(
            {{"path", widget.path},
             {"text", widget.text},
             {"sprite", widget.sprite},
             {"rect", {RoundToInt(r.x), RoundToInt(r.y), RoundToInt(r.width), RoundToInt(r.height)}},
             {"tappable", widget.tappable}});
    }
    if (const auto client = ClientDataSettings::instance) {
        dump["score"] = client->ResultScore;
        for (const auto& [key, text] : ClientDataSettings::SavedValues()) {
            // The emergency's start is a text, though it looks like a number.
            int number = 0;
            // Texts that parse as whole numbers are answered as numbers, so a saved "250" comes
            // out as 250 without quotes.
            dump["saved"][key] = key != "EmergencyLeftTime" && Parse(text, number) ? Json(number) : Json(text);
        }
    }
    if (const auto camera = Camera::Main()) {
        dump["camera"] = {{"x", camera->Position().x}, {"y", camera->Position().y}, {"size", camera->size}};
    }
    // Beyond this point the player, ball and monster managers are used unchecked, on the rule that
    // they exist whenever the stage manager does.
    if (!StageManager::instance) return dump;
    dump["stage"] = StageManager::CurrentDesign().ID;
    dump["health"] = PlayerManager::instance->GetPlayerHealth();
    // Both start as empty arrays, so that a stage without balls or zombies shows [] rather than
    // null.
    dump["balls"] = dump["zombies"] = Json::array();
    for (const auto& ball : BaseballManager::instance->ActiveBaseballList()) {
        // A dropping ball keeps a velocity of its own; for the others the physics body has it.
        const Vec2 at = ball->Position(),
                   speed = ball->DropBaseball() ? ball->ballVelocity() : ball->BaseballBody()->Velocity();
        dump["balls"].push_back(
            {{"kind", ball->BaseballTypeName}, {"x", at.x}, {"y", at.y}, {"vx", speed.x}, {"vy", speed.y}});
    }
    for (const auto& zombie : MonsterManager::instance->MonsterList()) {
        const Vec2 at = zombie->Position();
        dump["zombies"].push_back({{"id", zombie->CurrentMonsterData.MonsterID},
                                   {"x", at.x},
                                   {"y", at.y},
                                   {"health", zombie->ZombieHealth()}});
    }
    return dump;
}

/// One field of the dump, such as "saved/TotalGold".
Json DumpField(const std::string& path) {
    // The path becomes a JSON pointer, in which a number picks an element of a list, as in
    // "balls/0/x". For a missing field at() throws, where operator[] would add a null.
    return Dump().at(Json::json_pointer("/" + path));
}

const Command kUntil("until", [](Driver& driver, Words& words, Json&) {
    const std::string name = words.Next();
    if (driver.WaitUntil([&] { return IsCurrent(name); }, words.NextOr(60.0f))) return;
    Fail("still {} and {}, with {} open", ToString(MainRoot::CurrentScene()), ToString(MainRoot::CurrentGame()),
         fmt::join(OpenScreens(), ", "));
});

const Command kDump("dump", [](Driver&, Words& words, Json& answer) {
    // Without a path the whole dump is merged into the answer. With paths, each becomes one flat
    // key, slashes included: "dump score saved/TotalGold" answers with the keys "score" and
    // "saved/TotalGold".
    if (words.Count() == 0) answer.update(Dump());
    while (words.Count() > 0) {
        const std::string path = words.Next();
        answer[path] = DumpField(path);
    }
});

const Command kExpect("expect", [](Driver&, Words& words, Json&) {
    const std::string path = words.Next(), expected = words.Next();
    std::string found;
    if (path.starts_with("UI")) {
        const auto widget = FindWidget(path);
        if (!widget) Fail("it is not visible");
        // A widget without text, such as an icon, is compared by its sprite.
        found = widget->text.empty() ? widget->sprite : widget->text;
    } else {
        const Json field = DumpField(path);
        // A string is compared without its quotes, and anything else as its JSON text: a whole
        // number 5 as 5, but a floating-point 5 as 5.0.
        found = field.is_string() ? field.get<std::string>() : field.dump();
    }
    if (found != expected) Fail("it is \"{}\"", found);
});

const Command kSet("set", [](Driver&, Words& words, Json&) {
    const std::string key = words.Next();
    // The two volumes are set as the options' sliders set them, which the sounds that play hear at once.
    if (key == "AudioVolume" || key == "AudioBGMVolume") {
        if (!SoundManager::instance) Fail("there is no sound manager yet");
        const auto volume = words.Next<float>();
        // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
        if (!(volume >= 0 && volume <= 1)) Fail("a volume runs from 0 to 1");
        if (key == "AudioVolume") {
            SoundManager::instance->SetAudioVolume(volume);
        } else {
            SoundManager::instance->SetAudioBGMVolume(volume);
        }
        return;
    }
    if (!ClientDataSettings::SetSavedValue(key, words.Next())) Fail("no saved value takes that");
});

/// Owns that member and that look of it, and puts it on the team as the shop's select button does.
template <class Row>
void JoinTeam(Row* row, int costume) {
    // Checked before anything changes, so that an unknown costume leaves the row as it was.
    // Costume 0 needs no entry in the table and has no progress to mark as owned.
    if (costume != 0 && !row->DicCostumeData.Contains(costume)) Fail("{} has no costume {}", row->ID, costume);
    if (costume != 0) row->GetCostumeProgress(costume).Owned = 1;
    row->SetOwned(1);
    row->SetCurrentCostumeID(costume);
}

const Command kTeam("team", [](Driver&, Words& words, Json&) {
    if (MainRoot::CurrentScene() != SceneReason::MainLobbyScene &&
        MainRoot::CurrentScene() != SceneReason::StartMenuScene)
        Fail("the team is chosen between stages");
    const std::string batter = words.Next();
    PlayerData* player = PlayerDataSettings::instance->DicPlayerData.Find(batter);
    if (!player) Fail("there is no batter {}", batter);
    JoinTeam(player, words.Next<int>());
    PlayerManager::instance->EquipPlayer(batter);
    // The pitcher may be left out, but once named it needs a costume number too.
    if (words.Count() > 0) {
        const std::string pitcher = words.Next();
        PetData* pet = PetDataSettings::instance->DicPetData.Find(pitcher);
        if (!pet) Fail("there is no pet {}", pitcher);
        JoinTeam(pet, words.Next<int>());
        PetManager::instance->EquipPet(pitcher);
    }
    // The clubhouse shows the team as it opens.
    GUIManager& gui = *GUIManager::instance;
    if (gui.IsOpen(GUIPrefabName::UIMainLobby)) {
        gui.CloseGameUI(GUIPrefabName::UIMainLobby);
        gui.OpenGameUI(GUIPrefabName::UIMainLobby);
    }
});

const Command kStage("stage", [](Driver& driver, Words& words, Json&) {
    const int id = words.Next<int>();
    StageManager& stages = *StageManager::instance;
    if (MainRoot::CurrentScene() != SceneReason::MainLobbyScene) Fail("a stage is running already");
    // Only the tutorial is played by its rules.
    if (id != StageID::kTutorial && ClientDataSettings::TutorialNumber() >= 0) {
        ClientDataSettings::SetTutorialNumber(-1);
        stages.FindTryStage();
    }
    // Set after FindTryStage, so that the stage asked for stands whatever that call selects.
    stages.selectedStage = id;
    SkillManager::instance->SaveBaseballSlots();
    StageID::IsDungeon(id) ? stages.StartDungeonStage(id) : stages.StartStage(id);
    GUIManager::instance->CloseGameUI(GUIPrefabName::UIStartMenu);
    GUIManager::instance->OpenGameUI(GUIPrefabName::UILoading);
    // Only leaving the lobby is awaited, for up to the 60 seconds that WaitUntil allows by
    // default, and not any particular scene after it.
    if (!driver.WaitUntil([] { return MainRoot::CurrentScene() != SceneReason::MainLobbyScene; }))
        Fail("it doesn't load");
});

const Command kEquip("equip", [](Driver&, Words& words, Json&) {
    // Read in a statement of its own, since C++ doesn't fix the order in which a call's arguments
    // are evaluated and the slot comes first on the line.
    const int slot = words.Next<int>();
    BaseballManager::instance->OnEquipBaseball(slot, words.Next());
});

const Command kOpen("open", [](Driver&, Words& words, Json&) { GUIManager::instance->OpenGameUI(words.Next()); });

const Command kClose("close", [](Driver&, Words& words, Json&) { GUIManager::instance->CloseGameUI(words.Next()); });

}  // namespace
