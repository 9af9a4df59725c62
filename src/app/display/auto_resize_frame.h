#pragma once

#include <glm/vec2.hpp>

#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/ui/rect_transform.h"
#include "platform/runtime/ui/text.h"

namespace riposte::app {

// Keeps a user-interface frame (a speech bubble, a tooltip panel) fitted around a text widget:
// as wide as the text needs up to maxWidth, as tall as the text wrapped within that width, plus
// padding. Put it on the frame's object, which has a RectTransform.
class AutoResizeFrame : public runtime::Component {
public:
    // Logged at start-up when no text is set; the component then stays idle.
    static constexpr const char* MISSING_TEXT_ERROR =
        "AutoResizeFrame: Missing reference to targetText!";

    // The text whose size the frame follows; none by default. May be set before or after Start.
    runtime::Text* TargetText() const { return targetText.Get(); }
    void SetTargetText(runtime::Text* text) { targetText = text; }
    // Widest the text area may become, in user-interface units (400 by default).
    float MaxWidth() const { return maxWidth; }
    void SetMaxWidth(float width) { maxWidth = width; }
    // Added to the text's width and height ((20, 20) by default).
    glm::vec2 Padding() const { return padding; }
    void SetPadding(glm::vec2 value) { padding = value; }

    // The serialized fields maxWidth and padding (the text is a scene reference, set in code).
    void Fields(runtime::FieldVisitor& visitor);

protected:
    // Takes the own object's rectangle; logs MISSING_TEXT_ERROR when there is no text.
    void Start() override;
    // Each frame, after all updates: lays the text out now and resizes the frame around it.
    void LateUpdate() override;

private:
    runtime::Ref<runtime::Text> targetText;
    float maxWidth = 400.0f;
    glm::vec2 padding{20.0f, 20.0f};
    runtime::Ref<runtime::RectTransform> rectTransform;
};

}  // namespace riposte::app
