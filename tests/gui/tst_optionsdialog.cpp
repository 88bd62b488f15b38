/*
 * Tests the options dialog that edits the résumé folder setting. Each test builds a COptionsDlg,
 * seeds its folder with SetFolder, presses its buttons by object name through Click, and then
 * checks the edit box, GetFolder, and what StoreOptions leaves in CSettings and in the persisted
 * QSettings store. Folder browsing and messages go through a fake user interface created before
 * the dialog, with its answers queued in m_folders ahead of the click that uses them. initTestCase
 * checks the isolated environment once, before any test writes settings.
 */
#include "FakeUserInterface.h"
#include "IsolatedEnvironment.h"
#include "LineEditStart.h"
#include "app/OptionsCommand.h"
#include "app/OptionsDlg.h"
#include "product/Settings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Also notes where the folder browser was asked to start and its title.
class CRecordingUserInterface : public CFakeUserInterface
{
public:
    // Title and start folder are recorded before forwarding, because the base call may overwrite
    // strFolder with the scripted choice; recording afterwards would capture the chosen folder
    // instead of the start.
    bool BrowseForFolder(const QString& strTitle, QString& strFolder) override
    {
        m_browseTitles.append(strTitle);
        m_browseStarts.append(strFolder);
        return CFakeUserInterface::BrowseForFolder(strTitle, strFolder);
    }

    // One entry per browse call, in call order; tests compare the whole list, so a second browse
    // would show up as an extra entry.
    QStringList m_browseTitles;
    QStringList m_browseStarts;
};

// Reads the key straight from QSettings rather than through CSettings, so a test can tell a value
// that reached the store from one that only sits in memory.
QString StoredFolder()
{
    return QSettings(u"Kavello"_s, u"Vitaforge"_s).value(u"Workspace/ResumeFolder"_s).toString();
}
} // namespace

class TestOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void useDefaultThenCancelKeepsStoredFolder();
    void changeBrowsesFromEdit_data();
    void changeBrowsesFromEdit();
    void okWithEmptyFolderRefusesUntilChosen();
    void okStoresEditText();
    void folderShowsItsStart_data();
    void folderShowsItsStart();

private:
    // Finds the folder box by object name; the result is null if the dialog has no child with that
    // name.
    static QLineEdit* Edit(COptionsDlg& dialog);
    static void Click(COptionsDlg& dialog, const QString& strButton);

    CIsolatedEnvironment m_environment;
};

QLineEdit* TestOptionsDialog::Edit(COptionsDlg& dialog)
{
    return dialog.findChild<QLineEdit*>(u"folderEdit"_s);
}

// A missing button fails the test inside this helper and the click is skipped.
void TestOptionsDialog::Click(COptionsDlg& dialog, const QString& strButton)
{
    auto* pButton = dialog.findChild<QPushButton*>(strButton);
    QVERIFY(pButton);
    pButton->click();
}

void TestOptionsDialog::initTestCase()
{
    // Stops the run early if the isolated environment could not be set up, before any test saves
    // settings.
    QVERIFY(m_environment.IsValid());
}

// The stored folder is saved first and must differ from the default, so the checks can tell which
// value survived. Use Default fills only the read-only box; after reject, StoreOptions must leave
// both the in-memory and the persisted folder as they were.
void TestOptionsDialog::useDefaultThenCancelKeepsStoredFolder()
{
    CSettings& settings = CSettings::Instance();
    settings.SetResumeFolder(u"/stored/resumes"_s);
    QVERIFY(settings.Save());
    const QString strDefault = settings.GetDefaultResumeFolder();
    QVERIFY(strDefault != u"/stored/resumes"_s);

    COptionsDlg dialog;
    dialog.SetFolder(settings.GetResumeFolder());
    QVERIFY(Edit(dialog)->isReadOnly());
    Click(dialog, u"useDefaultButton"_s);
    QCOMPARE(Edit(dialog)->text(), strDefault);
    dialog.reject();
    StoreOptions(dialog);

    QCOMPARE(settings.GetResumeFolder(), u"/stored/resumes"_s);
    QCOMPARE(StoredFolder(), u"/stored/resumes"_s);
}

// "browser cancelled" passes std::nullopt as the browser's answer, so the box keeps the folder it
// started with.
void TestOptionsDialog::changeBrowsesFromEdit_data()
{
    QTest::addColumn<std::optional<QString>>("chosen");
    QTest::addColumn<QString>("expectedEdit");

    QTest::newRow("folder chosen")
        << std::optional<QString>(u"/chosen/folder"_s) << u"/chosen/folder"_s;
    QTest::newRow("browser cancelled") << std::optional<QString>() << u"/start/folder"_s;
}

void TestOptionsDialog::changeBrowsesFromEdit()
{
    QFETCH(std::optional<QString>, chosen);
    QFETCH(QString, expectedEdit);
    CRecordingUserInterface ui;
    // Exactly one browser answer is queued; a second browse would find no script and raise
    // m_nUnscripted, which must stay zero.
    ui.m_folders.push_back(chosen);

    COptionsDlg dialog;
    dialog.SetFolder(u"/start/folder"_s);
    Click(dialog, u"changeButton"_s);

    QCOMPARE(ui.m_browseStarts, QStringList{u"/start/folder"_s});
    QCOMPARE(ui.m_browseTitles, QStringList{u"Change"_s});
    QCOMPARE(Edit(dialog)->text(), expectedEdit);
    QCOMPARE(dialog.GetFolder(), u"/start/folder"_s); // taken only at OK
    QCOMPARE(ui.m_nUnscripted, 0);
}

// OK with an empty folder shows one error message and does not finish the dialog, so finished
// stays at 0. After Change fills the box from the queued folder, OK accepts with no further
// message and GetFolder returns the chosen path.
void TestOptionsDialog::okWithEmptyFolderRefusesUntilChosen()
{
    CFakeUserInterface ui;
    ui.m_folders.push_back(u"/chosen/folder"_s);
    COptionsDlg dialog;
    dialog.SetFolder(QString());
    QSignalSpy finished(&dialog, &QDialog::finished);

    Click(dialog, u"okButton"_s);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(ui.m_messages.size(), 1);
    QCOMPARE(ui.m_messages.first().strText,
             u"Please fill out all required fields:\n  Please enter Resume Folder."_s);
    QCOMPARE(ui.m_messages.first().icon, EMessageIcon::Error);

    Click(dialog, u"changeButton"_s);
    Click(dialog, u"okButton"_s);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(ui.m_messages.size(), 1);
    QCOMPARE(dialog.GetFolder(), u"/chosen/folder"_s);
}

// SetResumeFolder sets the old value only in memory; after Change and OK, StoreOptions must write
// the box's text both to CSettings and to the persisted store.
void TestOptionsDialog::okStoresEditText()
{
    CFakeUserInterface ui;
    ui.m_folders.push_back(u"/new/resumes"_s);
    CSettings::Instance().SetResumeFolder(u"/old/resumes"_s);
    COptionsDlg dialog;
    dialog.SetFolder(CSettings::Instance().GetResumeFolder());

    Click(dialog, u"changeButton"_s);
    Click(dialog, u"okButton"_s);
    StoreOptions(dialog);

    QCOMPARE(CSettings::Instance().GetResumeFolder(), u"/new/resumes"_s);
    QCOMPARE(StoredFolder(), u"/new/resumes"_s);
    QVERIFY(ui.m_messages.isEmpty());
}

void TestOptionsDialog::folderShowsItsStart_data()
{
    QTest::addColumn<QString>("button"); // empty: the folder the dialog opens with

    QTest::newRow("opened with") << QString();
    QTest::newRow("chosen in the browser") << u"changeButton"_s;
    QTest::newRow("the default") << u"useDefaultButton"_s;
}

// However the folder comes into the box, the box shows the start of its
// path, also when the path is longer than the box.
void TestOptionsDialog::folderShowsItsStart()
{
    QFETCH(QString, button);
    CFakeUserInterface ui;
    ui.m_folders.push_back(u"/home/ann/Documents/Applications/Hospitals of the Miami Valley"_s);
    COptionsDlg dialog;
    dialog.SetFolder(u"/home/ann/Documents/Applications/Nursing homes and clinics"_s);
    if (!button.isEmpty())
        Click(dialog, button);
    QLineEdit* pEdit = Edit(dialog);
    // The box is made half as wide as its text needs, so the path cannot fit and the box must
    // scroll to keep its start in view.
    pEdit->setFixedWidth(pEdit->fontMetrics().horizontalAdvance(pEdit->text()) / 2);
    dialog.show();
    // The check waits for the window to be exposed, so the box has been laid out at its fixed
    // width.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // WhyStartHidden yields an empty string when the start of the text is visible, and otherwise a
    // reason that becomes the failure message.
    const QString strWhy = WhyStartHidden(*pEdit);
    QVERIFY2(strWhy.isEmpty(), qPrintable(strWhy));
}

QTEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"
