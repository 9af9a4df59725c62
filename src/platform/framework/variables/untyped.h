#pragma once

#include <any>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>

#include "platform/runtime/assets/asset.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

// The one untyped form of variable values (see VariableValue): numbers are double, texts
// std::string, truth values bool, scene objects runtime::Ref<runtime::SceneObject> and assets
// std::shared_ptr<runtime::Asset>.
namespace riposte::framework {

// True for std::shared_ptr of an asset class, which travels untyped as the base pointer.
template <class T>
inline constexpr bool IS_ASSET_POINTER = false;
template <class A>
inline constexpr bool IS_ASSET_POINTER<std::shared_ptr<A>> = std::is_base_of_v<runtime::Asset, A>;

// True for std::shared_ptr of a polymorphic class (an asset, or an interface an asset may
// implement), which is read from an untyped asset by a checked cast.
template <class T>
inline constexpr bool IS_CLASS_POINTER = false;
template <class X>
inline constexpr bool IS_CLASS_POINTER<std::shared_ptr<X>> = std::is_polymorphic_v<X>;

// `value` in its untyped form.
template <class T>
std::any ToUntyped(const T& value) {
    if constexpr (IS_ASSET_POINTER<T>) {
        return std::shared_ptr<runtime::Asset>(value);
    } else {
        return value;
    }
}

// The T that `value` holds: for a class pointer, the asset when it is of that class (a subclass,
// or an asset implementing that interface); T{} when it holds anything else or nothing.
template <class T>
T FromUntyped(const std::any& value) {
    if constexpr (IS_CLASS_POINTER<T>) {
        const auto* asset = std::any_cast<std::shared_ptr<runtime::Asset>>(&value);
        return asset != nullptr ? std::dynamic_pointer_cast<typename T::element_type>(*asset) : T{};
    } else {
        const T* typed = std::any_cast<T>(&value);
        return typed != nullptr ? *typed : T{};
    }
}

// A value as designers read it: a number in its shortest usual form ("0.75", "2"), a text as it
// is, a truth value as "true" or "false", an asset or a scene object by name ("(none)" without
// one); empty for other kinds of value.
template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_arithmetic_v<T>) {
        std::ostringstream text;
        text << std::boolalpha << value;
        return text.str();
    } else if constexpr (IS_ASSET_POINTER<T>) {
        return value != nullptr ? value->Name() : std::string("(none)");
    } else if constexpr (std::is_same_v<T, runtime::Ref<runtime::SceneObject>>) {
        const runtime::SceneObject* object = value.Get();
        return object != nullptr ? object->GetName() : std::string("(none)");
    } else {
        return {};
    }
}

}  // namespace riposte::framework
