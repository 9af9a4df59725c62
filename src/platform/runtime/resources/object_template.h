#pragma once

#include <functional>
#include <string>
#include <utility>

namespace riposte::runtime {

class SceneObject;
class Transform;
class World;

// A template ("prefab") of a scene-object tree, made by a builder that fills a fresh root
// object with components and children. Instantiating never changes the template.
class ObjectTemplate {
public:
    // Serialized fields refer to it by name, looked up in the World's ResourceStore.
    using IsNamedResource = void;

    using Builder = std::function<void(SceneObject& root)>;

    ObjectTemplate(std::string name, Builder builder)
        : m_Name(std::move(name)), m_Builder(std::move(builder)) {}

    const std::string& GetName() const { return m_Name; }

    // A new tree named after the template under `parent` (a root when nullptr), built at once:
    // its components are awoken before this returns when the parent is active.
    SceneObject& Instantiate(World& world, Transform* parent = nullptr) const;

private:
    std::string m_Name;
    Builder m_Builder;
};

}  // namespace riposte::runtime
