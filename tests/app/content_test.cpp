/*
 * Instantiates every template and movie that isn't abstract, and loads every such scene. Templates
 * go one at a time into an inactive holder that is destroyed before the next, all within one game.
 * Each scene gets a driver of its own instead, so nothing that one scene leaves behind can help or
 * hinder another.
 */
#include "engine/core/content.h"

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "support/game_test.h"

namespace {

using ContentTest = GameTest;

// Whatever a template names wrongly is a logged error, and that fails the test.
TEST_F(ContentTest, EveryTemplateAndMovieInstantiates) {
    int count = 0;
    for (const std::string folder : {"templates", "movies"}) {
        for (const std::string& name : Content::List(folder, ".xml")) {
            const Template source = Template::FromFile(folder + "/" + name + ".xml");
            if (source.IsAbstract()) continue;
            const Ref<Object> holder = Object::Create("Holder");
            holder->SetActive(false);
            EXPECT_TRUE(source.Instantiate(holder)) << name;
            holder->Destroy();
            ++count;
        }
    }
    // Had the listing come back empty, neither loop would have checked anything and the test would
    // pass.
    EXPECT_GT(count, 0);
}

TEST(Content, EverySceneLoads) {
    for (const std::string& name : Content::List("scenes", ".xml")) {
        Driver driver({.scene = "Studio"});
        if (Template::FromFile("scenes/" + name + ".xml").IsAbstract()) continue;
        Scene::Get().Load(name);
        driver.Wait(0.1f);
        EXPECT_GT(Scene::Get().ObjectCount(), 1) << name;
    }
}

}  // namespace
