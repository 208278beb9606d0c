/*
 * Builds scenes and objects from JSON and checks that fields, references, templates and event
 * bindings arrive as described, or that a mistake is reported with its place. A Gadget component
 * with one field of many kinds is the main subject. Its creation hook notes the partner's label,
 * which shows whether references were complete by then.
 */
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Fields.h"
#include "engine/base/Error.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Huge follows Large and is 5; the gap after Small must not show up among the enum's values.
ENGINE_ENUM(Size, Small, Large = 4, Huge);

// A plain record, not a component: a field names the resource it is read from.
struct Tuning {
    float speed = 1;
    void Describe(Fields& fields) { fields("speed", speed); }
};

struct Gadget : Component {
    std::string label = "plain";
    int number = 0;
    Size size = Size::Small;
    Color color;
    const Tuning* tuning = nullptr;
    Ref<Gadget> partner;
    std::vector<Ref<SceneObject>> slots;
    Event<int> onPress;
    std::string partnerAtCreation;

    void SetNumber(int value) { number = value; }
    void SetPartner(Gadget* other) { partner = other; }

    // The names given here are the ones that the JSON must use; a name outside them is an error.
    void Describe(Fields& fields) override {
        fields("label", label);
        fields("number", number);
        fields("size", size);
        fields("color", color);
        fields("tuning", tuning);
        fields("partner", partner);
        fields("slots", slots);
        fields("onPress", onPress);
        fields.Operation("SetNumber", this, &Gadget::SetNumber);
        fields.Operation("SetPartner", this, &Gadget::SetPartner);
    }
    // Reads through the reference, so the partner's own fields must have been set by now as well.
    // Without a partner the note is empty.
    void OnCreate() override { partnerAtCreation = partner ? partner->label : ""; }
};

class DataTest : public EngineTest {
protected:
    DataTest() { ComponentTypes::Add<Gadget>("Gadget"); }
};

TEST_F(DataTest, EveryFieldAndReferenceIsSetBeforeTheFirstHook) {
    WriteResource("fast.json", R"({"speed": 9})");
    WriteResource("scenes/two.json", R"([
        // A reference may look ahead.
        {"name": "First", "components": {"Gadget": {"partner": "/Second#1", "slots": "Slots/*", "size": "Huge",
                                                    "color": "#FF0000/0.5", "tuning": "fast"}},
         "children": [{"name": "Slots", "grid": {"count": [2, 1, 2], "step": [2, 0, 4]}}]},
        {"name": "Second", "components": {"Gadget": [{}, {"label": "later"}]}},
        {"name": "Cheats", "only": "dev"}])");
    Scene::Load("scenes/two");

    auto* first = Scene::Find("First")->Get<Gadget>();
    // "#1" picks the second Gadget, counting from 0. That object comes later in the file, so
    // creation has to wait until the whole scene has been read.
    EXPECT_EQ(first->partnerAtCreation, "later");
    EXPECT_EQ(static_cast<int>(first->size), 5);
    EXPECT_EQ(first->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(first->tuning->speed, 9);
    ASSERT_EQ(first->slots.size(), 4u);
    // The grid is centred on its parent and x runs fastest: with steps of 2 and 4, the first place
    // is (-1, 0, -2) and the second (1, 0, -2).
    EXPECT_EQ(first->slots[1]->Position(), Vec3(1, 0, -2));
    // Objects marked for dev alone are left out here.
    EXPECT_EQ(Scene::Find("Cheats"), nullptr);
    EXPECT_THAT(EnumValues<Size>(), ElementsAre(Size::Small, Size::Large, Size::Huge));
}

TEST_F(DataTest, TemplatesNestAndTakeParametersAndOverrides) {
    WriteResource("templates/knob.json", R"({"params": {"n": 1},
        "components": {"Gadget": {"label": "knob {{n}}", "number": "{{n}}"}}, "children": [{"name": "Cap"}]})");
    WriteResource("templates/panel.json", R"({"layer": "UI", "children": [
        {"name": "A", "template": "knob"}, {"name": "B", "template": "knob", "with": {"n": 2}}]})");
    SceneObject* panel = Spawn(R"({"template": "panel",
        "children": [{"name": "A", "components": {"Gadget": {"number": 7}}}, {"name": "C"}],
        "overrides": {"B/Cap": {"active": false}}})");

    // The child A is merged with the template's own A by name, while C is new, which makes three.
    EXPECT_EQ(panel->ChildCount(), 3);
    // The label still comes from the template's default n = 1, although the number beside it is
    // overridden.
    EXPECT_EQ(panel->Find("A")->Get<Gadget>()->label, "knob 1");
    EXPECT_EQ(panel->Find("A")->Get<Gadget>()->number, 7);
    EXPECT_EQ(panel->Find("B")->Get<Gadget>()->number, 2);
    EXPECT_TRUE(panel->Find("A/Cap")->IsActive());
    EXPECT_FALSE(panel->Find("B/Cap")->IsActive());
    // Neither the knob nor its Cap names a layer; it comes down from the panel.
    EXPECT_EQ(panel->Find("B/Cap")->Layer(), Layers::Index("UI"));
}

TEST_F(DataTest, BindingsPassTheirOwnArgumentOrTheEvents) {
    SceneObject* root = Spawn(R"({"components": {"Gadget": {"onPress": [
        {"call": "Gadget.SetNumber"}, {"target": "Child", "call": "Gadget.SetNumber", "with": 3},
        {"target": "Child", "call": "Gadget.SetPartner", "with": "."}, {"target": "Child", "call": "SetActive", "with": false}]}},
        "children": [{"name": "Child", "components": {"Gadget": {}}}]})");
    auto *gadget = root->Get<Gadget>(), *child = root->Child(0)->Get<Gadget>();
    gadget->onPress(8);
    // This binding has no argument of its own, so the event's 8 is passed on.
    EXPECT_EQ(gadget->number, 8);
    EXPECT_EQ(child->number, 3);
    // "." means the object that holds the binding, not the target, so the child gets the root's
    // gadget.
    EXPECT_EQ(child->partner, gadget);
    EXPECT_FALSE(child->Object()->IsActive());

    child->Object()->Destroy();
    // The step lets the destruction take effect before the event is fired again.
    Step();
    gadget->onPress(9);
    // Bindings whose target is gone are passed over, and the one on the root still works.
    EXPECT_EQ(gadget->number, 9);
}

TEST_F(DataTest, AMistakeStopsTheLoadWithTheFileAndTheObjectsPath) {
    // Each mistake is a fragment placed inside Part. Some are wrong only in context: ".." does
    // exist but has no Gadget, and SetPartner cannot take the int that the event passes.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Gizmo": {}})", "no component type 'Gizmo'"},
        {R"("components": {"Gadget": {"lable": "x"}})", "Gadget.lable: there is no such field"},
        {R"("components": {"Gadget": {"number": 1.5}})", "Gadget.number: expected a whole number"},
        {R"("components": {"Gadget": {"size": "Tiny"}})", "Size has no member 'Tiny'"},
        {R"("components": {"Gadget": {"color": "puce"}})", "no colour 'puce'"},
        {R"("components": {"Gadget": {"slots": [".", "../Nowhere"]}})", "slots[1]: there is no object '../Nowhere'"},
        {R"("components": {"Gadget": {"partner": ".."}})", "'..' has no"},
        {R"("components": {"Gadget": {"onPress": {"call": "Gadget.Explode"}}})", "no operation 'Gadget.Explode'"},
        {R"("components": {"Gadget": {"onPress": {"call": "Gadget.SetPartner"}}})", "that fits this event"},
        {R"("position": [1, 2])", "position: expected 3 numbers"},
        {R"("layer": "Attic")", "no layer 'Attic'"},
        {R"("colour": 1)", "colour: there is no such field"},
        {R"("template": "absent")", "no template 'absent'"},
        {R"("overrides": {"Lid": {}})", "no such object to override"},
    };
    for (const auto& [mistake, message] : cases) {
        std::string json = R"({"name": "Root", "children": [{"name": "Part", )" + mistake + "}]}";
        EXPECT_THAT([&] { Spawn(json); },
                    ThrowsMessage<Error>(
                        AllOf(testing::ContainsRegex("^spawned-[0-9]+.json: Root/Part: "), HasSubstr(message))));
    }

    // The colon is missing after the line break, so the parser's line number must be 2.
    EXPECT_THAT([&] { Spawn("{\n\"name\" 1}"); }, ThrowsMessage<Error>(HasSubstr(".json: parse error at line 2")));
    // A template that includes itself has to be refused, or loading it would never end.
    WriteResource("templates/loop.json", R"({"children": [{"template": "loop"}]})");
    EXPECT_THAT([&] { Template::Load("templates/loop"); }, ThrowsMessage<Error>(HasSubstr("contains itself")));
}

} // namespace
