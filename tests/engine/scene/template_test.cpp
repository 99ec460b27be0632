/*
 * Checks how template text turns into objects: extending and editing other templates, repeating
 * and gathering parts, binding actions and reporting faults. Probe describes its fields and
 * methods to the schema, so attributes can fill them and actions can call them by name. Most tests
 * instantiate a text through Make and then inspect the resulting tree, while the fault cases read
 * the captured log.
 */
#include <gtest/gtest.h>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/schema.h"

namespace {

struct Probe : Component {
    void Describe(Schema& schema) override {
        DESCRIBE_FIELDS(text, number, link, action);
        DESCRIBE_METHOD(Add);
        DESCRIBE_METHOD(Hear);
    }
    void Add(int amount) { number += amount; }
    void Hear(Ref<Object> sender) { text = sender->Name(); }

    std::string text;
    int number = 0;
    Ref<Object> link;
    Action action;
};
// Being a Probe itself, it lets a test tell replacement from addition by counting the Probes on
// the object.
struct FinerProbe : Probe {};

}  // namespace

REGISTER_COMPONENT(Probe);
REGISTER_COMPONENT(FinerProbe);

namespace {

struct TemplateTest : testing::Test {
    // Members are built before this body runs, so the engine already exists when the fixture
    // folder is mounted.
    TemplateTest() { Content::Mount(PLONKFIELD_TESTS_DIR "/engine/fixtures"); }
    static Ref<Object> Make(std::string_view xml) { return Template::FromText(xml).Instantiate(); }

    Engine engine;
};

TEST_F(TemplateTest, AKindIsItsDifferences) {
    const auto kind = Make(R"(<Object extends="Fixture/Middle" with.text="mine">
        <FinerProbe replaces="Probe"/>
        <Object name="Arm" scale="2"/>
        <Edit name="Watch" remove="true"/>
        <Probe name="Glove" under="Hand" style="FixtureLoud"/>
    </Object>)");
    const auto probe = kind->GetComponent<FinerProbe>();
    EXPECT_EQ(kind->Name(), "Middle");
    EXPECT_EQ(kind->GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(probe->text, "mine");
    // The text above sets no number, so this value has to survive from the extended template
    // although the component's class was replaced.
    EXPECT_EQ(probe->number, 31);
    EXPECT_EQ(probe->link->Position(), Vec3(1, 2, 0));
    // The scale of 2 was given to Arm, so the link must reach the edited part of this instance.
    EXPECT_EQ(probe->link->WorldScale(), Vec3(2));
    EXPECT_FALSE(kind->Find("Watch"));
    // "under" places the new object beneath Hand, which lies inside Arm.
    const auto glove = kind->FindChild("Arm/Hand/Glove")->GetComponent<Probe>();
    EXPECT_EQ(glove->text, "styled");
    EXPECT_EQ(glove->number, 9);
}

TEST_F(TemplateTest, RepeatedCopiesLinkToTheirOwnParts) {
    const auto root = Make(R"(<Object>
        <Repeat count="3"><If test="${i % 2}"><Object name="Copy${i}" extends="Fixture/Base" position="${-(i - 1) * 5} 0"/></If></Repeat>
        <Gather folder="Fixture/Gathered"/>
    </Object>)");
    // i counts from 1, so the test keeps 1 and 3. With the gathered object that makes three
    // children; Repeat, If and Gather leave no objects of their own.
    ASSERT_EQ(root->ChildCount(), 3);
    EXPECT_EQ(root->Child(1)->GetComponent<Probe>()->link, root->FindChild("Copy3/Arm/Hand"));
    // For i = 3 the expression gives -(3 - 1) * 5 = -10.
    EXPECT_EQ(root->Child(1)->Position().x, -10);
    EXPECT_EQ(root->Child(2)->Name(), "One");
}

TEST_F(TemplateTest, ActionsCallBoundMethodsWithTheirArguments) {
    const auto root =
        Make(R"x(<Probe name="Screen"><Probe name="Button" action="Add(2); @Screen.Add(5); @Screen.Hear"/></Probe>)x");
    const auto button = root->Child(0)->GetComponent<Probe>();
    // A bare method name is called on the button's own probe, and a name after @ selects another
    // object. Hear is written without arguments and receives the object that owns the action.
    button->action();
    EXPECT_EQ(button->number, 2);
    EXPECT_EQ(root->GetComponent<Probe>()->number, 5);
    EXPECT_EQ(root->GetComponent<Probe>()->text, "Button");
}

TEST_F(TemplateTest, FaultsAreNamedWithTheirLine) {
    const struct {
        const char *element, *expected;
    } cases[] = {
        {"<Nonsense/>", ":2: unknown component <Nonsense>"},
        {"<Probe\nnumbre='1'/>", ":3: <Probe> has no field \"numbre\""},
        {"<Probe number='1.5'/>", ":2: <Probe> number=\"1.5\""},
        {"<Probe link='@Nobody'/>", "link=\"@Nobody\""},
        {"<Probe action='Unbound'/>", "action=\"Unbound\""},
        {"<Probe style='Unheard'/>", "unknown style"},
        {"<Probe text='${what}'/>", "can't work out \"what\""},
        {"<Object extends='Fixture/Absent'/>", ":2: templates/Fixture/Absent.xml is missing"},
        {"<Object extends='Fixture/Circle'/>", "extends itself"},
        {"<Object extends='Fixture/Base' with.colour='red'/>", "no parameter \"colour\""},
        {"<Edit name='Nobody'/>", "no object \"Nobody\""},
        {"<Object>", "(text):"},
    };
    for (const auto& c : cases) {
        Log::Capture log;
        Make(std::string("<Object>\n") + c.element + "</Object>");
        EXPECT_TRUE(log.Contains(c.expected)) << c.element << ": " << testing::PrintToString(log.errors);
    }
}

}  // namespace
