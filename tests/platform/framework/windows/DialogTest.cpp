/*
 * Runs real modal dialogs without a user. Form posts itself a message while it initialises, and
 * the modal loop then calls the test's onShown, which fills in fields, presses buttons or ends the
 * dialog. What DoModal returns, the exchanged members and the boxes noted by RecordingApp are
 * checked afterwards.
 */
#include "framework/Dialog.h"
#include "RecordingApp.h"
#include "TestIds.h"
#include "framework/Exception.h"
#include "framework/MessageMap.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Runs `onShown` from inside its own modal loop.
class Form : public CDialog {
public:
    explicit Form(HWND parent = nullptr, UINT templateId = IDD_FORM) : CDialog(templateId, parent) {}

    CString name = "Ann";
    CString age = "30";
    bool member = true;
    int size = 1;
    std::function<void()> onInit = [] {};
    // Does nothing by default, so a test that gets as far as the modal loop must set a function
    // that ends the dialog.
    std::function<void()> onShown = [] {};

protected:
    const MessageMap& GetMessageMap() const override
    {
        static const MessageMap map =
            MessageMapFor<Form>(CDialog::GetMessageMap()).On(WM_APP, [](Form& self) { self.onShown(); });
        return map;
    }

    void DoDataExchange(CDataExchange& exchange) override
    {
        DDX_Text(exchange, IDC_NAME, name);
        DDX_Text(exchange, IDC_AGE, age);
        // The check comes straight after the exchange of the same field, and when it fails the
        // focus is expected back in IDC_AGE.
        DDV_MaxChars(exchange, age, 3);
        DDX_Check(exchange, IDC_MEMBER, member);
        // The number counts within the group from IDC_SMALL: 0 is small, 1 is large.
        DDX_Radio(exchange, IDC_SMALL, size);
    }

    bool OnInitDialog() override
    {
        onInit();
        // Posted rather than sent, so onShown waits for the modal loop and finds the fields
        // already filled. If onInit throws, nothing is posted.
        PostMessage(WM_APP);
        return CDialog::OnInitDialog();
    }
};

TEST(Dialog, ExchangesDataAndStaysOpenOnBadInput)
{
    RecordingApp app;
    Form form;
    form.onShown = [&] {
        EXPECT_EQ(form.GetDlgItemText(IDC_NAME), "Ann");
        EXPECT_TRUE(form.IsDlgButtonChecked(IDC_LARGE));
        // Four characters against a limit of 3, so IDOK must leave the dialog open and note one
        // box.
        form.SetDlgItemText(IDC_AGE, "1000");
        form.SendCommand(IDOK);
        EXPECT_TRUE(form.GetDlgItem(IDC_AGE).HasFocus());
        form.SetDlgItemText(IDC_AGE, "41");
        form.CheckDlgButton(IDC_MEMBER, false);
        CheckRadioButton(form, IDC_SMALL, IDC_LARGE, IDC_SMALL);
        // Posted, so the key passes through the modal loop, which turns Enter into the default
        // button. A sent message would go straight to the edit control.
        form.GetDlgItem(IDC_AGE).PostMessage(WM_KEYDOWN, VK_RETURN);
    };
    EXPECT_EQ(form.DoModal(), IDOK);
    EXPECT_EQ(std::tuple(form.age, form.member, form.size), std::tuple(CString("41"), false, 0));
    EXPECT_THAT(app.boxes, ElementsAre(HasSubstr("3 characters")));
}

TEST(Dialog, DisablesItsOwnerOnlyWhileItIsOpen)
{
    RecordingApp app;
    Form owner;
    ASSERT_TRUE(owner.Create(nullptr));
    // The parent handed over is a control, yet the top-level window around it is the one to be
    // disabled.
    Form form(owner.GetDlgItem(IDC_NAME));
    form.onShown = [&] {
        EXPECT_FALSE(owner.IsWindowEnabled());
        form.EndDialog(IDABORT);
        // The first result must stand, and the window must last until the handler has returned.
        form.EndDialog(IDOK);
        EXPECT_TRUE(form.IsWindow());
    };
    EXPECT_EQ(form.DoModal(), IDABORT);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_FALSE(form.IsWindow());
}

TEST(Dialog, FailsWithoutATemplateOrWhenInitialisationThrows)
{
    RecordingApp app;
    EXPECT_EQ(Form(nullptr, IDD_FORM + 1).DoModal(), CDialog::kFailed);

    Form form;
    form.onInit = [] { throw CException("no good"); };
    EXPECT_EQ(form.DoModal(), CDialog::kFailed);
    EXPECT_THAT(app.boxes, ElementsAre("no good"));
}

TEST(Dialog, LeavesAQuitMessageForTheOuterLoop)
{
    RecordingApp app;
    Form form;
    form.onShown = [] { PostQuitMessage(3); };
    // The quit message ends the dialog as if cancelled, but it must be left in the queue so that
    // Main still returns 3.
    EXPECT_EQ(form.DoModal(), IDCANCEL);
    EXPECT_EQ(app.Main("", SW_HIDE), 3);
}

} // namespace
