#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/runtime/assets/asset.h"
#include "platform/runtime/resources/resource_store.h"
#include "platform/runtime/serialization/enum_name.h"
#include "platform/runtime/serialization/type_registry.h"

namespace riposte::runtime {

class FieldVisitor;

// The range authored data should keep a number in, for strict reads: `Visit("m_Ratio", m_Ratio,
// FieldRange{0.0, 1.0})`. Plain reads accept any value.
struct FieldRange {
    double minimum;
    double maximum;
};

// A type that lists its serialized fields through `Fields(FieldVisitor&)`; it is read and
// written as a JSON object.
template <class T>
concept HasFields = requires(T& value, FieldVisitor& visitor) {
    value.Fields(visitor);
};

// A list field seen by a visitor, whatever its element type. Lives for one Array call.
class ArraySlot {
public:
    // The number of elements.
    virtual std::size_t Size() const = 0;
    // Replaces the list by `size` default elements (readers only).
    virtual void Reset(std::size_t size) = 0;
    // Visits element `index` as an unnamed value.
    virtual void VisitElement(FieldVisitor& visitor, std::size_t index) = 0;

protected:
    ~ArraySlot() = default;
};

// An owned polymorphic value (std::unique_ptr or std::shared_ptr of a registered base) seen by a
// visitor. Lives for one Polymorphic call.
class PolymorphicSlot {
public:
    // True when no value is held.
    virtual bool IsEmpty() const = 0;
    // The registered name of the held value's class; empty when its class is not registered.
    virtual std::string_view TypeName(const TypeRegistry& types) const = 0;
    // Replaces the held value by a new default instance of the class registered as `typeName`;
    // false (value kept) when there is none (readers only).
    [[nodiscard]] virtual bool Create(const TypeRegistry& types, std::string_view typeName) = 0;
    // Empties the slot (readers only).
    virtual void Reset() = 0;
    // Visits the held value's fields; the slot must not be empty.
    virtual void VisitFields(FieldVisitor& visitor) = 0;

protected:
    ~PolymorphicSlot() = default;
};

// A reference to a shared asset seen by a visitor. Lives for one Reference call.
class AssetSlot {
public:
    // The referenced asset; null when none.
    virtual std::shared_ptr<Asset> Get() const = 0;
    // Points the reference at `asset` (null empties it); false (reference kept) when the asset
    // is not of the referenced type (readers only).
    [[nodiscard]] virtual bool Set(std::shared_ptr<Asset> asset) = 0;

protected:
    ~AssetSlot() = default;
};

// A resource (texture, sprite, object template) that serialized data names, seen by a visitor.
// Lives for one Resource call.
class ResourceSlot {
public:
    // The held resource's name; empty when none is held.
    virtual std::string_view Name() const = 0;
    // Holds the resource of the field's type named `name` in `resources`; false (resource
    // kept) when there is none (readers only).
    virtual bool Resolve(const ResourceStore& resources, std::string_view name) = 0;
    // Holds none (readers only).
    virtual void Reset() = 0;

protected:
    ~ResourceSlot() = default;
};

// Walks the serialized fields of an object. Every asset, component and record lists its fields
// once, in data-model order, and the same list serves reading, writing and deep copy:
//
//     void Fields(FieldVisitor& v) { v.Visit("m_Skill", m_Skill); v.Visit("m_Power", m_Power); }
//
// Readers write into the visited object; writers never modify it, so a writer may visit an
// object that is const. Fields must list the same fields whatever the object's values.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // True when the visitor writes into the visited object.
    virtual bool IsReading() const = 0;

    // Visits the field `name` of any supported kind: bool, integers and enumerations (written as
    // their integer value; read by member name too when HasEnumNames), float, double, std::string,
    // glm vectors and quaternions (objects of "x", "y", "z", "w"), types with Fields (nested
    // objects), std::vector of these, std::unique_ptr / std::shared_ptr of a registered polymorphic
    // base (owned values), and std::shared_ptr of an Asset type (references written by asset name),
    // and std::shared_ptr of a named resource (IsNamedResource: written by resource name).
    template <class T>
    void Visit(std::string_view name, T& value);

    // Visits an enumeration field written by member name, from a table of `Named` entries.
    template <class E>
    void Visit(std::string_view name, E& value, std::span<const EnumName> names);

    // Visits a number field that authored data should keep within `range`.
    template <class T>
    void Visit(std::string_view name, T& value, FieldRange range);

    // The primitives behind Visit. `name` is ignored for list elements and for the document
    // itself, which Visit reaches with an empty name.
    virtual void Field(std::string_view name, bool& value) = 0;
    // An integer of any width: readers keep it within [minimum, maximum].
    virtual void Field(std::string_view name, std::int64_t& value, std::int64_t minimum,
                       std::int64_t maximum) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, double& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    // An enumeration value written as the name that `names` gives it.
    virtual void Field(std::string_view name, std::int64_t& value,
                       std::span<const EnumName> names) = 0;
    // An enumeration written as its integer value that readers also accept by member name
    // (HasEnumNames); by default the plain integer primitive.
    virtual void Field(std::string_view name, std::int64_t& value, std::int64_t minimum,
                       std::int64_t maximum, std::span<const EnumName> names) {
        (void)names;
        Field(name, value, minimum, maximum);
    }
    // Follows a number field visited with a FieldRange; by default nothing.
    virtual void CheckRange(std::string_view name, double value, FieldRange range) {
        (void)name, (void)value, (void)range;
    }
    // Enters a nested object; false when the visitor skips it (a reader finding no such member or
    // an error). EndObject follows exactly the calls that returned true.
    virtual bool BeginObject(std::string_view name) = 0;
    virtual void EndObject() = 0;
    // A list field, visited element by element.
    virtual void Array(std::string_view name, ArraySlot& slot) = 0;
    // An owned polymorphic value: null, or {"type": <registered name>, ...fields}.
    virtual void Polymorphic(std::string_view name, PolymorphicSlot& slot) = 0;
    // A reference to a shared asset: null, or the asset's name.
    virtual void Reference(std::string_view name, AssetSlot& slot) = 0;
    // A named resource: null, or the resource's name.
    virtual void Resource(std::string_view name, ResourceSlot& slot) = 0;

private:
    template <class T>
    void VisitInteger(std::string_view name, T& value);
};

namespace field_detail {

inline constexpr std::string_view AXES[] = {"x", "y", "z", "w"};

template <class>
inline constexpr bool UNSUPPORTED = false;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsGlmVector : std::false_type {};
template <glm::length_t L, class T, glm::qualifier Q>
struct IsGlmVector<glm::vec<L, T, Q>> : std::true_type {};

template <class T>
struct IsGlmQuaternion : std::false_type {};
template <class T, glm::qualifier Q>
struct IsGlmQuaternion<glm::qua<T, Q>> : std::true_type {};

template <class T>
struct IsOwningPointer : std::false_type {};
template <class T, class D>
struct IsOwningPointer<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsOwningPointer<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsAssetReference : std::false_type {};
template <class T>
struct IsAssetReference<std::shared_ptr<T>> : std::is_base_of<Asset, T> {};

template <class T>
struct IsNamedResource : std::false_type {};
template <class T>
requires requires { typename std::remove_const_t<T>::IsNamedResource; }
struct IsNamedResource<std::shared_ptr<T>> : std::true_type {};

template <class T>
class VectorSlot final : public ArraySlot {
public:
    explicit VectorSlot(std::vector<T>& values) : m_Values(values) {}
    std::size_t Size() const override { return m_Values.size(); }
    void Reset(std::size_t size) override {
        m_Values.clear();
        m_Values.resize(size);
    }
    void VisitElement(FieldVisitor& visitor, std::size_t index) override {
        if constexpr (std::is_same_v<T, bool>) {
            bool element = m_Values[index];  // std::vector<bool> has no element references
            visitor.Visit({}, element);
            if (visitor.IsReading()) m_Values[index] = element;
        } else {
            visitor.Visit({}, m_Values[index]);
        }
    }

private:
    std::vector<T>& m_Values;
};

template <class Pointer>
class PolymorphicSlotOf final : public PolymorphicSlot {
    using Base = typename Pointer::element_type;

public:
    explicit PolymorphicSlotOf(Pointer& value) : m_Value(value) {}
    bool IsEmpty() const override { return m_Value == nullptr; }
    std::string_view TypeName(const TypeRegistry& types) const override {
        return types.NameOf<Base>(*m_Value);
    }
    bool Create(const TypeRegistry& types, std::string_view typeName) override {
        std::unique_ptr<Base> created = types.Create<Base>(typeName);
        if (created == nullptr) return false;
        m_Value = std::move(created);
        return true;
    }
    void Reset() override { m_Value.reset(); }
    void VisitFields(FieldVisitor& visitor) override { m_Value->Fields(visitor); }

private:
    Pointer& m_Value;
};

template <class A>
class AssetSlotOf final : public AssetSlot {
public:
    explicit AssetSlotOf(std::shared_ptr<A>& value) : m_Value(value) {}
    std::shared_ptr<Asset> Get() const override { return m_Value; }
    bool Set(std::shared_ptr<Asset> asset) override {
        std::shared_ptr<A> typed = std::dynamic_pointer_cast<A>(asset);
        if (typed == nullptr && asset != nullptr) return false;
        m_Value = std::move(typed);
        return true;
    }

private:
    std::shared_ptr<A>& m_Value;
};

template <class T>
class ResourceSlotOf final : public ResourceSlot {
public:
    explicit ResourceSlotOf(std::shared_ptr<T>& value) : m_Value(value) {}
    std::string_view Name() const override {
        return m_Value == nullptr ? std::string_view() : std::string_view(m_Value->GetName());
    }
    bool Resolve(const ResourceStore& resources, std::string_view name) override {
        std::shared_ptr<std::remove_const_t<T>> found =
            resources.Find<std::remove_const_t<T>>(name);
        if (found == nullptr) return false;
        m_Value = std::move(found);
        return true;
    }
    void Reset() override { m_Value.reset(); }

private:
    std::shared_ptr<T>& m_Value;
};

}  // namespace field_detail

template <class T>
void FieldVisitor::Visit(std::string_view name, T& value) {
    using namespace field_detail;
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> ||
                  std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
        Field(name, value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        VisitInteger(name, value);
    } else if constexpr (IsGlmVector<T>::value) {
        if (!BeginObject(name)) return;
        for (glm::length_t axis = 0; axis < T::length(); ++axis)
            Visit(AXES[axis], value[axis]);
        EndObject();
    } else if constexpr (IsGlmQuaternion<T>::value) {
        if (!BeginObject(name)) return;
        Visit("x", value.x);
        Visit("y", value.y);
        Visit("z", value.z);
        Visit("w", value.w);
        EndObject();
    } else if constexpr (IsVector<T>::value) {
        VectorSlot<typename T::value_type> slot(value);
        Array(name, slot);
    } else if constexpr (IsAssetReference<T>::value) {
        static_assert(!std::is_const_v<typename T::element_type>,
                      "reference assets as shared_ptr<A>");
        AssetSlotOf<typename T::element_type> slot(value);
        Reference(name, slot);
    } else if constexpr (IsNamedResource<T>::value) {
        ResourceSlotOf<typename T::element_type> slot(value);
        Resource(name, slot);
    } else if constexpr (IsOwningPointer<T>::value) {
        PolymorphicSlotOf<T> slot(value);
        Polymorphic(name, slot);
    } else if constexpr (HasFields<T>) {
        if (!BeginObject(name)) return;
        value.Fields(*this);
        EndObject();
    } else {
        static_assert(UNSUPPORTED<T>, "this field type cannot be serialized");
    }
}

template <class E>
void FieldVisitor::Visit(std::string_view name, E& value, std::span<const EnumName> names) {
    static_assert(std::is_enum_v<E>, "only enumerations are written by name");
    std::int64_t number = static_cast<std::int64_t>(value);
    Field(name, number, names);
    if (IsReading()) value = static_cast<E>(number);
}

template <class T>
void FieldVisitor::VisitInteger(std::string_view name, T& value) {
    using Integer = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                std::type_identity<T>>::type;
    static_assert(sizeof(Integer) < sizeof(std::int64_t) || std::is_signed_v<Integer>,
                  "64-bit unsigned fields are not supported");
    std::int64_t number = static_cast<std::int64_t>(value);
    constexpr std::int64_t minimum = std::numeric_limits<Integer>::min();
    constexpr std::int64_t maximum = std::numeric_limits<Integer>::max();
    if constexpr (HasEnumNames<T>) {
        Field(name, number, minimum, maximum, EnumNamesOf(value));
    } else {
        Field(name, number, minimum, maximum);
    }
    if (IsReading()) value = static_cast<T>(number);
}

template <class T>
void FieldVisitor::Visit(std::string_view name, T& value, FieldRange range) {
    static_assert(std::is_arithmetic_v<T>, "only numbers have a range");
    Visit(name, value);
    CheckRange(name, static_cast<double>(value), range);
}

}  // namespace riposte::runtime
