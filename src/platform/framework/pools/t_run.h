#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/framework/pools/runner.h"
#include "platform/framework/pools/runner_pools.h"
#include "platform/runtime/fwd.h"
#include "platform/runtime/resources/object_template.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/serialization/deep_copy.h"

namespace riposte::framework {

namespace t_run_detail {
// The World's types and assets, which runner copies are read with.
runtime::SerializationContext ContextOf(runtime::World& world);
// Logs "<name>: the value cannot be copied: <reason>" to the World's log.
void LogCopyFailure(runtime::World& world, const std::string& name, const std::string& reason);
}  // namespace t_run_detail

// Base of a designer field that runs a value of type T through pooled runners of type R (a
// TRunner<T>) rather than running the value itself, so that several users can run one shared
// value at once. The runner template is made from a copy of Value() on first use and cached;
// each runner made from it holds its own copy. Copies go through the value's Fields, with the
// World's types and assets, so T must be default-constructible and fully serialized.
template <class T, class R = TRunner<T>>
class TRun {
public:
    // The authored value that runners copy. Changes made after the template exists do not
    // reach the runners.
    virtual const T& Value() const = 0;

    // The cached runner template; null until the first use.
    const std::shared_ptr<const runtime::ObjectTemplate>& Template() const { return m_Template; }

    // An idle runner of this value from `world`'s pools (RunnerPools::Pick), making the template
    // first if needed. Null when the value cannot be copied (logged as an error) or no runner
    // is made.
    R* PickRunner(runtime::World& world, int prewarm, const RunnerConfig& config) {
        return dynamic_cast<R*>(RunnerPools::Of(world).Pick(TemplateFor(world), prewarm, config));
    }
    // Makes what the first PickRunner in `world` would (the template when missing, then the
    // pool with `prewarm` runners when it has none) without picking a runner.
    void Prewarm(runtime::World& world, int prewarm) {
        RunnerPools::Of(world).Prewarm(TemplateFor(world), prewarm);
    }

protected:
    // `templateName` names the template and the object that holds its pool.
    explicit TRun(std::string templateName) : m_TemplateName(std::move(templateName)) {}
    ~TRun() = default;
    TRun(const TRun&) = delete;
    TRun& operator=(const TRun&) = delete;

private:
    // The cached template, made first when missing (still null when the value cannot be copied).
    const std::shared_ptr<const runtime::ObjectTemplate>& TemplateFor(runtime::World& world) {
        if (m_Template == nullptr) m_Template = MakeTemplate(world);
        return m_Template;
    }

    // A copy of `source` for `world`, or null after logging why it could not be made.
    static std::unique_ptr<T> Copy(const T& source, runtime::World& world,
                                   const std::string& name) {
        auto copy = std::make_unique<T>();
        const runtime::ReadResult copied =
            runtime::DeepCopy(source, *copy, t_run_detail::ContextOf(world));
        if (!copied) {
            t_run_detail::LogCopyFailure(world, name, copied.message);
            return nullptr;
        }
        return copy;
    }

    // The template: a copy of the value kept as the prototype of every runner's copy.
    std::shared_ptr<const runtime::ObjectTemplate> MakeTemplate(runtime::World& world) const {
        std::shared_ptr<const T> prototype = Copy(Value(), world, m_TemplateName);
        if (prototype == nullptr) return nullptr;
        return std::make_shared<const runtime::ObjectTemplate>(
            m_TemplateName, [prototype, name = m_TemplateName](runtime::SceneObject& root) {
                if (std::unique_ptr<T> copy = Copy(*prototype, root.GetWorld(), name))
                    root.AddComponent<R>(std::move(copy));
            });
    }

    std::string m_TemplateName;
    std::shared_ptr<const runtime::ObjectTemplate> m_Template;
};

}  // namespace riposte::framework
