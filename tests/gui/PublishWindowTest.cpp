// Results published from the window: the options dialog, the publication
// after a save of a sheet and of a set's sheet, Publish now, and a
// publication that fails.
#include <wx/checkbox.h>
#include <wx/spinctrl.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "dialogs/PublishDialog.h"
#include "gui/FrameFixture.h"
#include "publish/PublishSettings.h"
#include "sets/SetFile.h"
#include "support/TestFiles.h"

namespace {

using zavtest::ReadFile;

class PublishWindowTest : public EnglishFrameFixture {
protected:
    void SetUp() override {
        EnglishFrameFixture::SetUp();
        zav::RecordingMessageSink messages;
        for (const char* name : {"a.pscore", "b.pscore", "single.score"})
            ASSERT_TRUE(zav::SaveSheet(zavtest::Sample("small-heat.score"), temp.File(name),
                                       zav::Reporter(zav::Language::English, messages)));
        zavtest::WriteFile(set, zav::SetFileBytes({"a.pscore", "b.pscore"}));
    }

    void Configure(const std::string& folder) {
        ASSERT_TRUE(
            zav::WritePublishSettings(zav::Settings(SettingsFile()), {true, folder, 0, "", ""}));
    }
    // The sheet changed as an accepted dialog changes it.
    void Retitle(const std::string& title) {
        frame->Document().EditSheet().sTitle = title;
        frame->Document().MarkChanged("title");
    }
    std::string Published(const std::string& name) const { return ReadFile(www + "/" + name); }
    bool Has(const std::string& text, const std::string& what) const {
        return text.find(what) != std::string::npos;
    }

    const std::string set = temp.File("event.mscore");
    const std::string www = temp.File("www");
};

// Every save passes through the sheet document's one writer, which publishes.
// Turned on, the publication is made at once.
TEST_F(PublishWindowTest, ASaveOfASheetPublishesItAndTheIndex) {
    OpenFrame();
    frame->Document().OpenSheet(temp.File("single.score"));
    wxTEST_DIALOG(
        Run(ID_PUBLISH_RESULTS), ExpectDialog<PublishDialog>(wxID_OK, [&](PublishDialog& d) {
            wxDynamicCast(d.FindWindow(PublishDialog::kOnName), wxCheckBox)->SetValue(true);
            wxDynamicCast(d.FindWindow(PublishDialog::kFolderName), wxTextCtrl)
                ->SetValue(wxString::FromUTF8(www));
            wxDynamicCast(d.FindWindow(PublishDialog::kRefreshName), wxSpinCtrl)->SetValue(30);
        }));
    const zav::PublishSettings stored = zav::ReadPublishSettings(zav::Settings(SettingsFile()));
    EXPECT_TRUE(stored.on);
    EXPECT_EQ(stored.folder, www);
    EXPECT_EQ(stored.refreshSeconds, 30);
    EXPECT_TRUE(Has(Published("index.html"), "single.html"));

    // The Save command, on a single sheet.
    Retitle("Saved by hand");
    Run(ID_SAVE_SHEET);
    EXPECT_TRUE(Has(Published("single.html"), "Saved by hand"));
    EXPECT_TRUE(frame->GetStatusBar()->GetStatusText(1).StartsWith(wxS("Saved ")))
        << frame->GetStatusBar()->GetStatusText(1);
    EXPECT_TRUE(Has(Published("index.html"), "single.html"));

    // The automatic save, on a sheet of a set: the set's index.
    frame->Document().OpenSet(set);
    frame->ShowDocument();
    frame->Document().SetSaveAutoOn(true);
    frame->Document().EditSheet().sTitle = "Saved at once";
    frame->SheetChanged(zav::TextId::StepTeams);
    EXPECT_TRUE(Has(Published("a.html"), "Saved at once"));
    EXPECT_TRUE(frame->GetStatusBar()->GetStatusText(1).StartsWith(wxS("Saved automatically ")));
    EXPECT_TRUE(Has(Published("index.html"), "b.html"));
}

TEST_F(PublishWindowTest, AFailedPublicationIsShownOnceAndNeverStopsASave) {
    zavtest::WriteFile(temp.File("taken"), "");
    Configure(temp.File("taken/www"));
    const std::string sheet = temp.File("single.score");
    OpenFrame(wxString::FromUTF8(sheet));
    wxString seen;
    Retitle("First");
    wxTEST_DIALOG(Run(ID_SAVE_SHEET), ExpectMessage(wxID_OK, &seen));
    EXPECT_TRUE(seen.StartsWith(wxS("The results could not be published:"))) << seen;
    EXPECT_EQ(frame->Document().State(), SheetState::Unchanged);
    EXPECT_TRUE(Has(ReadFile(sheet), "First"));

    // The same failure again says nothing; the save is done all the same.
    Retitle("Second");
    Run(ID_SAVE_SHEET);
    EXPECT_EQ(frame->Document().State(), SheetState::Unchanged);
    EXPECT_TRUE(Has(ReadFile(sheet), "Second"));

    // Asked for, a publication says how it went.
    Configure(www);
    wxTEST_DIALOG(Run(ID_PUBLISH_NOW), ExpectMessage(wxID_OK, &seen));
    EXPECT_EQ(seen, wxS("Results published in ") + wxString::FromUTF8(www));
    EXPECT_TRUE(Has(Published("single.html"), "Second"));
}

// The upload runs on its own thread after the save's publication; its
// failure goes to the status bar, never to a message box.
TEST_F(PublishWindowTest, AnUploadThatFailsIsSaidInTheStatusBar) {
    zav::PublishSettings publish{true, www, 0, "", ""};
    publish.uploadUrl = "sftp://judge:secret@127.0.0.1:1/results/";  // nothing listens there
    ASSERT_TRUE(zav::WritePublishSettings(zav::Settings(SettingsFile()), publish));
    OpenFrame(wxString::FromUTF8(temp.File("single.score")));
    Retitle("Uploaded");
    Run(ID_SAVE_SHEET);
    EXPECT_TRUE(Has(Published("single.html"), "Uploaded"));
    const auto status = [&] { return frame->GetStatusBar()->GetStatusText(0); };
    ASSERT_TRUE(WaitUntil([&] { return status().StartsWith(wxS("Not published since ")); }))
        << status();
    // The field says when it is tried again; the whole reason and the site are
    // in its tooltip, the password never.
    EXPECT_TRUE(status().Contains(wxS(", next try "))) << status();
    EXPECT_FALSE(status().Contains(wxS("("))) << status();
    const wxString whole = frame->GetStatusBar()->GetToolTipText();
    EXPECT_TRUE(whole.Contains(wxS("(Server not reached"))) << whole;
    EXPECT_TRUE(whole.EndsWith(wxS("\nsftp://judge@127.0.0.1:1/results/"))) << whole;

    // The upload still waits for its retry: quitting asks; "At the next start".
    wxString asked;
    wxTEST_DIALOG(frame->Quit(), ExpectMessage(wxID_NO, &asked));
    EXPECT_TRUE(asked.StartsWith(wxS("Results are still waiting to be uploaded"))) << asked;
    EXPECT_TRUE(FrameClosed());
}

}  // namespace
