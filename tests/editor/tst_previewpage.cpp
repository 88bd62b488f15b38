#include "DocumentFixture.h"
#include "ExportedText.h"
#include "FakeSpellDictionary.h"
#include "RequireChild.h"
#include "SpellingUnderline.h"
#include "document/NewResumeDesign.h"
#include "document/VitaforgeDoc.h"
#include "editor/ContactInfoPage.h"
#include "editor/DesignCombo.h"
#include "editor/DesignThumbnail.h"
#include "editor/PreviewPage.h"
#include "editor/PreviewPaper.h"
#include "editor/VitaforgePropertySheet.h"
#include "editor/VitaforgeView.h"
#include "output/ResumeStyle.h"
#include "platform/Clock.h"
#include "product/Spelling.h"
#include "product/Strings.h"
#include "richtext/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFrame>
#include <QUndoStack>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

// The Preview page and the view's output commands: what is shown, and which
// text Save Resume and the exports take from which tab.
class TestPreviewPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void composedAtEveryActivation();
    void caretAndMarginAfterFill();
    void saveTakesPreviewEditsOnlyFromPreview();
    void saveResumeAsksInResumeFolder();
    void cancelledSaveWritesNothing();
    void failedSaveShowsMessage();
    void exportsTakeTheSameText_data();
    void exportsTakeTheSameText();
    void refusedOutputShowsWhy_data();
    void refusedOutputShowsWhy();
    void readOnlyFileReplacedOnlyOnYes_data();
    void readOnlyFileReplacedOnlyOnYes();
    void spellCheckUnderlinesEachComposition();
    void designListOffersEveryDesign();
    void choosingDesignRecomposes_data();
    void choosingDesignRecomposes();
    void designChoiceUndoes();
    void textWidthFollowsThePage();
    void pagePlacement_data();
    void pagePlacement();
    void designPicturesAreDrawnOncePerActivation();
    void spellingStaysOutOfFiles_data();
    void spellingStaysOutOfFiles();

private:
    QTextEdit* Edit() const
    {
        return RequireChild<QTextEdit>(m_view->GetPreviewPage(), u"previewEdit"_s);
    }
    CDesignCombo* DesignCombo() const
    {
        return RequireChild<CDesignCombo>(m_view->GetPreviewPage(), u"designCombo"_s);
    }
    const QTextDocument& GetPreviewDocument() const
    {
        return m_view->GetPreviewPage()->GetDocument();
    }
    void ShowPreview() { m_view->GetSheet()->ActivatePage(m_view->GetSheet()->count() - 1); }
    QString SavedRtfText(const QString& strPath) const;

    std::unique_ptr<CLibraryFixture> m_fixture;
    std::unique_ptr<CVitaforgeDoc> m_doc;
    std::unique_ptr<CVitaforgeView> m_view;
};

void TestPreviewPage::init()
{
    m_fixture = std::make_unique<CLibraryFixture>();
    QVERIFY(m_fixture->LoadSettings());
    m_doc = std::make_unique<CVitaforgeDoc>();
    m_view = std::make_unique<CVitaforgeView>(*m_doc);
    m_view->resize(700, 500);
    m_fixture->m_ui.m_professions.push_back(u"Registered Nurse"_s);
    QVERIFY(m_doc->OnNewDocument());
    // A contact the contact page accepts, so the Preview tab may be shown.
    m_doc->m_contact = SampleContact();
    m_doc->m_contact.MiddleName.clear();
    m_view->OnInitialUpdate();
}

void TestPreviewPage::cleanup()
{
    SetFixedDateTime(QDateTime());
    m_view.reset();
    m_doc.reset();
    m_fixture.reset();
}

QString TestPreviewPage::SavedRtfText(const QString& strPath) const
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return u"(no file)"_s;
    QTextDocument doc;
    ReadRtf(file.readAll(), doc);
    return doc.toPlainText();
}

namespace
{
// Whether the text itself (what is saved and printed) carries the underline.
bool TextCarriesSpellingUnderline(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                return true;
    return false;
}
} // namespace

// Each activation composes afresh: a contact changed on its page shows, and
// edits typed into the preview are gone.
void TestPreviewPage::composedAtEveryActivation()
{
    ShowPreview();
    QVERIFY(m_view->GetPreviewPage()->m_bLoaded);
    QVERIFY(Edit()->toPlainText().startsWith(u"ANN LEE\n"_s));
    QVERIFY(!Edit()->isReadOnly());
    QTest::keyClicks(Edit(), u"typed"_s);
    QVERIFY(Edit()->toPlainText().contains(u"typed"_s));

    m_view->GetSheet()->ActivatePage(0);
    RequireChild<QLineEdit>(m_view->GetContactPage(), u"firstNameEdit"_s)->setText(u"Bo"_s);
    ShowPreview();
    QVERIFY(Edit()->toPlainText().startsWith(u"BO LEE\n"_s));
    QVERIFY(!Edit()->toPlainText().contains(u"typed"_s));
}

// The design list sits at the top left, the text below it fills the rest;
// the margin goes round both.
void TestPreviewPage::caretAndMarginAfterFill()
{
    m_view->show();
    ShowPreview();
    QCOMPARE(Edit()->textCursor().position(), 0);
    const QWidget* pPage = m_view->GetPreviewPage();
    const QRect design = DesignCombo()->geometry();
    QCOMPARE(design.top(), CPreviewPage::kMargin);
    QVERIFY(design.left() > CPreviewPage::kMargin); // after its label
    QCOMPARE(Edit()->geometry().left(), CPreviewPage::kMargin);
    QVERIFY(Edit()->geometry().top() > design.bottom());
    QCOMPARE(Edit()->width(), pPage->width() - 2 * CPreviewPage::kMargin);
    QCOMPARE(Edit()->geometry().bottom(), pPage->height() - 1 - CPreviewPage::kMargin);
}

void TestPreviewPage::saveTakesPreviewEditsOnlyFromPreview()
{
    ShowPreview();
    QTextCursor cursor(Edit()->document());
    cursor.insertText(u"EDITED "_s);
    const QString strFromPreview = m_fixture->Path(u"preview.rtf"_s);
    m_fixture->m_ui.m_fileNames.push_back(strFromPreview);
    m_view->OnSaveResume();
    QVERIFY(SavedRtfText(strFromPreview).startsWith(u"EDITED ANN LEE\n"_s));

    m_view->GetSheet()->ActivatePage(1);
    const QString strFromObjective = m_fixture->Path(u"objective.rtf"_s);
    m_fixture->m_ui.m_fileNames.push_back(strFromObjective);
    m_view->OnSaveResume();
    QVERIFY(SavedRtfText(strFromObjective).startsWith(u"ANN LEE\n"_s));
    QVERIFY(m_fixture->m_ui.m_messages.isEmpty());
}

void TestPreviewPage::saveResumeAsksInResumeFolder()
{
    SetFixedDateTime(QDateTime(QDate(2026, 7, 4), QTime(15, 9, 30)));
    const QString strFolder = m_fixture->Path(u"Resumes"_s);
    CSettings::Instance().SetResumeFolder(strFolder);
    m_fixture->m_ui.m_fileNames.push_back(std::nullopt);
    m_view->OnSaveResume();
    QCOMPARE(m_fixture->m_ui.m_fileRequests.size(), 1);
    const CFileDialogRequest& request = m_fixture->m_ui.m_fileRequests.first();
    QCOMPARE(request.strTitle, u"Save Resume"_s);
    QCOMPARE(request.strFilter, u"Rich Text Format (*.rtf)"_s);
    QCOMPARE(request.strDefaultExt, u"rtf"_s);
    QCOMPARE(request.strInitialPath, strFolder + u"/Ann Lee 07-04-2026 03-09-30 PM"_s);
}

void TestPreviewPage::cancelledSaveWritesNothing()
{
    m_fixture->m_ui.m_fileNames.push_back(std::nullopt);
    m_view->OnExport(EResumeFormat::Pdf);
    QVERIFY(m_fixture->m_ui.m_messages.isEmpty());
    QCOMPARE(QDir(m_fixture->m_env.Root()).entryList({u"*.pdf"_s}, QDir::Files).size(), 0);
}

void TestPreviewPage::failedSaveShowsMessage()
{
    m_fixture->m_ui.m_fileNames.push_back(m_fixture->Path(u"no/such/folder/r.rtf"_s));
    m_view->OnSaveResume();
    QCOMPARE(m_fixture->m_ui.MessageIds(), QList<int>{IDS_RESUME_WRITE_ERROR});
    QCOMPARE(m_fixture->m_ui.m_messages.first().icon, EMessageIcon::Error);
}

void TestPreviewPage::exportsTakeTheSameText_data()
{
    QTest::addColumn<EResumeFormat>("format");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("pdf") << EResumeFormat::Pdf << u"r.pdf"_s << QByteArray("%PDF");
    QTest::newRow("odt") << EResumeFormat::Odt << u"r.odt"_s << QByteArray("PK");
    QTest::newRow("txt") << EResumeFormat::Text << u"r.txt"_s << QByteArray("ANN LEE\n");
}

// Every export writes the file named in its dialog, from the same résumé.
void TestPreviewPage::exportsTakeTheSameText()
{
    QFETCH(EResumeFormat, format);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, start);
    const QString strPath = m_fixture->Path(fileName);
    m_fixture->m_ui.m_fileNames.push_back(strPath);
    m_view->OnExport(format);
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith(start));
    QCOMPARE(m_fixture->m_ui.m_fileRequests.last().strDefaultExt, fileName.section(u'.', 1));
    // The window says that it worked.
    QCOMPARE(m_fixture->m_ui.m_savedFiles, QStringList{strPath});
}

void TestPreviewPage::refusedOutputShowsWhy_data()
{
    QTest::addColumn<EResumeFormat>("format");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("message");    // an EText
    QTest::addColumn<QString>("target"); // what the message names
    QTest::newRow("a fifo") << EResumeFormat::Odt << u"fifo.odt"_s << int(EText::OutputIsSpecial)
                            << u"fifo.odt"_s;
    QTest::newRow("a folder") << EResumeFormat::Pdf << u"folder.pdf"_s << int(EText::OutputIsFolder)
                              << u"folder.pdf"_s;
    QTest::newRow("a link to a folder") << EResumeFormat::Rtf << u"to-folder.rtf"_s
                                        << int(EText::OutputIsFolder) << u"folder.pdf"_s;
    QTest::newRow("the open template")
        << EResumeFormat::Text << u"ann.vft"_s << int(EText::OutputIsSource) << u"ann.vft"_s;
    QTest::newRow("the open template through a link")
        << EResumeFormat::Docx << u"to-template.docx"_s << int(EText::OutputIsSource)
        << u"ann.vft"_s;
    QTest::newRow("the library") << EResumeFormat::Json << u"Database.xml"_s
                                 << int(EText::OutputIsLibrary) << u"Database.xml"_s;
}

// Each export the window offers tells why it writes nothing there, and
// changes nothing: the library is a copy in the test's folder.
void TestPreviewPage::refusedOutputShowsWhy()
{
    QFETCH(EResumeFormat, format);
    QFETCH(QString, output);
    QFETCH(int, message);
    QFETCH(QString, target);
    const QString strRoot = QFileInfo(m_fixture->m_env.Root()).canonicalFilePath();
    const QDir root(strRoot);
    const QByteArray library = ReadFileBytes(FixturePath(u"library-small.xml"_s));
    CLibraryFixture::UseLibrary(WriteFileBytes(root.filePath(u"Database.xml"_s), library));
    QVERIFY(m_fixture->LoadSettings());
    WriteFileBytes(root.filePath(u"ann.vft"_s), "template");
    m_view->SetTemplatePath([strTemplate = root.filePath(u"ann.vft"_s)] { return strTemplate; });
    QCOMPARE(::mkfifo(QFile::encodeName(root.filePath(u"fifo.odt"_s)).constData(), 0644), 0);
    QVERIFY(root.mkdir(u"folder.pdf"_s));
    QVERIFY(QFile::link(u"folder.pdf"_s, root.filePath(u"to-folder.rtf"_s)));
    QVERIFY(QFile::link(u"ann.vft"_s, root.filePath(u"to-template.docx"_s)));
    const QStringList before =
        root.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    m_fixture->m_ui.m_fileNames.push_back(root.filePath(output));
    m_view->OnExport(format);
    QCOMPARE(m_fixture->m_ui.m_messages.size(), 1);
    QCOMPARE(m_fixture->m_ui.m_messages.first().strText,
             LoadText(EText(message)).arg(root.filePath(target)));
    QCOMPARE(m_fixture->m_ui.m_messages.first().icon, EMessageIcon::Error);
    QVERIFY(m_fixture->m_ui.m_savedFiles.isEmpty());
    QCOMPARE(root.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             before);
    QCOMPARE(ReadFileBytes(root.filePath(u"ann.vft"_s)), QByteArray("template"));
    QCOMPARE(ReadFileBytes(root.filePath(u"Database.xml"_s)), library);
    QVERIFY(QDir(root.filePath(u"folder.pdf"_s)).isEmpty());
    struct stat fifo;
    QCOMPARE(::lstat(QFile::encodeName(root.filePath(u"fifo.odt"_s)).constData(), &fifo), 0);
    QVERIFY(S_ISFIFO(fifo.st_mode));
}

void TestPreviewPage::readOnlyFileReplacedOnlyOnYes_data()
{
    QTest::addColumn<EMessageAnswer>("answer");
    QTest::newRow("yes") << EMessageAnswer::Yes;
    QTest::newRow("no") << EMessageAnswer::No;
}

// Replacing a file needs only the right to write its folder, so the window
// asks before it replaces a read-only file (also when the tests run as root,
// whom the system lets write it); the file stays read-only after a yes.
void TestPreviewPage::readOnlyFileReplacedOnlyOnYes()
{
    QFETCH(EMessageAnswer, answer);
    const QString strPath =
        QFileInfo(WriteFileBytes(m_fixture->Path(u"r.txt"_s), "kept")).canonicalFilePath();
    const QFileDevice::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(strPath, kReadOnly));
    m_fixture->m_ui.m_fileNames.push_back(strPath);
    m_fixture->m_ui.m_answers.push_back(answer);
    m_view->OnExport(EResumeFormat::Text);

    QCOMPARE(m_fixture->m_ui.m_messages.size(), 1);
    const CFakeUserInterface::CMessage& question = m_fixture->m_ui.m_messages.first();
    QCOMPARE(question.buttons, EMessageButtons::YesNo);
    QCOMPARE(question.icon, EMessageIcon::Warning);
    QCOMPARE(question.strText, LoadText(EText::OutputReplaceReadOnly).arg(strPath));
    QCOMPARE(m_fixture->m_ui.m_nUnscripted, 0);
    const QByteArray bytes = ReadFileBytes(strPath);
    if (answer == EMessageAnswer::Yes)
        QVERIFY2(bytes.startsWith("ANN LEE\n"), bytes.constData());
    else
        QCOMPARE(bytes, QByteArray("kept"));
    QCOMPARE(QFile::permissions(strPath) & QFileDevice::Permissions(0x7077), kReadOnly);
}

// The preview is spell checked, each freshly composed document anew; the
// underlines are for the eye only and never enter the saved résumé.
void TestPreviewPage::spellCheckUnderlinesEachComposition()
{
    CSpelling::Install(std::make_unique<CFakeSpellDictionary>(QStringList{u"ANN"_s}));
    ShowPreview();
    QTRY_VERIFY(HasSpellingUnderline(*Edit()->document(), u"LEE"_s));
    QVERIFY(!HasSpellingUnderline(*Edit()->document(), u"ANN"_s));
    const QTextDocument* pFirst = Edit()->document();

    m_view->GetSheet()->ActivatePage(0);
    RequireChild<QLineEdit>(m_view->GetContactPage(), u"firstNameEdit"_s)->setText(u"Bo"_s);
    ShowPreview();
    QVERIFY(Edit()->document() != pFirst);
    QTRY_VERIFY(HasSpellingUnderline(*Edit()->document(), u"BO"_s));
    QVERIFY(!TextCarriesSpellingUnderline(*Edit()->document()));
    CSpelling::Install(nullptr);
}

void TestPreviewPage::designListOffersEveryDesign()
{
    ShowPreview();
    CDesignCombo* pCombo = DesignCombo();
    QStringList names;
    for (int i = 0; i < pCombo->count(); ++i)
        names << pCombo->itemText(i);
    QCOMPARE(names, (QStringList{u"Classic"_s, u"Modern"_s, u"Elegant"_s, u"Compact"_s}));
    QCOMPARE(pCombo->currentText(), DesignName(m_doc->GetDesign()));
    QCOMPARE(pCombo->accessibleName(), u"Design"_s);
    QVERIFY(pCombo->focusPolicy() & Qt::TabFocus);
    auto* pLabel = RequireChild<QLabel>(m_view->GetPreviewPage(), u"designLabel"_s);
    QCOMPARE(pLabel->text(), LoadText(EText::DesignLabel));
    QCOMPARE(pLabel->buddy(), pCombo);
    // Tab goes from the list to the text, Shift+Tab back.
    QCOMPARE(pCombo->nextInFocusChain(), static_cast<QWidget*>(Edit()));
    // Closed, the list is as tall as a combo box without pictures.
    QVERIFY2(pCombo->sizeHint().height() < kDesignThumbnailSize.height(),
             qPrintable(QString::number(pCombo->sizeHint().height())));
}

void TestPreviewPage::choosingDesignRecomposes_data()
{
    QTest::addColumn<EResumeDesign>("design");
    for (const EResumeDesign design : AllResumeDesigns())
        if (design != EResumeDesign::Classic)
            QTest::newRow(qPrintable(DesignName(design))) << design;
}

// A design chosen is the résumé's, and new résumés', at once: the page is
// composed again (edits typed into it are gone), the résumé is modified and
// the choice is one undo step.
void TestPreviewPage::choosingDesignRecomposes()
{
    QFETCH(EResumeDesign, design);
    QCOMPARE(m_doc->GetDesign(), EResumeDesign::Classic);
    ShowPreview();
    QTest::keyClicks(Edit(), u"typed"_s);
    const QTextDocument* pBefore = Edit()->document();

    DesignCombo()->setCurrentIndex(DesignCombo()->findText(DesignName(design)));
    QCOMPARE(m_doc->GetDesign(), design);
    QCOMPARE(DesignForNewResumes(), design);
    QVERIFY(m_doc->IsModified());
    QVERIFY(Edit()->document() != pBefore);
    // Classic puts the name in capitals, the other designs as typed.
    QVERIFY(Edit()->toPlainText().startsWith(u"ANN LEE\n"_s, Qt::CaseInsensitive));
    QVERIFY(!Edit()->toPlainText().contains(u"typed"_s));
    QCOMPARE(m_view->GetUndoStack()->undoText(), u"Change Design"_s);
    // The composer marks the page's document with the design it composed in.
    QCOMPARE(ResumeDesignName(GetPreviewDocument()), DesignName(design));

    // Shown again, the page is in the résumé's design.
    m_view->GetSheet()->ActivatePage(1);
    ShowPreview();
    QCOMPARE(DesignCombo()->currentText(), DesignName(design));
}

// Undo and redo put the design back everywhere it went; back where the
// résumé was saved, it is no longer modified.
void TestPreviewPage::designChoiceUndoes()
{
    m_view->show();
    ShowPreview();
    QVERIFY(!m_doc->IsModified());
    DesignCombo()->setCurrentIndex(DesignCombo()->findText(u"Compact"_s));
    QUndoStack* pStack = m_view->GetUndoStack();
    QCOMPARE(pStack->count(), 1);

    const QTextDocument* pCompact = Edit()->document();
    pStack->undo();
    QCOMPARE(m_doc->GetDesign(), EResumeDesign::Classic);
    QCOMPARE(DesignCombo()->currentText(), u"Classic"_s);
    QCOMPARE(DesignForNewResumes(), EResumeDesign::Classic);
    QVERIFY(!m_doc->IsModified());
    QVERIFY(Edit()->document() != pCompact); // composed again, being in front

    pStack->redo();
    QCOMPARE(m_doc->GetDesign(), EResumeDesign::Compact);
    QCOMPARE(DesignCombo()->currentText(), u"Compact"_s);
    QVERIFY(m_doc->IsModified());

    // Undone from another page, the list shows it when the page comes back.
    m_view->GetSheet()->ActivatePage(1);
    pStack->undo();
    QCOMPARE(m_doc->GetDesign(), EResumeDesign::Classic);
    QVERIFY(!m_doc->IsModified());
    ShowPreview();
    QCOMPARE(DesignCombo()->currentText(), u"Classic"_s);
}

// The text is laid out as wide as the page prints it, whatever the window's
// width; the page is centred when there is room.
void TestPreviewPage::textWidthFollowsThePage()
{
    m_view->show();
    ShowPreview();
    const QTextDocument& doc = *Edit()->document();
    const qreal rPage = PageTextWidth(ResumePageOf(doc));
    QVERIFY2(rPage > 300, qPrintable(QString::number(rPage)));
    const QTextFrameFormat root = doc.rootFrame()->frameFormat();
    const qreal rInside = root.leftMargin() + root.rightMargin();
    QCOMPARE(Edit()->lineWrapMode(), QTextEdit::FixedPixelWidth);
    for (const int nWidth : {400, 1500})
    {
        m_view->resize(nWidth, 600);
        QCoreApplication::processEvents();
        QVERIFY(qAbs(doc.textWidth() - rInside - rPage) <= 0.5);
        QVERIFY(qAbs(doc.documentLayout()->documentSize().width() - doc.textWidth()) <= 0.5);
    }
    // Wide enough, the text column is the viewport, in the middle.
    const QRect viewport = Edit()->viewport()->geometry();
    QCOMPARE(viewport.width(), qRound(doc.textWidth()));
    const int nLeft = viewport.left() - Edit()->contentsRect().left();
    const int nRight =
        Edit()->contentsRect().right() - Edit()->verticalScrollBar()->width() - viewport.right();
    const CResumePage page = ResumePageOf(doc);
    const int nMarginsApart = qRound(LayoutUnitsFromPoints(page.margins.left()) -
                                     LayoutUnitsFromPoints(page.margins.right()));
    QVERIFY2(qAbs(nLeft - nRight - nMarginsApart) <= 2,
             qPrintable(u"%1 %2 %3"_s.arg(nLeft).arg(nRight).arg(nMarginsApart)));
}

void TestPreviewPage::pagePlacement_data()
{
    QTest::addColumn<int>("available");
    QTest::addColumn<CPaperPlacement>("placement");
    // A text column of 600 with margins of 100 and 50.
    QTest::newRow("room to spare") << 1000 << CPaperPlacement{125, 100, 50};
    QTest::newRow("odd room") << 1001 << CPaperPlacement{125, 100, 50};
    QTest::newRow("just the page") << 750 << CPaperPlacement{0, 100, 50};
    QTest::newRow("margins shrink in their shares") << 690 << CPaperPlacement{0, 60, 30};
    QTest::newRow("just the text") << 600 << CPaperPlacement{};
    QTest::newRow("less than the text") << 300 << CPaperPlacement{};
}

void TestPreviewPage::pagePlacement()
{
    QFETCH(int, available);
    QFETCH(CPaperPlacement, placement);
    QCOMPARE(PlacePaper(available, 600, 100, 50), placement);
}

// The pictures show page 1 of the résumé in each design: drawn when the list
// first opens after an activation, not again while it stays in front, anew
// after the next activation; drawing them changes nothing of the résumé.
void TestPreviewPage::designPicturesAreDrawnOncePerActivation()
{
    ShowPreview();
    CDesignCombo* pCombo = DesignCombo();
    const auto keys = [pCombo]
    {
        QList<qint64> keys;
        for (int i = 0; i < pCombo->count(); ++i)
            keys << pCombo->itemIcon(i).cacheKey();
        return keys;
    };
    for (int i = 0; i < pCombo->count(); ++i)
        QVERIFY(pCombo->itemIcon(i).isNull()); // not before anyone looks

    pCombo->showPopup();
    pCombo->hidePopup();
    for (int i = 0; i < pCombo->count(); ++i)
    {
        const QImage picture = pCombo->itemIcon(i).pixmap(kDesignThumbnailSize).toImage();
        QCOMPARE(picture.size(), kDesignThumbnailSize);
        const QRgb paper = picture.pixel(picture.width() / 2, picture.height() - 4);
        QCOMPARE(qGray(paper), 255); // the page's bottom margin
        int nInked = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                nInked += qAlpha(picture.pixel(x, y)) == 255 && qGray(picture.pixel(x, y)) < 200;
        QVERIFY2(nInked > 10, qPrintable(pCombo->itemText(i))); // the text, in grey lines
    }
    QCOMPARE(m_doc->GetDesign(), EResumeDesign::Classic);
    QVERIFY(!m_doc->IsModified());

    const QList<qint64> drawn = keys();
    pCombo->showPopup();
    pCombo->hidePopup();
    QCOMPARE(keys(), drawn);

    m_view->GetSheet()->ActivatePage(1);
    ShowPreview();
    QCOMPARE(keys(), drawn); // not before the list opens
    pCombo->showPopup();
    pCombo->hidePopup();
    const QList<qint64> redrawn = keys();
    for (int i = 0; i < pCombo->count(); ++i)
        QVERIFY(redrawn[i] != drawn[i]);
}

void TestPreviewPage::spellingStaysOutOfFiles_data()
{
    QTest::addColumn<EResumeFormat>("format");
    QTest::addColumn<QString>("part"); // in a zip package; empty: the whole file
    QTest::newRow("rtf") << EResumeFormat::Rtf << QString();
    QTest::newRow("txt") << EResumeFormat::Text << QString();
    QTest::newRow("odt") << EResumeFormat::Odt << u"content.xml"_s;
    QTest::newRow("docx") << EResumeFormat::Docx << u"word/document.xml"_s;
}

// The preview's underlines lie over its layout, not in its text: a file
// written from the Preview tab is the same with them and without.
void TestPreviewPage::spellingStaysOutOfFiles()
{
    QFETCH(EResumeFormat, format);
    QFETCH(QString, part);
    CSpelling::Install(std::make_unique<CFakeSpellDictionary>(QStringList{u"ANN"_s}));
    ShowPreview();
    QTRY_VERIFY(HasSpellingUnderline(*Edit()->document(), u"LEE"_s));
    const auto exported = [&](const QString& strName)
    {
        const QString strPath = m_fixture->Path(strName);
        m_fixture->m_ui.m_fileNames.push_back(strPath);
        m_view->OnExport(format);
        const QByteArray bytes = ReadFileBytes(strPath);
        return part.isEmpty() ? bytes : ZipEntry(bytes, part).value_or(QByteArray());
    };
    const QByteArray underlined = exported(u"underlined"_s);

    for (QTextBlock block = Edit()->document()->begin(); block.isValid(); block = block.next())
        block.layout()->clearFormats();
    QVERIFY(!HasSpellingUnderline(*Edit()->document(), u"LEE"_s));
    const QByteArray plain = exported(u"plain"_s);
    CSpelling::Install(nullptr);
    QVERIFY(!plain.isEmpty());
    QCOMPARE(underlined, plain);
}

QTEST_MAIN(TestPreviewPage)
#include "tst_previewpage.moc"
