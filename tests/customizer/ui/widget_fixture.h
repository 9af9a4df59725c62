#pragma once
// Panel widgets on the customizer of CharacterFixture, initialized by hand with a panel root.

#include <string>

#include "customizer/ui/ui_fixture.h"

namespace riposte::customizer::test {

class WidgetFixture : public UiFixture {
protected:
    // A new element of type T under the panel root (not initialized).
    template <class T>
    T& AddElement(std::string name = "Element") {
        return m_World.CreateObject(std::move(name), &m_PanelObject.GetTransform())
            .AddComponent<T>();
    }
    Tailor_CharacterData& Record() { return *m_Customizer.StoredCharacterData; }

    runtime::SceneObject& m_PanelObject = m_World.CreateObject("Panel");
    Tailor_UI_Util& m_Panel = m_PanelObject.AddComponent<Tailor_UI_Util>();
};

}  // namespace riposte::customizer::test
