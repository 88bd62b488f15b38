#include "LibraryFixture.h"
#include "RequireChild.h"
#include "document/VitaforgeDoc.h"
#include "editor/AddEditExperienceDlg.h"
#include "editor/ListBuilderPage.h"
#include "product/Strings.h"
#include "professions/XmlProfessionsReader.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Items of the user's own words on the list pages and in the experience
// dialog: writing them, editing chosen items in place, the chosen list's
// context menu, and offering own words to the library.
class TestOwnWords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addsOwnWordsAsTyped_data();
    void addsOwnWordsAsTyped();
    void blankOrBrokenLineAddsNothing();
    void oneItemPageRefusesOwnWords();
    void offersOwnWordsInLibrary_data();
    void offersOwnWordsInLibrary();
    void editsChosenItemInPlace_data();
    void editsChosenItemInPlace();
    void chosenMenuFollowsSelection();
    void experienceDialogTakesOwnDuties();
    void focusReturnsToTextAfterAdd_data();
    void focusReturnsToTextAfterAdd();

private:
    std::unique_ptr<CListBuilderPage> ShowPage(const QString& strKey, bool bOneItem = false);
    // Types strText into the page's own-words box and presses Enter there.
    void Submit(const QWidget& owner, const QString& strText);
    QStringList LibraryItems(const QString& strSection) const;
    static QStringList Texts(const QListWidget* pList)
    {
        return IVitaforgeViewPage::ReadListBox(pList);
    }
    template <typename T> static T* Find(const QWidget& parent, const QString& strName)
    {
        return RequireChild<T>(&parent, strName);
    }

    std::unique_ptr<CLibraryFixture> m_fixture;
    std::unique_ptr<CVitaforgeDoc> m_doc;
    QString m_strLibrary; // a copy the tests may change
};

void TestOwnWords::init()
{
    m_fixture = std::make_unique<CLibraryFixture>();
    m_strLibrary = m_fixture->Path(u"library.xml"_s);
    QVERIFY(QFile::copy(FixturePath(u"library-experience.xml"_s), m_strLibrary));
    QFile::setPermissions(m_strLibrary, QFile::ReadOwner | QFile::WriteOwner);
    CLibraryFixture::UseLibrary(m_strLibrary);
    QVERIFY(m_fixture->LoadSettings());
    m_doc = std::make_unique<CVitaforgeDoc>();
    m_doc->m_profession = u"Registered Nurse"_s;
    m_doc->m_suggestions[u"Skills"_s] = {u"Triage"_s, u"Charting"_s, u"Wound care"_s};
    m_doc->m_listSections[u"Skills"_s] = {u"Skills"_s, {u"Triage"_s, u"Own skill"_s}};
    m_doc->m_listSections[u"Objective"_s] = {u"Objective"_s, {u"To heal"_s}};
}

void TestOwnWords::cleanup()
{
    m_doc.reset();
    m_fixture.reset();
}

std::unique_ptr<CListBuilderPage> TestOwnWords::ShowPage(const QString& strKey, bool bOneItem)
{
    auto page = std::make_unique<CListBuilderPage>(strKey, strKey, bOneItem);
    page->m_pDoc = m_doc.get();
    page->resize(1000, 620);
    page->OnSetActive();
    page->show();
    QCoreApplication::processEvents();
    return page;
}

void TestOwnWords::Submit(const QWidget& owner, const QString& strText)
{
    auto* pEdit = Find<QPlainTextEdit>(owner, u"ownWordsEdit"_s);
    pEdit->setPlainText(strText);
    QTest::keyClick(pEdit, Qt::Key_Return);
}

QStringList TestOwnWords::LibraryItems(const QString& strSection) const
{
    CXmlProfessionsReader library;
    QStringList items;
    if (!library.Open(m_strLibrary))
        return {u"<unreadable>"_s};
    if (strSection == u"References"_s)
        library.GetReferences(items);
    else
        library.GetItems(m_doc->m_profession, strSection, items);
    return items;
}

void TestOwnWords::addsOwnWordsAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("item");

    QTest::newRow("plain") << u"Fluent in Welsh"_s << u"Fluent in Welsh"_s;
    QTest::newRow("blanks around are trimmed") << u"  Led a team \n"_s << u"Led a team"_s;
    QTest::newRow("tabs and line breaks inside stay")
        << u"Line one\nLine two\twith a tab"_s << u"Line one\nLine two\twith a tab"_s;
    QTest::newRow("right to left") << u"דובר עברית שוטפת"_s << u"דובר עברית שוטפת"_s;
    QTest::newRow("outside the BMP") << u"Notation 𝒜𝒷𝒸 and 😀"_s << u"Notation 𝒜𝒷𝒸 and 😀"_s;
    const QString strLong = QString(u"word "_s).repeated(20000).trimmed();
    QTest::newRow("100,000 characters") << strLong << strLong;
}

// Enter in the box appends the text as the last chosen item, selected; the
// box empties and the résumé is modified.
void TestOwnWords::addsOwnWordsAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, item);
    const auto page = ShowPage(u"Skills"_s);
    Submit(*page, typed);

    auto* pChosen = Find<QListWidget>(*page, u"chosenList"_s);
    QCOMPARE(Texts(pChosen), (QStringList{u"Triage"_s, u"Own skill"_s, item}));
    QCOMPARE(pChosen->currentRow(), 2);
    QVERIFY(Find<QPlainTextEdit>(*page, u"ownWordsEdit"_s)->toPlainText().isEmpty());
    QVERIFY(m_doc->IsModified());
    QString strTitle;
    QStringList items;
    QVERIFY(page->ReadSection(strTitle, items));
    QCOMPARE(items.last(), item);
}

// Blanks only add nothing, and neither does Shift+Enter, which breaks the
// line instead.
void TestOwnWords::blankOrBrokenLineAddsNothing()
{
    const auto page = ShowPage(u"Skills"_s);
    auto* pEdit = Find<QPlainTextEdit>(*page, u"ownWordsEdit"_s);
    auto* pAdd = Find<QPushButton>(*page, u"ownWordsAddButton"_s);
    Submit(*page, u" \t\n "_s);
    QVERIFY(!pAdd->isEnabled());
    pAdd->click();
    QCOMPARE(Texts(Find<QListWidget>(*page, u"chosenList"_s)).size(), 2);

    pEdit->setPlainText(u"First"_s);
    pEdit->moveCursor(QTextCursor::End);
    QTest::keyClick(pEdit, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(pEdit->toPlainText(), u"First\n"_s);
    QCOMPARE(Texts(Find<QListWidget>(*page, u"chosenList"_s)).size(), 2);
    QVERIFY(!m_doc->IsModified());
}

// A page that takes one item shows message 127 and keeps what was typed.
void TestOwnWords::oneItemPageRefusesOwnWords()
{
    const auto page = ShowPage(u"Objective"_s, true);
    Submit(*page, u"To lead a ward"_s);
    QCOMPARE(Texts(Find<QListWidget>(*page, u"chosenList"_s)), QStringList{u"To heal"_s});
    QCOMPARE(m_fixture->m_ui.m_messages.size(), 1);
    QCOMPARE(m_fixture->m_ui.m_messages.front().nId, int(IDS_ONLY_ONE_ITEM));
    QCOMPARE(Find<QPlainTextEdit>(*page, u"ownWordsEdit"_s)->toPlainText(), u"To lead a ward"_s);
    QVERIFY(!m_doc->IsModified());
}

void TestOwnWords::offersOwnWordsInLibrary_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("offered");

    QTest::newRow("skill, offered") << u"Skills"_s << true;
    QTest::newRow("skill, kept to the résumé") << u"Skills"_s << false;
    QTest::newRow("reference, offered to the shared list") << u"References"_s << true;
}

// With the check box, the library gains the item (the profession's section,
// or the shared references) and so do the suggestions the résumé holds;
// without it the library file stays as it was.
void TestOwnWords::offersOwnWordsInLibrary()
{
    QFETCH(QString, section);
    QFETCH(bool, offered);
    const QString strOwn = u"Own words ✓ for the library"_s;
    QFile before(m_strLibrary);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray original = before.readAll();
    before.close();

    const auto page = ShowPage(section, section == u"References"_s);
    Find<QCheckBox>(*page, u"offerInLibraryCheck"_s)->setChecked(offered);
    Submit(*page, strOwn);

    QCOMPARE(Texts(Find<QListWidget>(*page, u"chosenList"_s)).last(), strOwn);
    QCOMPARE(LibraryItems(section).contains(strOwn), offered);
    QCOMPARE(m_doc->m_suggestions[section].contains(strOwn), offered);
    QVERIFY(m_fixture->m_ui.m_messages.isEmpty());
    if (!offered)
    {
        QFile after(m_strLibrary);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), original);
    }
}

void TestOwnWords::editsChosenItemInPlace_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("item");

    QTest::newRow("Enter commits")
        << u"Triage of patients"_s << int(Qt::Key_Return) << u"Triage of patients"_s;
    QTest::newRow("Escape cancels")
        << u"Triage of patients"_s << int(Qt::Key_Escape) << u"Triage"_s;
    QTest::newRow("left empty, nothing changes") << u"  "_s << int(Qt::Key_Return) << u"Triage"_s;
    QTest::newRow("several lines")
        << u"Triage,\nsecond line"_s << int(Qt::Key_Return) << u"Triage,\nsecond line"_s;
}

// F2 opens a plain-text editor over the selected chosen item.
void TestOwnWords::editsChosenItemInPlace()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, item);
    const auto page = ShowPage(u"Skills"_s);
    auto* pChosen = Find<QListWidget>(*page, u"chosenList"_s);
    pChosen->setFocus();
    pChosen->setCurrentRow(0);
    QTest::keyClick(pChosen, Qt::Key_F2);
    auto* pEditor = pChosen->findChild<QPlainTextEdit*>(u"itemEditor"_s);
    QVERIFY(pEditor);
    QCOMPARE(pEditor->toPlainText(), u"Triage"_s);
    pEditor->setPlainText(typed);
    QTest::keyClick(pEditor, Qt::Key(key));
    QCoreApplication::processEvents();

    QCOMPARE(Texts(pChosen), (QStringList{item, u"Own skill"_s}));
    QCOMPARE(m_doc->IsModified(), item != u"Triage"_s);
    QTRY_VERIFY(!pChosen->findChild<QPlainTextEdit*>(u"itemEditor"_s));
}

// The context menu offers what the keys and buttons would do for the
// selected item, and its moves change the résumé.
void TestOwnWords::chosenMenuFollowsSelection()
{
    const auto page = ShowPage(u"Skills"_s);
    auto* pChosen = Find<QListWidget>(*page, u"chosenList"_s);
    pChosen->setCurrentRow(0);
    auto pMenu = page->ChosenMenu();
    QStringList texts;
    QList<bool> enabled;
    for (QAction* pAction : pMenu->actions())
        if (!pAction->isSeparator())
        {
            texts.append(pAction->text());
            enabled.append(pAction->isEnabled());
        }
    QCOMPARE(texts,
             (QStringList{LoadText(EText::EditItemCommand), LoadText(EText::MoveUpCommand),
                          LoadText(EText::MoveDownCommand), LoadText(EText::RemoveCommand)}));
    QCOMPARE(enabled, (QList<bool>{true, false, true, true}));

    pMenu->actions().at(3)->trigger(); // Move Down
    QCOMPARE(Texts(pChosen), (QStringList{u"Own skill"_s, u"Triage"_s}));
    QVERIFY(m_doc->IsModified());
    pMenu = page->ChosenMenu();        // Triage, now last, is still selected
    pMenu->actions().at(4)->trigger(); // Remove
    QCOMPARE(Texts(pChosen), QStringList{u"Own skill"_s});
    QVERIFY(Texts(Find<QListWidget>(*page, u"suggestionList"_s)).contains(u"Triage"_s));

    pChosen->clearSelection();
    pChosen->setCurrentRow(-1);
    pMenu = page->ChosenMenu();
    for (QAction* pAction : pMenu->actions())
        QVERIFY(pAction->isSeparator() || !pAction->isEnabled());
}

// The experience dialog takes duties of the user's own, and with the check
// box the selected profession's duties in the library gain them.
void TestOwnWords::experienceDialogTakesOwnDuties()
{
    CAddEditExperienceDlg dlg;
    dlg.m_selectedProfession = u"Registered Nurse"_s;
    QVERIFY(dlg.InitDialog());
    Find<QCheckBox>(dlg, u"offerInLibraryCheck"_s)->setChecked(true);
    Submit(dlg, u"Ran the night shift alone"_s);
    auto* pChosen = Find<QListWidget>(dlg, u"chosenList"_s);
    QCOMPARE(Texts(pChosen).last(), u"Ran the night shift alone"_s);
    QVERIFY(LibraryItems(u"Experience"_s).contains(u"Ran the night shift alone"_s));

    pChosen->setCurrentRow(pChosen->count() - 1);
    QTest::keyClick(pChosen, Qt::Key_F2);
    auto* pEditor = pChosen->findChild<QPlainTextEdit*>(u"itemEditor"_s);
    QVERIFY(pEditor);
    pEditor->setPlainText(u"Ran the night shift"_s);
    QTest::keyClick(pEditor, Qt::Key_Return);
    QCOMPARE(Texts(pChosen).last(), u"Ran the night shift"_s);
}

void TestOwnWords::focusReturnsToTextAfterAdd_data()
{
    QTest::addColumn<bool>("dialog"); // the experience dialog, or a list page
    QTest::addColumn<bool>("button"); // a click on Add, or Enter in the text

    QTest::newRow("page, Add clicked") << false << true;
    QTest::newRow("page, Enter") << false << false;
    QTest::newRow("experience dialog, Add clicked") << true << true;
    QTest::newRow("experience dialog, Enter") << true << false;
}

// After an add the text has the focus again, empty, so that the next item
// can be typed at once (the clicked button, disabled as the box empties,
// would hand the focus on to the check box below).
void TestOwnWords::focusReturnsToTextAfterAdd()
{
    QFETCH(bool, dialog);
    QFETCH(bool, button);
    std::unique_ptr<QWidget> window;
    if (dialog)
    {
        auto dlg = std::make_unique<CAddEditExperienceDlg>();
        dlg->m_selectedProfession = u"Registered Nurse"_s;
        QVERIFY(dlg->InitDialog());
        dlg->show();
        window = std::move(dlg);
    }
    else
        window = ShowPage(u"Skills"_s);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* pEdit = Find<QPlainTextEdit>(*window, u"ownWordsEdit"_s);
    pEdit->setFocus();
    QTest::keyClicks(pEdit, u"Led the night shift"_s);

    if (button)
        QTest::mouseClick(Find<QPushButton>(*window, u"ownWordsAddButton"_s), Qt::LeftButton);
    else
        QTest::keyClick(pEdit, Qt::Key_Return);

    QCOMPARE(Texts(Find<QListWidget>(*window, u"chosenList"_s)).last(), u"Led the night shift"_s);
    QVERIFY(pEdit->toPlainText().isEmpty());
    QCOMPARE(QApplication::focusWidget(), pEdit);
    QTest::keyClicks(QApplication::focusWidget(), u"Second"_s);
    QCOMPARE(pEdit->toPlainText(), u"Second"_s);
}

QTEST_MAIN(TestOwnWords)
#include "tst_ownwords.moc"
