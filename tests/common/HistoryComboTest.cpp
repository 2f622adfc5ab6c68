/*
 * Checks that a combo box stores its text on destruction and that the next one loads it, through
 * the application's profile.
 */
#include "common/HistoryCombo.h"

#include "support/AppTest.h"

using HistoryCombo = AppTest<>;

TEST_F(HistoryCombo, KeepsTheNewestTextsOnceEach)
{
    m_app.SetRegistryKey("Ostrevan");
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx({.style = static_cast<LONG>(WS_POPUP)}));
    // The empty text is not stored. THREE replaces three regardless of case and moves to the
    // front, and one drops out at the limit of 3.
    for (const char* typed : {"one", "two", "three", "", "four", "THREE"}) {
        CHistoryCombo combo;
        ASSERT_TRUE(combo.Create(CBS_DROPDOWN, {0, 0, 200, 200}, parent, 1));
        combo.Load("History", 3);
        combo.SetWindowText(typed);
        combo.DestroyWindow();
    }
    EXPECT_EQ(m_app.GetProfileInt("History", "Count", 0), 3);
    EXPECT_EQ(m_app.GetProfileString("History", "String \\0"), "THREE");
    EXPECT_EQ(m_app.GetProfileString("History", "String \\1"), "four");
    EXPECT_EQ(m_app.GetProfileString("History", "String \\2"), "two");
}
