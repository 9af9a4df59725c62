/*
 * Provides the shared data of the serialization tests. Each record lists its members in Fields,
 * and the order of those Visit calls is the order in which JSON and schemas show them. TestWorld
 * registers the polymorphic classes and owns the assets; its Context hands both to the writer.
 * FilledRecord fills a Record from such a world, and TextOf turns it into text for comparison.
 * Names, defaults and visit order are repeated as literals in the tests, so a change here needs
 * matching changes there.
 */
#pragma once
// Records covering every kind of serialized field, with the registry and database they need.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/runtime/assets/asset.h"
#include "platform/runtime/assets/asset_database.h"
#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/serialization/serialization_context.h"
#include "platform/runtime/serialization/type_registry.h"

namespace riposte::runtime::test {

enum class Stance { Idle = 0, Guard = 1, Lunge = 2 };

// Record passes this table for m_NamedStance but not for m_Stance, so the same enumeration is
// covered both by name and by number.
inline constexpr EnumName STANCE_NAMES[] = {
    Named(Stance::Idle, "Idle"), Named(Stance::Guard, "Guard"), Named(Stance::Lunge, "Lunge")};

// A polymorphic family held by owning pointers.
struct Shape {
    // Lists own shapes through unique_ptr<Shape>, so deleting a Sphere or Capsule through the base
    // needs a virtual destructor.
    virtual ~Shape() = default;
    virtual void Fields(FieldVisitor& v) { v.Visit("m_Offset", m_Offset); }
    glm::vec3 m_Offset{0.0f};
};

struct Sphere : Shape {
    void Fields(FieldVisitor& v) override {
        // Base fields go first, which places m_Offset ahead of the derived fields in the output.
        Shape::Fields(v);
        v.Visit("m_Radius", m_Radius);
    }
    float m_Radius = 0.5f;
};

struct Capsule : Shape {
    void Fields(FieldVisitor& v) override {
        Shape::Fields(v);
        v.Visit("m_Height", m_Height);
        v.Visit("m_Radius", m_Radius);
    }
    float m_Height = 2.0f;
    float m_Radius = 0.25f;
};

// A shape class that no registry knows.
struct Cube : Shape {};

struct Weapon : Asset {
    void Fields(FieldVisitor& v) override {
        Asset::Fields(v);
        v.Visit("m_Damage", m_Damage);
    }
    int m_Damage = 10;
};

struct Shield : Asset {
    void Fields(FieldVisitor& v) override {
        Asset::Fields(v);
        v.Visit("m_Counter", m_Counter);
    }
    // A reference to another asset: the schema describes it as a string or null, not as a nested
    // object.
    std::shared_ptr<Weapon> m_Counter;
};

// Stays an aggregate without constructors, because FilledRecord builds it from lists such as
// {"changed", 11}. The member order decides which value goes where.
struct Inner {
    void Fields(FieldVisitor& v) {
        v.Visit("m_Label", m_Label);
        v.Visit("m_Count", m_Count);
    }
    std::string m_Label = "inner";
    int m_Count = 3;
};

struct Record {
    void Fields(FieldVisitor& v) {
        v.Visit("m_Flag", m_Flag);
        v.Visit("m_Count", m_Count);
        v.Visit("m_Small", m_Small);
        v.Visit("m_Speed", m_Speed);
        v.Visit("m_Precise", m_Precise);
        v.Visit("m_Title", m_Title);
        v.Visit("m_Stance", m_Stance);
        v.Visit("m_NamedStance", m_NamedStance, STANCE_NAMES);
        v.Visit("m_Size", m_Size);
        v.Visit("m_Position", m_Position);
        v.Visit("m_Tint", m_Tint);
        v.Visit("m_Rotation", m_Rotation);
        v.Visit("m_Inner", m_Inner);
        v.Visit("m_Numbers", m_Numbers);
        v.Visit("m_Switches", m_Switches);
        v.Visit("m_Items", m_Items);
        v.Visit("m_Shapes", m_Shapes);
        v.Visit("m_SharedShape", m_SharedShape);
        v.Visit("m_Weapon", m_Weapon);
    }
    bool m_Flag = true;
    int m_Count = 7;
    std::uint8_t m_Small = 200;
    // Has no exact binary form, so it shows whether a writer keeps the short text 0.1 or prints
    // the widened double.
    float m_Speed = 0.1f;
    double m_Precise = 0.25;
    std::string m_Title = "record";
    Stance m_Stance = Stance::Guard;
    Stance m_NamedStance = Stance::Lunge;
    glm::vec2 m_Size{1.0f, 2.0f};
    glm::vec3 m_Position{0.0f};
    glm::vec4 m_Tint{1.0f};
    // This glm constructor takes w first, so the value is the identity rotation, although the JSON
    // lists w last.
    glm::quat m_Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Inner m_Inner;
    std::vector<int> m_Numbers;
    // The elements of vector<bool> are proxies and not bool references, which makes this list a
    // case of its own for a visitor.
    std::vector<bool> m_Switches;
    std::vector<Inner> m_Items;
    std::vector<std::unique_ptr<Shape>> m_Shapes;
    std::shared_ptr<Shape> m_SharedShape;
    std::shared_ptr<Weapon> m_Weapon;
};

// A tree of any depth, for the nesting limits.
struct Node {
    void Fields(FieldVisitor& v) { v.Visit("m_Children", m_Children); }
    std::vector<Node> m_Children;
};

// A chain of `length` nodes: it nests 2 * length levels deep (each node and its list).
inline Node Chain(std::size_t length) {
    Node root;
    Node* last = &root;
    // Starts at 1 because the root already counts: Chain(3) appends twice, and Chain(0) gives the
    // same single node as Chain(1). Each list receives one element and never grows again, so last
    // stays valid.
    for (std::size_t i = 1; i < length; ++i)
        last = &last->m_Children.emplace_back();
    return root;
}

// A registry of the test classes and a database holding the weapon "Sword" and shield "Buckler".
struct TestWorld {
    // The members below are already constructed when this body runs, so sword exists before it is
    // named and added. Cube is left out of the registry on purpose for the tests of unregistered
    // classes.
    TestWorld() {
        types.Register<Sphere, Shape>("Sphere");
        types.Register<Capsule, Shape>("Capsule");
        types.Register<Weapon, Asset>("Weapon");
        types.Register<Shield, Asset>("Shield");
        sword->SetName("Sword");
        EXPECT_TRUE(assets.Add(sword));
        auto buckler = std::make_shared<Shield>();
        buckler->SetName("Buckler");
        EXPECT_TRUE(assets.Add(buckler));
    }
    // The context points into this object, so the world has to outlive every use of it.
    SerializationContext Context() const { return {&types, &assets}; }

    TypeRegistry types;
    AssetDatabase assets;
    std::shared_ptr<Weapon> sword = std::make_shared<Weapon>();
};

// A record with a value in every field that differs from its default.
inline Record FilledRecord(const TestWorld& world) {
    Record record;
    record.m_Flag = false;
    record.m_Count = -42;
    record.m_Small = 17;
    record.m_Speed = 2.75f;
    record.m_Precise = 1.0 / 3.0;
    // The quote and the newline both need escaping in JSON.
    record.m_Title = "sl\"ash\n";
    record.m_Stance = Stance::Lunge;
    record.m_NamedStance = Stance::Idle;
    record.m_Size = {3.0f, 4.0f};
    record.m_Position = {1.0f, -2.0f, 0.5f};
    record.m_Tint = {0.25f, 0.5f, 0.75f, 1.0f};
    // In the order w, x, y, z; four components of size 0.5 give a unit quaternion.
    record.m_Rotation = glm::quat(0.5f, 0.5f, -0.5f, 0.5f);
    record.m_Inner = {"changed", 11};
    record.m_Numbers = {1, 2, 3};
    record.m_Switches = {true, false, true};
    record.m_Items = {{"a", 1}, {"b", 2}};
    auto capsule = std::make_unique<Capsule>();
    capsule->m_Height = 1.5f;
    // The order matters to the writer tests, which expect the Capsule at index 1. The null at the
    // end covers an empty pointer inside a list.
    record.m_Shapes.push_back(std::make_unique<Sphere>());
    record.m_Shapes.push_back(std::move(capsule));
    record.m_Shapes.push_back(nullptr);
    record.m_SharedShape = std::make_shared<Sphere>();
    record.m_Weapon = world.sword;
    return record;
}

// The text a record is written as, to compare whole states.
inline std::string TextOf(const Record& record, const TestWorld& world) {
    WriteResult written = WriteJson(record, world.Context());
    // A failed write becomes readable text, so a comparison with expected JSON shows the path and
    // the reason.
    return written.ok ? JsonText(written.value) : "write failed: " + written.message;
}

}  // namespace riposte::runtime::test
