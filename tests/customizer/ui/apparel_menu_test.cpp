/*
 * Checks that Apparel_Menu fills its container with buttons for the apparel of the current slot
 * and writes a clicked choice to the character's record. The fixture makes one table with two
 * items, starts the scene and then gives the menu its prefab, container, label and default icon.
 * Each test calls InitializeUIElement itself, so it can still change the tables first.
 */
#include "customizer/ui/apparel_menu.h"

#include "customizer/ui/widget_fixture.h"
#include "platform/runtime/ui/button.h"
#include "platform/runtime/ui/image.h"

namespace riposte::customizer::test {
namespace {

class ApparelMenuTest : public WidgetFixture {
protected:
    ApparelMenuTest() {
        auto table = std::make_shared<scrObj_Apparel>();
        table->Label = "Tops";
        Apparel shirt;
        shirt.Name = "Shirt";
        // Three material collections give the shirt three buttons, and the item without any still
        // gets one, 3 + 1 = 4. Only the second collection has an icon; the first falls back to the
        // default.
        shirt.Materials.resize(3);
        shirt.Materials[1].Icon = m_Icon;
        Apparel bare;
        bare.Name = "Bare";
        table->Items = {shirt, bare};
        m_Customizer.ApparelTables = {table};
        m_Customizer.StoredCharacterData.emplace();
        Start();
        m_Menu.ButtonPrefab =
            std::make_shared<runtime::ObjectTemplate>("Button", [](runtime::SceneObject& root) {
                root.AddComponent<runtime::Image>();
                root.AddComponent<runtime::Button>();
            });
        m_Menu.Container = m_World.CreateObject("Container", &m_Menu.GetTransform());
        m_Menu.OptionText =
            m_World.CreateObject("Label", &m_Menu.GetTransform()).AddComponent<runtime::Text>();
        m_Menu.defaultIcon = m_Default;
    }
    runtime::SceneObject& ButtonAt(std::size_t i) {
        return m_Menu.Container->GetTransform().GetChild(i).GetSceneObject();
    }

    // Member initializers run before the constructor body, so the icons and the menu already exist
    // when the body uses them.
    std::shared_ptr<const runtime::Sprite> m_Icon =
        std::make_shared<runtime::Sprite>("Icon", nullptr);
    std::shared_ptr<const runtime::Sprite> m_Default =
        std::make_shared<runtime::Sprite>("Default", nullptr);
    Apparel_Menu& m_Menu = AddElement<Apparel_Menu>("Menu");
};

TEST_F(ApparelMenuTest, OneButtonPerMaterialCollectionOrOneWithout) {
    m_Menu.InitializeUIElement(m_Customizer, m_Panel);
    ASSERT_EQ(m_Menu.Container->GetTransform().ChildCount(), 4u);
    EXPECT_EQ(m_Menu.OptionText->GetText(), "Tops");
    EXPECT_EQ(ButtonAt(0).GetComponent<runtime::Image>()->GetSprite(), m_Default);
    EXPECT_EQ(ButtonAt(1).GetComponent<runtime::Image>()->GetSprite(), m_Icon);
    // The material index restarts with each item: button 2 is the shirt's material 2, while button
    // 3 is the bare item's material 0.
    ButtonAt(2).GetComponent<runtime::Button>()->onClick.Invoke();
    EXPECT_EQ(Record().ApparelNames[0], "Shirt");
    EXPECT_EQ(Record().ApparelMaterials[0], 2);
    ButtonAt(3).GetComponent<runtime::Button>()->onClick.Invoke();
    EXPECT_EQ(Record().ApparelNames[0], "Bare");
    EXPECT_EQ(Record().ApparelMaterials[0], 0);
}

TEST_F(ApparelMenuTest, RefreshReplacesTheButtons) {
    m_Menu.InitializeUIElement(m_Customizer, m_Panel);
    m_Menu.navRight();  // one slot: wraps to itself
    // Four rather than eight shows that the old buttons leave the container at once, without a
    // world step.
    EXPECT_EQ(m_Menu.Container->GetTransform().ChildCount(), 4u);
}

// A null entry among the apparel tables: its page shows no buttons and the menu says so once.
TEST_F(ApparelMenuTest, AMissingTableShowsNothingAndIsLoggedOnce) {
    // Inserted at the front, the null entry becomes slot 0, the page shown first, and the real
    // table moves to slot 1.
    m_Customizer.ApparelTables.insert(m_Customizer.ApparelTables.begin(), nullptr);
    m_Menu.InitializeUIElement(m_Customizer, m_Panel);
    m_Menu.RefreshUIElement();
    EXPECT_EQ(m_Menu.Container->GetTransform().ChildCount(), 0u);
    m_Menu.navRight();  // the next slot holds the table
    EXPECT_EQ(m_Menu.Container->GetTransform().ChildCount(), 4u);
    // Both the initialization and the refresh met the null table, yet one entry is logged. The
    // count is asserted because the next line indexes the list.
    ASSERT_EQ(m_World.GetLog().Entries().size(), 1u);
    EXPECT_EQ(m_World.GetLog().Entries()[0].message, "Apparel table 0 is missing");
}

}  // namespace
}  // namespace riposte::customizer::test
