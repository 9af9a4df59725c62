/*
 * Checks the pointer image, the click sounds and the tab bar in a small scene. Each test builds
 * its objects, runs one step so that the components can set themselves up, and then acts by
 * calling pointer handlers or invoking a button's click event directly. Effects are read where
 * they land: on the world's cursor, on the audio source or on the page objects.
 */
#include "customizer/ui/click_audio.h"
#include "customizer/ui/cursor_manager.h"
#include "customizer/ui/set_cursor.h"
#include "customizer/ui/tab_manager.h"
#include "customizer/ui/ui_fixture.h"
#include "platform/runtime/audio/audio_source.h"
#include "platform/runtime/ui/button.h"

namespace riposte::customizer::test {
namespace {

class CursorTest : public UiFixture {
protected:
    std::shared_ptr<const runtime::Texture> m_Arrow =
        std::make_shared<runtime::Texture>("Arrow", 33, 16);
    std::shared_ptr<const runtime::Texture> m_Hand =
        std::make_shared<runtime::Texture>("Hand", 8, 8);
};

TEST_F(CursorTest, ManagerShowsItsTextureCentredAndElementsSwapIt) {
    auto& manager = m_World.CreateObject("Cursor").AddComponent<Cursor_Manager>();
    manager.cursorTexture = m_Arrow;
    Step();
    const runtime::Cursor& cursor = m_World.GetCursor();
    EXPECT_EQ(cursor.GetTexture(), m_Arrow);
    // The hot spot is half the texture size in whole pixels: 33 / 2 gives 16 and 16 / 2 gives 8.
    EXPECT_EQ(cursor.HotSpot(), glm::vec2(16.0f, 8.0f));
    auto& element = m_World.CreateObject("Button").AddComponent<SetCursor>();
    element.cursorTexture = m_Hand;
    runtime::PointerEventData data;
    element.OnPointerEnter(data);
    EXPECT_EQ(cursor.GetTexture(), m_Hand);
    element.OnPointerExit(data);
    EXPECT_EQ(cursor.GetTexture(), m_Arrow);
}

TEST_F(CursorTest, WithoutADefaultTextureThePointerIsLeftAlone) {
    auto& manager = m_World.CreateObject("Cursor").AddComponent<Cursor_Manager>();
    Step();
    // With no default texture set, even an explicit request for the hand leaves the cursor without
    // a texture.
    manager.setCursor(m_Hand);
    EXPECT_EQ(m_World.GetCursor().GetTexture(), nullptr);
}

TEST_F(CursorTest, ClickAudioPlaysTheManagersSound) {
    // The audio source sits on the manager's object, not on the bar or the button, so the click
    // has to reach the manager to be heard.
    auto& source = m_ManagerObject.AddComponent<runtime::AudioSource>();
    auto click = std::make_shared<runtime::AudioClip>("Click", 1.0f);
    // Entry 0 is null, so the clip can only come from index 1, the one the bar asks for.
    m_Manager.UISounds = {nullptr, click};
    runtime::SceneObject& bar = m_World.CreateObject("Bar");
    bar.AddComponent<ClickAudio>().sound = 1;
    // The button is a child of the object with ClickAudio, which shows that the component covers
    // buttons below it.
    auto& button = m_World.CreateObject("Ok", &bar.GetTransform()).AddComponent<runtime::Button>();
    Step();
    button.onClick.Invoke();
    EXPECT_EQ(source.GetClip(), click);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(CursorTest, TabsShowOnePageAndColourTheirButtons) {
    runtime::SceneObject& bar = m_World.CreateObject("Tabs");
    auto& tabs = bar.AddComponent<Tab_Manager>();
    tabs.TabColorActive.normalColor = runtime::Color{1.0f, 0.0f, 0.0f, 1.0f};
    runtime::SceneObject& pages = m_World.CreateObject("Pages");
    tabs.TabParent = pages;
    std::vector<runtime::Button*> buttons;
    for (int i = 0; i < 2; ++i) {
        buttons.push_back(
            &m_World.CreateObject("Tab", &bar.GetTransform()).AddComponent<runtime::Button>());
    }
    for (int i = 0; i < 3; ++i)
        m_World.CreateObject("Page", &pages.GetTransform());
    Step();
    const runtime::Transform& page = pages.GetTransform();
    // The first tab opens without a click: after one step page 0 is shown and page 1 hidden.
    EXPECT_TRUE(page.GetChild(0).GetSceneObject().ActiveSelf());
    EXPECT_FALSE(page.GetChild(1).GetSceneObject().ActiveSelf());
    // Tabs and pages pair up by child order, so the second button shows page 1 and hides page 0.
    buttons[1]->onClick.Invoke();
    EXPECT_FALSE(page.GetChild(0).GetSceneObject().ActiveSelf());
    EXPECT_TRUE(page.GetChild(1).GetSceneObject().ActiveSelf());
    EXPECT_TRUE(page.GetChild(2).GetSceneObject().ActiveSelf());  // beyond the tabs: left alone
    EXPECT_EQ(buttons[1]->Colors(), tabs.TabColorActive);
    EXPECT_EQ(buttons[0]->Colors(), tabs.TabColorInactive);
}

}  // namespace
}  // namespace riposte::customizer::test
