/*
 * Checks that writing content back keeps its meaning. The first test reads each shipped scene or
 * template into an ObjectTree, builds live objects from it, writes those out as text and reads
 * that text again; SameObjects compares the two trees, and a second write must give the same text.
 * The second test starts from objects made in code and inspects the JSON the writer produces. Both
 * run in a fixture that registers the game and development types and puts the graph in editor
 * mode.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/DevTypes.h"
#include "app/GameTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/TypeInfo.h"
#include "platform/io/File.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/ContentForm.h"
#include "platform/runtime/ContentWriter.h"
#include "platform/runtime/ObjectTreeBuilder.h"
#include "platform/runtime/ObjectTreeReader.h"
#include "platform/render/Material.h"
#include "platform/runtime/ResourceCache.h"
#include "platform/testing/World.h"
#include "tools/selector/GameObjectSelector.h"
#include "tools/selector/MaterialReplace.h"
#include "tools/selector/SelectorRendererCondition.h"

namespace engine::content_round_trip_tests {
namespace {

namespace fs = std::filesystem;
const std::string kContent = std::string(CARPARK_SOURCE_DIR) + "/content";

// Where a local reference points: the node, and the component there (-1: the object).
using Place = std::pair<int, int>;
// Indexes a tree by slot, the number a LocalRef value carries. A negative slot is left out. If
// component 1 of node 3 has slot 5, the map holds 5 -> {3, 1}; if node 3 itself has slot 4, it
// holds 4 -> {3, -1}.
std::map<int, Place> PlacesOf(const ObjectTree& tree) {
    std::map<int, Place> out;
    for (size_t n = 0; n < tree.nodes.size(); ++n) {
        if (tree.nodes[n].slot >= 0) out[tree.nodes[n].slot] = {static_cast<int>(n), -1};
        for (size_t c = 0; c < tree.nodes[n].components.size(); ++c)
            if (tree.nodes[n].components[c].slot >= 0)
                out[tree.nodes[n].components[c].slot] = {static_cast<int>(n), static_cast<int>(c)};
    }
    return out;
}

// Two readings of a file describe the same objects: the same tree, names, flags, placement,
// components and field values, references pointing at the same places.
class SameObjects {
public:
    // Keeps references to both trees, so they must outlive this object.
    SameObjects(const ObjectTree& a, const ObjectTree& b) : a_(a), b_(b), placesA_(PlacesOf(a)), placesB_(PlacesOf(b)) {}

    void Check() {
        // The counts are asserted before the loop because it indexes both trees with one n. Roots
        // and children are compared as they stand, so their order matters too.
        ASSERT_EQ(a_.nodes.size(), b_.nodes.size());
        EXPECT_EQ(a_.roots, b_.roots);
        for (size_t n = 0; n < a_.nodes.size(); ++n) {
            const auto& x = a_.nodes[n];
            const auto& y = b_.nodes[n];
            SCOPED_TRACE(x.name);
            EXPECT_EQ(x.name, y.name);
            EXPECT_EQ(x.tag, y.tag);
            EXPECT_EQ(x.layer, y.layer);
            EXPECT_EQ(x.active, y.active);
            EXPECT_EQ(x.children, y.children);
            EXPECT_EQ(x.position, y.position);
            EXPECT_EQ(x.scale, y.scale);
            // A quaternion and its negation are the same rotation, so the dot product is squared:
            // 1 and -1 both give 1. This holds for unit quaternions.
            EXPECT_NEAR(Quaternion::Dot(x.rotation, y.rotation) * Quaternion::Dot(x.rotation, y.rotation), 1.0f, 1e-6f);
            ASSERT_EQ(x.components.size(), y.components.size());
            for (size_t c = 0; c < x.components.size(); ++c) Component(x.components[c], y.components[c]);
        }
    }

private:
    void Component(const ObjectTree::ComponentNode& x, const ObjectTree::ComponentNode& y) {
        EXPECT_EQ(x.type, y.type);
        EXPECT_EQ(x.isTransform, y.isTransform);
        EXPECT_EQ(x.enabled, y.enabled);
        // The second reading may spell out a field the first left to its default only when
        // a value set on load differs from the type's default; none of the shipped files do.
        ASSERT_EQ(x.fields.size(), y.fields.size()) << (x.type ? x.type->name : "Transform");
        for (const auto& fx : x.fields) {
            // Fields are matched by their info pointer, not by position, so the two readings may
            // list them in different orders. Comparing pointers works because both readings use
            // the type registry of the same world.
            const ObjectTree::Field* fy = nullptr;
            for (const auto& f : y.fields)
                if (f.info == fx.info) fy = &f;
            // Returns from this component before fy is dereferenced; the other components are
            // still compared.
            ASSERT_TRUE(fy) << fx.info->name;
            Value(fx.info->name, fx.info->kind, fx.value, fy->value);
        }
    }

    // Compares two values by the kind they were read as, recursing into lists and records. The
    // declared field kind matters only for numbers.
    void Value(const std::string& name, FieldKind kind, const FieldValue& x, const FieldValue& y) {
        SCOPED_TRACE(name);
        ASSERT_EQ(x.kind, y.kind);
        switch (x.kind) {
            case FieldValue::Kind::Bool: EXPECT_EQ(x.flag, y.flag); break;
            case FieldValue::Kind::Integer: EXPECT_EQ(x.integer, y.integer); break;
            case FieldValue::Kind::Number:
                // A float field is compared after narrowing, since digits beyond float precision
                // are lost once the value is stored in an object: 0.1 and 0.100000001 become the
                // same float. Other number fields must match as doubles.
                if (kind == FieldKind::Float) EXPECT_EQ(static_cast<float>(x.number), static_cast<float>(y.number));
                else EXPECT_EQ(x.number, y.number);
                break;
            case FieldValue::Kind::Text:
            case FieldValue::Kind::Resource: EXPECT_EQ(x.text, y.text); break;
            case FieldValue::Kind::Floats:
                for (int i = 0; i < 4; ++i) EXPECT_NEAR(x.floats[i], y.floats[i], 1e-6f) << i;
                break;
            case FieldValue::Kind::LocalRef:
                // Slot numbers may differ between readings, so the places behind them are
                // compared: slot 4 in one and 9 in the other match if both lead to {2, 0}. A slot
                // with no place makes at() throw, which fails the test.
                EXPECT_EQ(placesA_.at(static_cast<int>(x.integer)), placesB_.at(static_cast<int>(y.integer)));
                break;
            case FieldValue::Kind::List:
                ASSERT_EQ(x.items.size(), y.items.size());
                // Elements have no declared kind of their own here, so numbers directly in a list
                // are compared as doubles.
                for (size_t i = 0; i < x.items.size(); ++i) Value(name, FieldKind::Other, x.items[i], y.items[i]);
                break;
            case FieldValue::Kind::Record:
                // Records are written whole: the members a file left out come back with the
                // values they were built with.
                for (size_t i = 0; i < x.items.size(); ++i) {
                    // items and members run in parallel, and the same member may sit at another
                    // index in y. Only members of x are looked up, so extra ones in y pass.
                    size_t j = 0;
                    while (j < y.members.size() && y.members[j] != x.members[i]) ++j;
                    ASSERT_LT(j, y.members.size()) << x.members[i]->name;
                    Value(x.members[i]->name, x.members[i]->kind, x.items[i], y.items[j]);
                }
                break;
            case FieldValue::Kind::Null: break;
        }
    }

    const ObjectTree& a_;
    const ObjectTree& b_;
    std::map<int, Place> placesA_, placesB_;
};

class RoundTrip : public ::testing::Test {
protected:
    // The world member is built before this body runs, so its type registry and graph are ready to
    // be filled here.
    RoundTrip() {
        Content::SetRoot(kContent);
        Content::SetExtraRoots({"dev"});
        game::RegisterGameTypes(world.engine().types());
        game::RegisterDevTypes(world.engine().types());
        world.engine().graph().set_editorMode(true);
    }
    // The content roots are static and would carry over into the next test. They are reset while
    // world still exists, as members are destroyed after this body.
    ~RoundTrip() override {
        Content::SetExtraRoots({});
        Content::SetRoot({});
    }

    // One parsed text with its tree. objects points into doc, so it is valid only while that
    // document lives.
    struct Reading {
        std::unique_ptr<ObjectTreeReader::Document> doc;
        std::optional<ObjectTree> tree;
        const ObjectTreeReader::Json* objects = nullptr;
        bool scene = false;
    };
    Reading Read(const std::string& text, const std::string& source) {
        Reading r;
        r.doc = ObjectTreeReader::Parse(text, source);
        // A text that does not parse leaves tree empty, which the callers assert on.
        if (!r.doc) return r;
        ObjectTreeReader reader(source, world.engine().types());
        r.scene = r.doc->HasMember("objects");
        // The top-level key decides the form: "objects" means a scene, otherwise the text is taken
        // as a template.
        r.objects = r.scene ? &(*r.doc)["objects"] : &(*r.doc)["$template"];
        r.tree = r.scene ? reader.ReadScene(*r.doc) : reader.ReadTemplate(*r.objects, "/$template");
        EXPECT_EQ(reader.errorCount(), 0);
        return r;
    }
    // Builds the reading in editor mode and writes it back in its own form.
    std::string Write(Reading& r) {
        const int scene = world.engine().graph().CreateScene("edited");
        Placement placement;
        placement.scene = scene;
        auto roots = ObjectTreeBuilder::Build(*r.tree, placement);
        // The reference is taken before doc is moved into the form. Moving the pointer does not
        // move the document, so it stays valid, but r has given its document away and can be
        // written only once.
        const ObjectTreeReader::Json& objects = *r.objects;
        ContentForm form(std::move(r.doc), objects, r.scene, roots);
        ContentWriter writer(&form);
        std::string text = r.scene ? writer.WriteScene(roots) : writer.WriteTemplate(*roots.front());
        EXPECT_EQ(writer.errorCount(), 0);
        // Removes the built objects at once, so that they are gone before the next reading is
        // built.
        for (GameObject* root : roots) Object::DestroyImmediate(root);
        return text;
    }

    testing::World world;
};

TEST_F(RoundTrip, EveryShippedSceneAndTemplateReadsBackAsTheSameObjectsAndWritesStably) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kContent)) {
        const std::string path = entry.path().string();
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        if (path.find("/scenes/") == std::string::npos && path.find("/resources/") == std::string::npos) continue;
        auto text = File::ReadAllText(path);
        ASSERT_TRUE(text);
        // The resources folders also hold other JSON, so a file there counts only if its text has
        // a template key.
        if (path.find("/resources/") != std::string::npos && text->find("\"$template\"") == std::string::npos) continue;
        SCOPED_TRACE(path);
        ++files;
        Reading first = Read(*text, path);
        ASSERT_TRUE(first.tree);
        // Copied before Write gets first by reference, so the comparison uses the tree exactly as
        // it was read.
        const ObjectTree original = *first.tree;
        const std::string written = Write(first);
        Reading second = Read(written, path + " (written)");
        ASSERT_TRUE(second.tree);
        SameObjects(original, *second.tree).Check();
        // The first written text is the yardstick, not the shipped file, whose layout may differ.
        // Writing again must change nothing.
        EXPECT_EQ(Write(second), written);
    }
    // Without this, a wrong content path or filter that matched no files would let the test pass.
    EXPECT_GT(files, 20);
    for (const auto& e : world.log().Messages(LogType::Error)) ADD_FAILURE() << e;
}

// A tree made in code, with no file behind it: references get new ids, changed values are
// written and defaults left out, and a reference the file cannot hold is an error, saved empty.
TEST_F(RoundTrip, ATreeMadeInCodeGetsIdsForItsReferences) {
    GameObject* root = world.Create("Tools");
    GameObject* map = world.Create("Map");
    map->transform()->SetParent(root->transform(), false);
    auto* selector = root->AddComponent<game::GameObjectSelector>();
    selector->roots = {map->transform()};
    selector->includeInactive = false;
    auto* replace = root->AddComponent<game::MaterialReplace>();
    // Added after replace, so it becomes the third component, and replace refers forward to
    // something not yet written.
    replace->selector = root->AddComponent<game::SelectorRendererCondition>();
    replace->oldMaterials = {std::dynamic_pointer_cast<Material>(
        ResourceCache::Current().LoadShared("LevelMat/Wall", typeid(Material)))};
    replace->newMaterials = {std::make_shared<Material>()};  // made in code: no resource path

    ContentWriter writer;
    const std::string text = writer.WriteTemplate(*root);
    EXPECT_EQ(writer.errorCount(), 1);
    EXPECT_TRUE(world.log().Contains("field newMaterials refers to", LogType::Error));
    auto doc = ObjectTreeReader::Parse(text, "made");
    ASSERT_TRUE(doc);
    const auto& tools = (*doc)["$template"];
    // Numbered in the order objects are written: an object's components before its children.
    EXPECT_EQ(tools["children"][0]["id"].GetInt(), 2);
    const auto& fields = tools["components"][0]["fields"];
    // The list holds Map's transform, yet the id is that of the Map object: a transform is
    // referred to through its object.
    EXPECT_EQ(fields["roots"][0]["ref"].GetInt(), 2);
    EXPECT_FALSE(fields["includeInactive"].GetBool());
    EXPECT_FALSE(fields.HasMember("targetTypeName"));  // still the default
    const auto& replaceFields = tools["components"][1]["fields"];
    EXPECT_STREQ(replaceFields["oldMaterials"][0]["resource"].GetString(), "LevelMat/Wall");
    // The unsavable entry becomes null in its place instead of being dropped from the list.
    EXPECT_TRUE(replaceFields["newMaterials"][0].IsNull());
    EXPECT_EQ(replaceFields["selector"]["ref"].GetInt(), 1);
    // Only objects that something refers to are numbered: the root and its first two components
    // take no id, so this third component gets 1 and Map, a child, gets 2.
    EXPECT_EQ(tools["components"][2]["id"].GetInt(), 1);
    world.log().Clear();
}

}  // namespace
}  // namespace engine::content_round_trip_tests
