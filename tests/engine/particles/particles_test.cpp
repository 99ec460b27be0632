/*
 * Runs particle systems and a soft body in a live Engine, built from XML templates, and checks
 * them after set spans of time. The particle tests count particles against the emission settings
 * and follow Stop and Play through a child system. The last test drops a body on the ground and
 * watches the scale of its look object.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/squashy_body.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace {

Ref<ParticleSystem> Make(std::string_view fields, std::string_view children = "") {
    const std::string xml = fmt::format("<Object><ParticleSystem {}/>{}</Object>", fields, children);
    return Template::FromText(xml).Instantiate()->GetComponent<ParticleSystem>();
}

TEST(Particles, EmissionFollowsItsClockAndLeavesTheGamesDiceAlone) {
    // Bursts repeat with the loop: at 0, 0.4 and 0.8 s two particles each make 6. A rate of 21
    // over 0.5 s gives 10.5, of which 10 whole ones come out. A delay of 1.5 s plus a life of 2 s
    // is over by 3.5 s. A looping system counts as alive even when it emits nothing.
    const struct {
        const char* fields;
        int afterOneSecond;
        bool aliveAfterFive;
    } cases[] = {{R"(burst="7" life="2")", 7, false},
                 {R"(burst="7" life="2" delay="1.5")", 0, false},
                 {R"(burst="2" life="2" duration="0.4" loop="true")", 6, true},
                 {R"(rate="21" life="2" duration="0.5")", 10, false},
                 {R"(rate="100" life="2" loop="true" max="30")", 30, true},
                 {R"(burst="7" autoPlay="false")", 0, false},
                 {R"(rate="9" loop="true" emitting="false")", 0, true}};
    for (const auto& c : cases) {
        Engine engine;
        const auto system = Make(c.fields);
        Random::Seed(5);
        engine.Run(1);
        EXPECT_EQ(system->ParticleCount(), c.afterOneSecond) << c.fields;
        engine.Run(4);
        EXPECT_EQ(system->IsAlive(), c.aliveAfterFive) << c.fields;
        // If emission had drawn from Random, this would no longer be the first value after the
        // seed.
        const float next = Random::Value();
        Random::Seed(5);
        EXPECT_EQ(next, Random::Value());
    }
}

TEST(Particles, StoppingTakesInChildrenAndLetsTheirParticlesDieOut) {
    Engine engine;
    const auto system = Make(R"(burst="1" life="0.1")", R"(<ParticleSystem name="Smoke" rate="30" loop="true"/>)");
    engine.Run(2);
    system->Stop();
    // The burst died long ago, so it is the child's smoke that still counts as alive.
    EXPECT_TRUE(system->IsAlive());
    engine.Run(1);
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    Tween::Tint(system->GetMaterial(), Color::Grey(0), 1);
    // The delay starts the fade when the tint is through, so the final colour shows both: black
    // from the tint, half alpha from the fade.
    Tween::Fade(system, 0.5f, 0.1f).Delay(1);
    engine.Run(2);
    EXPECT_TRUE(system->IsAlive());
    EXPECT_EQ(system->GetColor(), Color::Grey(0, 0.5f));
}

TEST(SquashyBodies, FlattenOnLandingAndSettleBackIntoShape) {
    Engine engine;
    const Ref<Object> scene = Template::FromText(R"(<Object>
        <Object name="Ground" position="0 -1"><Body><Box size="20 2"/></Body></Object>
        <Object name="Jelly"><Body type="dynamic"><Circle radius="1"/></Body><SquashyBody look="@Look"/>
          <Object name="Look"/></Object></Object>)")
                                  .Instantiate();
    const auto jelly = scene->GetComponentInChildren<SquashyBody>();
    int touches = 0;
    jelly->Touched.Add([&] { ++touches; });
    // The ground's top is at -1 + 2 / 2 = 0 and the circle's radius is 1, so this is a fall of 5.
    jelly->Place({0, 6, 0});
    float flattest = 1;
    for (int tick = 0; tick < 240; ++tick) {
        engine.Tick();
        flattest = std::min(flattest, scene->Find("Look")->LocalScale().y);
    }
    // Bounces after the first landing must not count as further touches.
    EXPECT_EQ(touches, 1);
    EXPECT_LT(flattest, 0.85f);
    EXPECT_NEAR(scene->Find("Look")->LocalScale().y, 1, 0.01);
}

}  // namespace
