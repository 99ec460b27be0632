#pragma once

#include <string>
#include <vector>

#include "data/main_root.h"
#include "engine/scene/component.h"

/// Turns the data-loading reason into a running game: loads the tables, gives the player his starting items, readies
/// the managers and the first screens, and raises the lobby reason. A fault in the tables stops the game here.
class DataManager : public Singleton<DataManager> {
public:
    void Describe(Schema& schema) override;
    void OnStart() override;

    /// Loads the texts, then the documents of `PathList`. Throws TableError.
    void dataLoading();

    /// Downloads the table package from the setting `BundleURL` and keeps its texts in `bundlePathList`, then loads
    /// the tables (still from `PathList`) unless they are loaded already, and moves the start menu's bar on. Nothing
    /// starts it: the tables ship with the game.
    Routine XmlBundleDataDownload();

    /// The design documents in load order, as paths within the content less ".xml".
    std::vector<std::string> PathList;
    /// The texts of the downloaded package, by name.
    std::vector<std::pair<std::string, std::string>> bundlePathList;

private:
    void Instance_ActiveSceneEventChanged(SceneReason reason);
    void InitManagers();
    void PrepareScreens();
    Routine StartLoadingEvent();

    bool tablesLoaded = false;
};
