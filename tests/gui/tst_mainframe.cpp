/*
 * Tests the main window built over a document and its lifecycle: menus, command texts, the toolbar
 * and its icons, the links menu, looks, minimum size, file and output commands, drag and drop,
 * library reload and import, shortcuts and the spell-check note. Each test makes a fresh frame
 * with MakeFrame over the new document that init starts. The user's side is scripted through the
 * fixture's fake interface: file names, answers, professions and printer setup are queued before a
 * command is triggered, and the messages it showed are read back afterwards. The pixel helpers at
 * the top measure toolbar pictures for the icon test.
 */
#include "FakeSpellDictionary.h"
#include "LibraryFixture.h"
#include "TestFiles.h"
#include "app/ApplicationLook.h"
#include "app/MainFrame.h"
#include "app/WebLink.h"
#include "document/DocumentLifecycle.h"
#include "document/VitaforgeDoc.h"
#include "editor/ColourContrast.h"
#include "editor/ContactInfoPage.h"
#include "editor/ListBuilderPage.h"
#include "editor/VitaforgePropertySheet.h"
#include "editor/VitaforgeView.h"
#include "product/Spelling.h"
#include "product/Strings.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

using namespace Qt::Literals::StringLiterals;

namespace
{
QImage Argb(const QImage& image)
{
    // Converting to ARGB32 lets qAlpha and the colour channels read every pixel the same way,
    // whatever format the pixmap came in.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The sum of the alpha of all pixels: how much of the picture shows.
qint64 TotalOpacity(const QImage& image)
{
    const QImage argb = Argb(image);
    // A fully opaque 16×16 picture sums to 16 * 16 * 255 = 65280; a fully transparent one sums to
    // 0.
    qint64 nTotal = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            nTotal += qAlpha(argb.pixel(x, y));
    return nTotal;
}

// True when every visible pixel has equal red, green and blue.
bool IsGrey(const QImage& image)
{
    const QImage argb = Argb(image);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
        {
            const QRgb pixel = argb.pixel(x, y);
            // Fully transparent pixels are skipped, so an empty picture counts as grey.
            if (qAlpha(pixel) > 0 &&
                (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel)))
                return false;
        }
    return true;
}

// The strongest contrast between a pixel of the picture, laid over the
// window colour, and the window colour itself.
double StrongestContrast(const QImage& image, const QColor& window)
{
    const QImage argb = Argb(image);
    // Starts at 1.0, the ratio of a colour with itself, so a fully transparent picture yields 1.0.
    double dStrongest = 1.0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
        {
            const QRgb pixel = argb.pixel(x, y);
            const double dAlpha = qAlpha(pixel) / 255.0;
            // Blends one channel over the window by the pixel's alpha: with alpha 128 (about
            // 0.502), picture 0 over window 240 gives qRound(240 * 0.498) = 120.
            const auto over = [dAlpha](int nPicture, int nWindow)
            { return qRound(nPicture * dAlpha + nWindow * (1.0 - dAlpha)); };
            const QColor shown(over(qRed(pixel), window.red()), over(qGreen(pixel), window.green()),
                               over(qBlue(pixel), window.blue()));
            // Keeps the largest ratio of any pixel, so a single strong pixel is enough to raise
            // the result.
            dStrongest = qMax(dStrongest, ContrastRatio(shown, window));
        }
    return dStrongest;
}
} // namespace

// Each private slot runs as one Qt Test case, with init before it and cleanup after it; a slot
// ending in _data feeds rows to the test of the same name.
class TestMainFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hasMenusInOrder();
    void commandsCarryTextsAndPrompts();
    void toolBarHoldsStandardButtons();
    void toolBarIconsShowTheirState();
    void linksMenuFollowsSettings();
    void linkTextsAndAddresses_data();
    void linkTextsAndAddresses();
    void looksAreStoredAndRestored();
    void keepsMinimumSize();
    void fileCommandsDriveLifecycle();
    void outputCommandsWriteTheResume();
    void exportsNeverReplaceTheOpenTemplate();
    void closingAsksToSave();
    void droppedTemplateOpens();
    void reloadsSuggestionsWhenLibraryChanges();
    void importCommandGrowsLibrary();
    void newFromJsonResumeStartsResume();
    void shortcutsWorkInsidePages();
    void statusBarTellsWhenSpellCheckIsOff_data();
    void statusBarTellsWhenSpellCheckIsOff();

private:
    // A test may call this more than once, to see what a new frame reads from settings changed in
    // between.
    std::unique_ptr<CMainFrame> MakeFrame();

    // Settings, the fake user interface and the temporary paths of one test.
    std::unique_ptr<CLibraryFixture> m_fixture;
    std::unique_ptr<CVitaforgeDoc> m_doc;
    // Built over m_doc and so reset before it in cleanup.
    std::unique_ptr<CDocumentLifecycle> m_lifecycle;
};

void TestMainFrame::init()
{
    m_fixture = std::make_unique<CLibraryFixture>();
    // Settings are loaded before any frame exists, since frames read them when they are made.
    m_fixture->LoadSettings();
    m_doc = std::make_unique<CVitaforgeDoc>();
    m_lifecycle = std::make_unique<CDocumentLifecycle>(*m_doc);
    // Queues the profession the fake interface hands out when NewDocument below asks for one.
    m_fixture->m_ui.m_professions.push_back(u"Registered Nurse"_s);
    // Every test starts on a new document; a failure here fails init and so the test.
    QCOMPARE(m_lifecycle->NewDocument(), CDocumentLifecycle::EResult::Done);
}

void TestMainFrame::cleanup()
{
    // Reverse order of creation: the lifecycle refers to the document.
    m_lifecycle.reset();
    m_doc.reset();
    m_fixture.reset();
}

std::unique_ptr<CMainFrame> TestMainFrame::MakeFrame()
{
    return std::make_unique<CMainFrame>(*m_doc, *m_lifecycle);
}

void TestMainFrame::hasMenusInOrder()
{
    const auto frame = MakeFrame();
    QStringList titles;
    for (const QAction* pAction : frame->menuBar()->actions())
        titles.append(pAction->text());
    // The seven top-level titles in order; "&" marks the mnemonic letter.
    QCOMPARE(titles, (QStringList{u"&File"_s, u"&Edit"_s, u"&View"_s, u"&Professions"_s,
                                  u"&Tools"_s, u"Kave&llo"_s, u"&Help"_s}));
    // The sixth title, at index 5, must open the same menu LinksMenu returns.
    QCOMPARE(frame->menuBar()->actions().at(5)->menu(), frame->LinksMenu());
}

void TestMainFrame::commandsCarryTextsAndPrompts()
{
    const auto frame = MakeFrame();
    const QAction* pNew = frame->Command(ID_FILE_NEW);
    // The tab separates the label from the shortcut shown beside it in the menu.
    QCOMPARE(pNew->text(), u"&New\tCtrl+N"_s);
    QCOMPARE(pNew->statusTip(), u"Create a new template"_s);
    // The tool tip is the bare label, without mnemonic or shortcut.
    QCOMPARE(pNew->toolTip(), u"New"_s);
    QCOMPARE(pNew->shortcut(), QKeySequence(u"Ctrl+N"_s));
    QCOMPARE(frame->Command(ID_FILE_PRINT)->shortcut(), QKeySequence(u"Ctrl+P"_s));
    QCOMPARE(frame->Command(ID_FILE_SAVE)->shortcut(), QKeySequence(u"Ctrl+S"_s));
    QCOMPARE(frame->Command(ID_TOOLS_OPTIONS)->text(), u"Options..."_s);
    QVERIFY(frame->Command(ID_TOOLS_OPTIONS)->isEnabled());
    // The two commands of the profession editor.
    QCOMPARE(frame->Command(ID_PROFESSIONS_LIBRARY)->text(),
             u"Create/Edit a Professions &Library..."_s);
    QCOMPARE(frame->Command(ID_PROFESSIONS_EDITOR)->text(), u"Profession &Editor..."_s);
    // Both profession editor commands are usable as soon as the frame exists.
    for (const int nCommand : {ID_PROFESSIONS_LIBRARY, ID_PROFESSIONS_EDITOR})
        QVERIFY(frame->Command(nCommand)->isEnabled());
}

// The File menu's output commands are enabled, in order, and each writes
// the résumé where its dialog says; Print with a cancelled dialog prints
// nothing and says nothing.
void TestMainFrame::outputCommandsWriteTheResume()
{
    const auto frame = MakeFrame();
    QStringList items;
    // Only File menu items whose text holds "..." are collected, that is the ones that open a
    // dialog; separators are skipped.
    for (const QAction* pAction : frame->menuBar()->actions().at(0)->menu()->actions())
        if (!pAction->isSeparator() && pAction->text().contains(u"..."_s))
            items.append(pAction->text());
    // mid(3, 8) skips the first three such items and takes the eight output commands, which must
    // come in this order.
    QCOMPARE(items.mid(3, 8),
             (QStringList{u"Save &Resume..."_s, u"Export as PDF..."_s,
                          u"Export as OpenDocument Text..."_s, u"Export as Word Document..."_s,
                          u"Export as Plain Text..."_s, u"Export as JSON Resume..."_s,
                          u"&Print...\tCtrl+P"_s, u"Print Preview..."_s}));

    // Each output command with the file name it should write; Save Resume is reached by its ID,
    // the exports by object name.
    const std::pair<QAction*, QString> writers[] = {
        {frame->Command(ID_FILE_SAVE_RESUME), u"r.rtf"_s},
        {frame->findChild<QAction*>(u"exportPdfCommand"_s), u"r.pdf"_s},
        {frame->findChild<QAction*>(u"exportOdtCommand"_s), u"r.odt"_s},
        {frame->findChild<QAction*>(u"exportDocxCommand"_s), u"r.docx"_s},
        {frame->findChild<QAction*>(u"exportTextCommand"_s), u"r.txt"_s},
        {frame->findChild<QAction*>(u"exportJsonResumeCommand"_s), u"r.json"_s},
    };
    for (const auto& [pAction, strName] : writers)
    {
        QVERIFY(pAction && pAction->isEnabled());
        // The queued name answers the command's save dialog; a size above zero afterwards proves
        // the file was written there.
        m_fixture->m_ui.m_fileNames.push_back(m_fixture->Path(strName));
        pAction->trigger();
        QVERIFY2(QFileInfo(m_fixture->Path(strName)).size() > 0, qPrintable(strName));
    }

    // Whatever prints goes into a PDF file of the test's own.
    const QString strPreviewPdf = m_fixture->Path(u"preview.pdf"_s);
    // Points any printer the frame sets up at a PDF file, so nothing reaches a real printer.
    m_fixture->m_ui.m_setUpPrinter = [&](QPrinter& printer)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(strPreviewPdf);
    };
    // false answers the print dialog as cancelled, so Print writes nothing and the preview is the
    // only writer of preview.pdf.
    m_fixture->m_ui.m_printAnswers.push_back(false);
    QVERIFY(frame->Command(ID_FILE_PRINT)->isEnabled());
    frame->Command(ID_FILE_PRINT)->trigger();
    QAction* pPreview = frame->findChild<QAction*>(u"printPreviewCommand"_s);
    QVERIFY(pPreview && pPreview->isEnabled());
    pPreview->trigger();
    QCOMPARE(m_fixture->m_ui.m_nPrintPreviews, 1);
    // "%PDF" is the header every PDF file starts with.
    QVERIFY(ReadFileBytes(strPreviewPdf).startsWith("%PDF"));
    QVERIFY(m_fixture->m_ui.m_messages.isEmpty());
    // m_nUnscripted counts prompts that found no queued answer; zero means the commands asked only
    // what the test scripted.
    QCOMPARE(m_fixture->m_ui.m_nUnscripted, 0);
}

// The exports know the résumé's own file from the window: named by a link,
// by "..", or as it is, it is refused and stays the template it was.
void TestMainFrame::exportsNeverReplaceTheOpenTemplate()
{
    const auto frame = MakeFrame();
    // The canonical root makes the expected path in the message match even when the temporary
    // folder lies behind a link.
    const QDir root(QFileInfo(m_fixture->m_env.Root()).canonicalFilePath());
    const QString strTemplate = root.filePath(u"ann.vft"_s);
    m_fixture->m_ui.m_fileNames.push_back(strTemplate);
    // Save As makes ann.vft the open template, which the exports below must refuse to overwrite.
    frame->Command(ID_FILE_SAVE_AS)->trigger();
    QCOMPARE(m_lifecycle->GetPathName(), strTemplate);
    const QByteArray saved = ReadFileBytes(strTemplate);
    QVERIFY(!saved.isEmpty());
    // A link named to-ann.txt in the root, whose relative target resolves to ann.vft beside it.
    QVERIFY(QFile::link(u"ann.vft"_s, root.filePath(u"to-ann.txt"_s)));
    QVERIFY(root.mkdir(u"sub"_s));

    // Three names for the one template file: through the link, through "..", and directly.
    for (const QString& strOutput : {u"to-ann.txt"_s, u"sub/../ann.vft"_s, u"ann.vft"_s})
    {
        m_fixture->m_ui.m_messages.clear();
        m_fixture->m_ui.m_fileNames.push_back(root.filePath(strOutput));
        frame->findChild<QAction*>(u"exportTextCommand"_s)->trigger();
        // Each refusal shows one message naming the template's canonical path, and the file's
        // bytes stay as saved.
        QCOMPARE(m_fixture->m_ui.m_messages.size(), 1);
        QCOMPARE(m_fixture->m_ui.m_messages.first().strText,
                 LoadText(EText::OutputIsSource).arg(strTemplate));
        QCOMPARE(ReadFileBytes(strTemplate), saved);
    }
    QCOMPARE(m_fixture->m_ui.m_nUnscripted, 0);
}

void TestMainFrame::toolBarHoldsStandardButtons()
{
    const auto frame = MakeFrame();
    const QToolBar* pToolBar = frame->findChild<QToolBar*>(u"Standard"_s);
    QVERIFY(pToolBar);
    QCOMPARE(pToolBar->windowTitle(), u"Standard"_s);
    QStringList buttons;
    for (const QAction* pAction : pToolBar->actions())
        buttons.append(pAction->isSeparator() ? u"|"_s : pAction->objectName());
    // Expected buttons by object name, with "|" standing for a separator.
    QCOMPARE(buttons, (QStringList{u"command57600"_s, u"command57601"_s, u"command57603"_s,
                                   u"command32771"_s, u"|"_s, u"command57607"_s, u"|"_s,
                                   u"command32772"_s, u"command32773"_s, u"command32774"_s}));
    // Every button but a separator carries an icon.
    for (const QAction* pAction : pToolBar->actions())
        QVERIFY(pAction->isSeparator() || !pAction->icon().isNull());
}

// A toolbar button's picture must say whether it can be used: an enabled
// one stands out from the window in every look (the 3:1 contrast that
// graphics need), a disabled one is grey and faint whatever the look.
void TestMainFrame::toolBarIconsShowTheirState()
{
    const auto frame = MakeFrame();
    const QToolBar* pToolBar = frame->findChild<QToolBar*>(u"Standard"_s);
    QVERIFY(pToolBar);
    // Pictures are rendered at the toolbar's own icon size, the size the user sees.
    const QSize size = pToolBar->iconSize();
    QStringList faults;
    for (const QAction* pAction : pToolBar->actions())
    {
        if (pAction->isSeparator())
            continue;
        const QImage normal = pAction->icon().pixmap(size, QIcon::Normal).toImage();
        const QImage disabled = pAction->icon().pixmap(size, QIcon::Disabled).toImage();
        const QString strName = pAction->objectName();
        // A fault when the disabled picture has any colour, or when it is more than half as opaque
        // as the normal one: normal total 100000 and disabled 60000 gives 120000 > 100000.
        if (!IsGrey(disabled) || TotalOpacity(disabled) * 2 > TotalOpacity(normal))
            faults.append(strName + u" disabled"_s);
        // Every look from kFirst to kLast inclusive, each against its own window colour.
        for (int nLook = ApplicationLook::kFirst; nLook <= ApplicationLook::kLast; ++nLook)
        {
            const QColor window = ApplicationLook::Palette(nLook).color(QPalette::Window);
            const double dNormal = StrongestContrast(normal, window);
            // The normal picture needs a ratio of at least 3.0 somewhere, and the disabled one
            // must contrast less than the normal one.
            if (dNormal < 3.0 || StrongestContrast(disabled, window) >= dNormal)
                faults.append(u"%1 in look %2: %3"_s.arg(strName).arg(nLook).arg(dNormal));
        }
    }
    // Faults are gathered first, so one run reports every failing button and look.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", "_s)));
}

void TestMainFrame::linksMenuFollowsSettings()
{
    const auto frame = MakeFrame();
    const QList<QAction*> links = frame->LinksMenu()->actions();
    // The default settings give seven links, the first and last with these object names.
    QCOMPARE(links.size(), 7);
    QCOMPARE(links.first()->objectName(), u"command1707"_s);
    QCOMPARE(links.last()->objectName(), u"command1713"_s);
    for (int i = 0; i < links.size(); ++i)
    {
        // Each label has a mnemonic, and the address at the same index in LinkAddresses may be
        // opened.
        QVERIFY(links[i]->text().contains(u'&'));
        QVERIFY(IsOpenableWebAddress(frame->LinkAddresses()[i]));
    }

    // More links than commands: the ones past twenty show, disabled.
    CLibraryFixture::Put(u"KavelloLinkCount"_s, 25);
    m_fixture->LoadSettings();
    const auto many = MakeFrame();
    const QList<QAction*> all = many->LinksMenu()->actions();
    QCOMPARE(all.size(), 25);
    // Index 19 is the twentieth link, still enabled; from index 20 on the links are disabled.
    QVERIFY(all[19]->isEnabled());
    QVERIFY(!all[20]->isEnabled());
    // A link past the twentieth still shows its label.
    QCOMPARE(all[24]->text(), u"vitaforge.example"_s);
}

// Each row: a link's stored text, the menu label and the address, and whether
// the address may be opened.
void TestMainFrame::linkTextsAndAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("openable");
    // The stored text holds the label, a line feed, then the address.
    QTest::newRow("label and address") << u"&Blog\nhttps://example.org/blog"_s << u"&Blog"_s
                                       << u"https://example.org/blog"_s << true;
    // Without a line feed the whole text is the label and the address is empty.
    QTest::newRow("no line feed") << u"Just a label"_s << u"Just a label"_s << QString() << false;
    QTest::newRow("mail") << u"Mail\nmailto:cv@example.org"_s << u"Mail"_s
                          << u"mailto:cv@example.org"_s << true;
    // Among these rows only the https address with a host and the mailto one may be opened; a
    // path, file:, javascript: and http without a host may not.
    QTest::newRow("a program is never run")
        << u"Run\n/usr/bin/xterm"_s << u"Run"_s << u"/usr/bin/xterm"_s << false;
    QTest::newRow("a file is not opened")
        << u"File\nfile:///etc/passwd"_s << u"File"_s << u"file:///etc/passwd"_s << false;
    QTest::newRow("script") << u"X\njavascript:alert(1)"_s << u"X"_s << u"javascript:alert(1)"_s
                            << false;
    QTest::newRow("http without host") << u"X\nhttp:foo"_s << u"X"_s << u"http:foo"_s << false;
}

void TestMainFrame::linkTextsAndAddresses()
{
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(QString, address);
    QFETCH(bool, openable);
    // Replaces the first link's text, reloads the settings, then builds a frame that reads it.
    CLibraryFixture::Put(u"KavelloLink1"_s, text);
    m_fixture->LoadSettings();
    const auto frame = MakeFrame();
    QCOMPARE(frame->LinksMenu()->actions().first()->text(), label);
    QCOMPARE(frame->LinkAddresses().first(), address);
    QCOMPARE(IsOpenableWebAddress(address), openable);
}

void TestMainFrame::looksAreStoredAndRestored()
{
    {
        const auto frame = MakeFrame();
        QCOMPARE(CLibraryFixture::Get(u"ApplicationLook"_s).toInt(), ApplicationLook::kDefault);
        // Under the default look, command 210 is checked; triggering 216 stores 216 as the
        // setting.
        QVERIFY(frame->Command(210)->isChecked());
        frame->Command(216)->trigger();
        QCOMPARE(CLibraryFixture::Get(u"ApplicationLook"_s).toInt(), 216);
    }
    const auto frame = MakeFrame();
    QVERIFY(frame->Command(216)->isChecked());
    QVERIFY(!frame->Command(210)->isChecked());
    // The restored look is applied to the whole application's palette, here with a window
    // lightness under 100.
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 100); // dark

    // A stored value that is no look falls back to the default, with 210 checked.
    CLibraryFixture::Put(u"ApplicationLook"_s, 999); // not a look: the default
    const auto fresh = MakeFrame();
    QVERIFY(fresh->Command(210)->isChecked());
}

void TestMainFrame::keepsMinimumSize()
{
    const auto frame = MakeFrame();
    frame->show();
    // Asking for 500×400 is held at the 800×600 minimum.
    frame->resize(500, 400);
    QVERIFY(frame->width() >= 800);
    QVERIFY(frame->height() >= 600);
    QCOMPARE(frame->minimumSize(), QSize(800, 600));
}

void TestMainFrame::fileCommandsDriveLifecycle()
{
    const auto frame = MakeFrame();
    CFakeUserInterface& ui = m_fixture->m_ui;
    // Save on the untitled document asks for a name; the queued one answers it and the title shows
    // it.
    ui.m_fileNames.push_back(m_fixture->Path(u"ann.vft"_s));
    frame->Command(ID_FILE_SAVE)->trigger();
    QCOMPARE(frame->windowTitle(), u"ann.vft - Vitaforge"_s);

    m_doc->SetModifiedFlag();
    // The modified flag adds "*" after the name in the title.
    QCOMPARE(frame->windowTitle(), u"ann.vft* - Vitaforge"_s);
    // Cancel on the save-changes prompt stops New, and the document stays modified.
    ui.m_answers.push_back(EMessageAnswer::Cancel);
    frame->Command(ID_FILE_NEW)->trigger();
    QCOMPARE(ui.MessageIds(), QList<int>{IDS_SAVE_CHANGES});
    QVERIFY(m_doc->IsModified());

    // No discards the changes, then the queued name answers the open dialog; the reopened file is
    // unmodified and becomes the first recent file.
    ui.m_answers.push_back(EMessageAnswer::No);
    ui.m_fileNames.push_back(m_fixture->Path(u"ann.vft"_s));
    frame->Command(ID_FILE_OPEN)->trigger();
    QVERIFY(!m_doc->IsModified());
    QAction* pRecent = frame->findChild<QAction*>(u"recentFile1"_s);
    QVERIFY(pRecent);
    QVERIFY(pRecent->text().endsWith(u"ann.vft"));
}

void TestMainFrame::closingAsksToSave()
{
    const auto frame = MakeFrame();
    frame->show();
    m_doc->SetModifiedFlag();
    m_fixture->m_ui.m_answers.push_back(EMessageAnswer::Cancel);
    // With the prompt cancelled, close returns false and the window stays shown.
    QVERIFY(!frame->close());
    QVERIFY(frame->isVisible());
    m_fixture->m_ui.m_answers.push_back(EMessageAnswer::No);
    // Exit answered with No closes without saving; each close asked once, two prompts in all.
    frame->Command(ID_APP_EXIT)->trigger();
    QVERIFY(!frame->isVisible());
    QCOMPARE(m_fixture->m_ui.MessageIds(), (QList<int>{IDS_SAVE_CHANGES, IDS_SAVE_CHANGES}));
}

void TestMainFrame::droppedTemplateOpens()
{
    CVitaforgeDoc other;
    other.m_profession = u"Registered Nurse"_s;
    other.m_contact.FirstName = u"Dropped"_s;
    // The upper-case extension must still be taken as a template when dropped.
    const QString path = m_fixture->Path(u"dropped.VFT"_s);
    QVERIFY(other.SaveDocument(path));

    const auto frame = MakeFrame();
    QMimeData data;
    // A text file first and the template second: the drag is accepted because one URL is a
    // template, and the drop opens it.
    data.setUrls({QUrl::fromLocalFile(m_fixture->Path(u"notes.txt"_s)), QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &drop);
    QCOMPARE(m_doc->m_contact.FirstName, u"Dropped"_s);

    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(m_fixture->Path(u"notes.txt"_s))});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so an acceptance could only come from the frame; a drag of a text file alone
    // is refused.
    refused.setAccepted(false);
    QApplication::sendEvent(frame.get(), &refused);
    QVERIFY(!refused.isAccepted());
}

void TestMainFrame::reloadsSuggestionsWhenLibraryChanges()
{
    const auto frame = MakeFrame();
    CListBuilderPage* pSkills = frame->GetView()->GetSkillsPage();
    // The sheet's page at index 3 is shown before the skills page's list is read.
    frame->GetView()->GetSheet()->ActivatePage(3);
    // Emptying the suggestions leaves the list empty, so a refill can only come from the reload.
    m_doc->m_suggestions.clear();
    pSkills->RefreshSuggestions();
    auto* pSuggestions = pSkills->findChild<QListWidget*>(u"suggestionList"_s);
    QCOMPARE(pSuggestions->count(), 0);
    QSignalSpy reloaded(frame.get(), &CMainFrame::SuggestionsReloaded);
    // Posting queues the reload: the suggestions stay empty until the event loop runs, and the spy
    // waits up to 5000 ms for SuggestionsReloaded.
    frame->PostProfessionsUpdated();
    QVERIFY(m_doc->m_suggestions.empty()); // not before the event loop runs
    QVERIFY(reloaded.wait(5000));
    // After the reload the document holds three suggestions and the skills list shows two of them.
    QCOMPARE(m_doc->m_suggestions.size(), size_t(3));
    QCOMPARE(pSuggestions->count(), 2); // the page shows the library's skills again
}

// The import asks for a file among the kinds it reads, says how many
// professions it took, and the résumé's suggestions show them; a failed or
// cancelled import changes nothing.
void TestMainFrame::importCommandGrowsLibrary()
{
    // The import writes the library: a copy, never the fixture itself.
    const QString strLibrary = m_fixture->Path(u"library.xml"_s);
    // The import writes the library it uses, so it gets a copy of the small library in the
    // temporary folder.
    QVERIFY(TryWriteFileBytes(strLibrary, ReadFileBytes(FixturePath(u"library-small.xml"_s))));
    m_fixture->UseLibrary(strLibrary);
    QVERIFY(m_fixture->LoadSettings());
    const auto frame = MakeFrame();
    QAction* pImport = frame->Command(ID_PROFESSIONS_IMPORT);
    QVERIFY(pImport->isEnabled());
    CListBuilderPage* pSkills = frame->GetView()->GetSkillsPage();
    frame->GetView()->GetSheet()->ActivatePage(3);
    auto* pSuggestions = pSkills->findChild<QListWidget*>(u"suggestionList"_s);
    const int nBefore = pSuggestions->count();
    QSignalSpy reloaded(frame.get(), &CMainFrame::SuggestionsReloaded);
    CFakeUserInterface& ui = m_fixture->m_ui;

    // nullopt answers the dialog as cancelled: the first import shows nothing and reloads nothing.
    ui.m_fileNames.push_back(std::nullopt);
    pImport->trigger();
    // A .csv file is not a kind the import reads; this second import gives the one message checked
    // below.
    ui.m_fileNames.push_back(
        WriteFileBytes(m_fixture->Path(u"skills.csv"_s), "Chef\n\nSkills\nSauces\n"));
    pImport->trigger();
    // A kind of file the import does not read: said so, with the file.
    QCOMPARE(ui.m_messages.size(), 1);
    QVERIFY(ui.m_messages.first().strText.startsWith(LoadString(IDS_IMPORT_FILE_INVALID)));
    QVERIFY(ui.m_messages.first().strText.contains(LoadText(EText::ImportUnsupported)));
    QCOMPARE(reloaded.count(), 0);

    // The last file request, from the .csv run, holds the dialog's settings: six filters split by
    // ";;", XML first and the all-supported one last and preselected.
    const CFileDialogRequest request = ui.m_fileRequests.last();
    QCOMPARE(request.strTitle, u"Import Professions"_s);
    QCOMPARE(request.strDefaultExt, u"xml"_s);
    const QStringList filters = request.strFilter.split(u";;"_s);
    QCOMPARE(filters.size(), 6);
    QCOMPARE(filters.front(), u"XML Files (*.xml)"_s);
    QCOMPARE(request.strSelectedFilter, filters.last());
    QCOMPARE(filters.last(), u"All Supported Files (*.xml; *.rtf; *.txt; *.doc; *.docx; *.ini)"_s);

    ui.m_messages.clear();
    const QString strSource = m_fixture->Path(u"nurse.txt"_s);
    // A plain-text library entry: the profession, a blank line, the "Skills" heading and one
    // skill.
    QVERIFY(TryWriteFileBytes(strSource, "Registered Nurse\n\nSkills\nWound care\n"));
    ui.m_fileNames.push_back(strSource);
    pImport->trigger();
    // One information message carrying the count "1", one reload, and the new skill added to the
    // list.
    QCOMPARE(ui.MessageIds(), QList<int>{IDS_PROFESSIONS_IMPORTED});
    QCOMPARE(ui.m_messages.front().icon, EMessageIcon::Information);
    QCOMPARE(ui.m_messages.front().args, QStringList{u"1"_s});
    QCOMPARE(reloaded.count(), 1);
    QCOMPARE(pSuggestions->count(), nBefore + 1);
    QVERIFY(!pSuggestions->findItems(u"Wound care"_s, Qt::MatchExactly).isEmpty());
}

// File > New from JSON Resume: a file that is no résumé leaves the open one
// as it was; a résumé starts a new, unsaved one for the profession picked,
// with one message naming what had no place.
void TestMainFrame::newFromJsonResumeStartsResume()
{
    const auto frame = MakeFrame();
    QAction* pNew = frame->findChild<QAction*>(u"newFromJsonResumeCommand"_s);
    QVERIFY(pNew && pNew->isEnabled());
    // New from JSON Resume is the second item of the File menu.
    QCOMPARE(frame->menuBar()->actions().at(0)->menu()->actions().at(1), pNew);
    CFakeUserInterface& ui = m_fixture->m_ui;
    ui.m_messages.clear();

    const QString strBad = m_fixture->Path(u"bad.json"_s);
    // A JSON array is no résumé: one error naming only the file name, and the open document keeps
    // its empty first name.
    QVERIFY(TryWriteFileBytes(strBad, "[1, 2]"));
    ui.m_fileNames.push_back(strBad);
    pNew->trigger();
    QCOMPARE(ui.m_messages.size(), 1);
    QCOMPARE(ui.m_messages.front().icon, EMessageIcon::Error);
    QCOMPARE(ui.m_messages.front().strText,
             LoadText(EText::JsonResumeNotResume).arg(u"bad.json"_s));
    QVERIFY(m_doc->m_contact.FirstName.isEmpty());

    ui.m_messages.clear();
    const QString strGood = m_fixture->Path(u"ann.json"_s);
    // "Ann Lee" is split into first and last name and the work entry becomes an experience item;
    // basics.url has no place in the résumé.
    const QByteArray json = "{\"basics\": {\"name\": \"Ann Lee\", \"url\": \"https://a.example\"},"
                            " \"work\": [{\"name\": \"Acme\", \"position\": \"Nurse\"}]}";
    QVERIFY(TryWriteFileBytes(strGood, json));
    ui.m_fileNames.push_back(strGood);
    // Answers the prompt for the new résumé's profession.
    ui.m_professions.push_back(u"Registered Nurse"_s);
    pNew->trigger();
    const CFileDialogRequest request = ui.m_fileRequests.last();
    QCOMPARE(request.strTitle, u"New from JSON Resume"_s);
    QCOMPARE(request.strFilter, u"JSON Resume Files (*.json)"_s);
    QCOMPARE(m_doc->GetContact().LastName, u"Lee"_s);
    QCOMPARE(m_doc->GetExperience().Items.value(0).Company, u"Acme"_s);
    QCOMPARE(m_doc->GetProfession(), u"Registered Nurse"_s);
    // The new résumé is modified and untitled, with an empty path name.
    QVERIFY(m_doc->IsModified());
    QCOMPARE(m_lifecycle->GetPathName(), QString());
    QCOMPARE(ui.m_messages.size(), 1);
    QCOMPARE(ui.m_messages.front().icon, EMessageIcon::Information);
    // The one message ends with a line feed and the field that had no place.
    QVERIFY(ui.m_messages.front().strText.endsWith(u"\nbasics.url"_s));
}

// The window's shortcuts reach the commands while the focus is in a page.
void TestMainFrame::shortcutsWorkInsidePages()
{
    const auto frame = MakeFrame();
    frame->show();
    frame->activateWindow();
    // The window must be active for key events to reach the focused line edit.
    QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    auto* pFirstName =
        frame->GetView()->GetContactPage()->findChild<QLineEdit*>(u"firstNameEdit"_s);
    pFirstName->setFocus();
    QTest::keyClicks(pFirstName, u"Ann"_s);
    m_fixture->m_ui.m_fileNames.push_back(m_fixture->Path(u"keys.vft"_s));
    // Ctrl+S pressed inside the line edit saves to the queued name; reopening that file into a
    // separate document shows the typed name.
    QTest::keyClick(pFirstName, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!m_doc->IsModified());
    CVitaforgeDoc saved;
    QVERIFY(saved.OpenDocument(m_fixture->Path(u"keys.vft"_s)));
    QCOMPARE(saved.m_contact.FirstName, u"Ann"_s);
}

void TestMainFrame::statusBarTellsWhenSpellCheckIsOff_data()
{
    QTest::addColumn<bool>("dictionary");
    QTest::newRow("no dictionary") << false;
    QTest::newRow("a dictionary") << true;
}

void TestMainFrame::statusBarTellsWhenSpellCheckIsOff()
{
    QFETCH(bool, dictionary);
    // Installs a fake dictionary with no words, or none at all, before the frame is made.
    CSpelling::Install(dictionary ? std::make_unique<CFakeSpellDictionary>(QStringList())
                                  : nullptr);
    const auto pFrame = MakeFrame();
    const auto* pNote = pFrame->statusBar()->findChild<QLabel*>(u"spellCheckOffNote"_s);
    // The note label exists only when there is no dictionary.
    QCOMPARE(pNote != nullptr, !dictionary);
    if (pNote)
        QCOMPARE(pNote->text(), LoadText(EText::SpellCheckOff));
    // Removes the dictionary so it does not outlive this row.
    CSpelling::Install(nullptr);
}

QTEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
