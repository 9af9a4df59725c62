#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/framework/values/value_getter.h"
#include "platform/runtime/resources/object_template.h"
#include "platform/runtime/resources/resource_store.h"
#include "platform/runtime/ui/sprite.h"

namespace riposte::framework {

// The named resources of the World the args reach, through self, else target; nullptr when
// neither is set.
const runtime::ResourceStore* ResourcesOf(const ScriptArgs& args);

// The getter kind of one chosen named resource of type T (sprites and object templates are not
// assets, so they are referenced by resource name, "m_Resource"). A kind made from a resource
// yields that resource whatever the args. A kind that only names one (read from JSON) looks the
// name up in the resources of the World the args reach at every read, so it sees a resource added
// or replaced after the data was read; it yields none without a name, without a World, or when no
// resource of type T has that name.
template <class T>
class ResourceInstanceGetter final : public ValueGetterKind<std::shared_ptr<T>> {
public:
    // Names nothing (readers then fill it).
    ResourceInstanceGetter() = default;
    // Holds `resource` (none allowed) and names it by its name.
    explicit ResourceInstanceGetter(std::shared_ptr<T> resource)
        : m_Resource(resource != nullptr ? resource->GetName() : std::string()),
          m_Held(std::move(resource)) {}

    // A ready getter of `resource` (none allowed).
    static ValueGetter<std::shared_ptr<T>> Create(std::shared_ptr<T> resource) {
        return ValueGetter<std::shared_ptr<T>>(
            std::make_unique<ResourceInstanceGetter>(std::move(resource)));
    }

    // The held resource, else the named one of the args' World.
    std::shared_ptr<T> Get(const ScriptArgs& args) const override {
        if (m_Held != nullptr || m_Resource.empty()) return m_Held;
        const runtime::ResourceStore* resources = ResourcesOf(args);
        return resources != nullptr ? resources->Find<T>(m_Resource) : nullptr;
    }
    // The resource's name; "(none)" when nothing is named.
    std::string ToString() const override {
        if (m_Held != nullptr) return m_Held->GetName();
        return m_Resource.empty() ? std::string("(none)") : m_Resource;
    }
    // Written as `{"type": ..., "m_Resource": <name>}`; reading a name lets go of a held resource,
    // so a copy names the resource again rather than sharing it.
    void Fields(runtime::FieldVisitor& visitor) override {
        visitor.Visit("m_Resource", m_Resource);
        if (visitor.IsReading()) m_Held.reset();
    }

private:
    std::string m_Resource;
    std::shared_ptr<T> m_Held;
};

// A chosen sprite. Registered as "GetSpriteInstance".
using GetSpriteInstance = ResourceInstanceGetter<runtime::Sprite>;
// A chosen object template. Registered as "GetObjectTemplateInstance".
using GetObjectTemplateInstance = ResourceInstanceGetter<runtime::ObjectTemplate>;

}  // namespace riposte::framework
