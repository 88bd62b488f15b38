/*
 * Tests the help dialog. MakeHelpDialog turns a help command into a dialog with its title and an
 * RTF file, either the one shipped with the program or one that a setting names. CHelpDlg shows
 * that file read-only in a text box, and when the file is missing, a folder or not readable as RTF
 * it shows no text, or only part of it, without sending a message through the fake user interface.
 * Each test gets a fresh CLibraryFixture from init. Any settings a row needs are put before
 * LoadSettings so that the loaded settings include them.
 */
#include "LibraryFixture.h"
#include "RequireChild.h"
#include "app/HelpCommand.h"
#include "app/HelpDlg.h"
#include "app/MainFrame.h"
#include "document/DocumentLifecycle.h"
#include "document/VitaforgeDoc.h"
#include "product/Strings.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace
{
// The fixed seed gives the same bytes on every run, so a failure can be reproduced; each byte is
// in 0 to 255.
QByteArray NoiseBytes(int nSize)
{
    QRandomGenerator generator(1730);
    QByteArray bytes(nSize, Qt::Uninitialized);
    for (char& ch : bytes)
        ch = char(generator.bounded(256));
    return bytes;
}
} // namespace

class TestHelpDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void commandShowsItsHelpFile_data();
    void commandShowsItsHelpFile();
    void textIsReadOnlyWithCaretAtStart();
    void okCloses();
    void unreadableFileGivesNoText_data();
    void unreadableFileGivesNoText();
    void helpCommandsAreOffered();

private:
    // Kept behind a pointer so that init makes a new fixture, with its own environment and
    // scripted interface, for each test and cleanup destroys it.
    std::unique_ptr<CLibraryFixture> m_fixture;
};

void TestHelpDialog::init()
{
    m_fixture = std::make_unique<CLibraryFixture>();
    QVERIFY(m_fixture->m_env.IsValid());
}

void TestHelpDialog::cleanup()
{
    m_fixture.reset();
}

void TestHelpDialog::commandShowsItsHelpFile_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("settingName");
    QTest::addColumn<QByteArray>("ownFile"); // empty: the file shipped with the program
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("phrase");

    QTest::newRow("how to use, shipped")
        << int(ID_HELP_HOW_TO_USE) << QString() << QByteArray() << u"How To Use Kavello Vitaforge"_s
        << u"in the window \"Select Resume Profession\""_s;
    QTest::newRow("contribute, shipped")
        << int(ID_HELP_CONTRIBUTE) << QString() << QByteArray() << u"Contribute Your Content"_s
        << u"What makes good content"_s;
    // The bold group must come out as plain words, which shows the file is rendered as RTF and not
    // shown raw.
    QTest::newRow("contribute, a file the settings name")
        << int(ID_HELP_CONTRIBUTE) << u"ContributeFileName"_s
        << QByteArray(R"({\rtf1\ansi Send us your {\b own} words.\par})")
        << u"Contribute Your Content"_s << u"Send us your own words."_s;
    QTest::newRow("how to use, a file the settings name")
        << int(ID_HELP_HOW_TO_USE) << u"HowToUseFileName"_s
        << QByteArray(R"({\rtf1\ansi Start with File > New.\par})")
        << u"How To Use Kavello Vitaforge"_s << u"Start with File > New."_s;
}

void TestHelpDialog::commandShowsItsHelpFile()
{
    QFETCH(int, command);
    QFETCH(QString, settingName);
    QFETCH(QByteArray, ownFile);
    QFETCH(QString, title);
    QFETCH(QString, phrase);
    // The file is written under the fixture's root, and the path that WriteFileBytes returns
    // becomes the setting's value. This happens before LoadSettings, so the loaded settings point
    // MakeHelpDialog at it.
    if (!ownFile.isEmpty())
        CLibraryFixture::Put(settingName,
                             WriteFileBytes(m_fixture->Path(u"own help.rtf"_s), ownFile));
    QVERIFY(m_fixture->LoadSettings());

    const auto pDialog = MakeHelpDialog(command, nullptr);
    QCOMPARE(pDialog->windowTitle(), title);
    const auto* pTitle = RequireChild<QLabel>(pDialog.get(), u"titleLabel"_s);
    QCOMPARE(pTitle->text(), title);
    const auto* pText = RequireChild<QTextEdit>(pDialog.get(), u"helpText"_s);
    // On failure the message shows the first 300 characters of the text.
    QVERIFY2(pText->toPlainText().contains(phrase), qPrintable(pText->toPlainText().left(300)));
    QVERIFY(m_fixture->m_ui.m_messages.isEmpty());
}

void TestHelpDialog::textIsReadOnlyWithCaretAtStart()
{
    QVERIFY(m_fixture->LoadSettings());
    const auto pDialog = MakeHelpDialog(ID_HELP_HOW_TO_USE, nullptr);
    const auto* pTitle = RequireChild<QLabel>(pDialog.get(), u"titleLabel"_s);
    auto* pText = RequireChild<QTextEdit>(pDialog.get(), u"helpText"_s);

    // The title asks for Calibri at 13 points. Where Calibri is missing but Carlito is installed,
    // the font actually used must be Carlito, so that fallback is checked only on such systems.
    QCOMPARE(pTitle->font().pointSize(), 13);
    QCOMPARE(pTitle->font().families().constFirst(), u"Calibri"_s);
    if (!QFontDatabase::hasFamily(u"Calibri"_s) && QFontDatabase::hasFamily(u"Carlito"_s))
        QCOMPARE(QFontInfo(pTitle->font()).family(), u"Carlito"_s);
    QVERIFY(!RequireChild<QLabel>(pDialog.get(), u"pictureLabel"_s)->pixmap().isNull());

    QVERIFY(pText->isReadOnly());
    // The text box's background is given the button colour.
    QCOMPARE(pText->palette().color(QPalette::Base), pText->palette().color(QPalette::Button));
    QVERIFY(!pText->toPlainText().isEmpty());
    QCOMPARE(pText->textCursor().position(), 0);
    QVERIFY(!pText->textCursor().hasSelection());
    // The text has the focus, and the keys move its caret.
    pDialog->show();
    QVERIFY(QTest::qWaitForWindowActive(pDialog.get()));
    QCOMPARE(QApplication::focusWidget(), pText);
    QTest::keyClick(pText, Qt::Key_Down);
    QVERIFY(pText->textCursor().position() > 0);
    QVERIFY(pText->toPlainText().startsWith(u"How to Use Kavello Vitaforge"_s));
}

void TestHelpDialog::okCloses()
{
    // A missing file is enough here, since only the button is under test.
    CHelpDlg dialog(u"Title"_s, m_fixture->Path(u"absent.rtf"_s));
    auto* pOk = RequireChild<QPushButton>(&dialog, u"okButton"_s);
    QCOMPARE(pOk->text(), u"OK"_s);
    QVERIFY(pOk->isDefault());
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.show();
    pOk->click();
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void TestHelpDialog::unreadableFileGivesNoText_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("empty");

    // A null QByteArray writes no file, while the empty-file row's QByteArray("") is empty but not
    // null, so a file of zero bytes is written.
    QTest::newRow("missing") << u"absent.rtf"_s << QByteArray() << false << true;
    QTest::newRow("a folder") << u"folder.rtf"_s << QByteArray() << true << true;
    QTest::newRow("empty file") << u"empty.rtf"_s << QByteArray("") << false << true;
    QTest::newRow("binary noise") << u"noise.rtf"_s << NoiseBytes(8192) << false << true;
    QTest::newRow("plain text") << u"plain.rtf"_s << QByteArray("How to use: just start.") << false
                                << true;
    // Read as far as it makes sense; the text is no longer than the file.
    QTest::newRow("RTF heading, then noise")
        << u"broken.rtf"_s << QByteArray("{\\rtf1\\ansi ") + NoiseBytes(8192) << false << false;
}

void TestHelpDialog::unreadableFileGivesNoText()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    QFETCH(bool, empty);
    const QString strPath = m_fixture->Path(fileName);
    if (folder)
        QVERIFY(QDir().mkpath(strPath));
    else if (!bytes.isNull())
        WriteFileBytes(strPath, bytes);

    CHelpDlg dialog(u"How To Use Kavello Vitaforge"_s, strPath);
    const auto* pText = RequireChild<QTextEdit>(&dialog, u"helpText"_s);
    // The partial case only bounds the length of the text: for 12 header bytes plus 8192 noise
    // bytes, at most 8204 characters.
    if (empty)
        QCOMPARE(pText->toPlainText(), QString());
    else
        QVERIFY(pText->toPlainText().size() <= bytes.size());
    QCOMPARE(dialog.windowTitle(), u"How To Use Kavello Vitaforge"_s);
    QVERIFY(m_fixture->m_ui.m_messages.isEmpty());
}

// Both help commands are in the Help menu, ready to use.
void TestHelpDialog::helpCommandsAreOffered()
{
    QVERIFY(m_fixture->LoadSettings());
    CVitaforgeDoc doc;
    CDocumentLifecycle lifecycle(doc);
    // NewDocument takes its profession from the scripted interface, so one is queued to let it
    // finish with Done.
    m_fixture->m_ui.m_professions.push_back(u"Registered Nurse"_s);
    QCOMPARE(lifecycle.NewDocument(), CDocumentLifecycle::EResult::Done);
    CMainFrame frame(doc, lifecycle);
    for (const int nCommand : {ID_HELP_HOW_TO_USE, ID_HELP_CONTRIBUTE})
    {
        const QAction* pAction = frame.Command(nCommand);
        QVERIFY(pAction);
        QVERIFY(pAction->isEnabled());
        // The action's text must match the menu text loaded for the same command.
        QCOMPARE(pAction->text(), LoadMenuText(nCommand));
    }
}

QTEST_MAIN(TestHelpDialog)
#include "tst_helpdialog.moc"
