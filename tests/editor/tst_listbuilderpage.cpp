/*
 * Qt Test cases for CListBuilderPage, the page that moves items between a suggestion list and a
 * chosen list and edits a section title. Each test starts from a new settings fixture and a new
 * document seeded by init. A page is built against that document and activated with OnSetActive,
 * which fills both lists and the title from the document's m_listSections and m_suggestions. The
 * tests then drive the page with clicks, double clicks, keys and resizes. They check the list
 * texts, ReadSection, the document's modified flag, button state, the focus chain and the widget
 * geometry.
 */
#include "LibraryFixture.h"
#include "LineEditStart.h"
#include "RequireChild.h"
#include "document/VitaforgeDoc.h"
#include "editor/ListBuilderPage.h"
#include "product/Strings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

using namespace Qt::Literals::StringLiterals;

// The fixture and document are created fresh in init before every test and dropped in cleanup, so
// no test sees another's changes.
class TestListBuilderPage : public QObject
{
    Q_OBJECT

private slots:
    // Loads the fixture's settings, then seeds Skills with four suggestions, including a duplicate
    // Triage, and with a chosen list of Triage plus Own skill, which is not a suggestion;
    // References gets suggestions only.
    void init();
    void cleanup();
    void loadsAtFirstActivation();
    void movesMarkModified();
    void oneItemPageRefusesSecond();
    void enterMovesItems_data();
    void enterMovesItems();
    void refreshKeepsChoices();
    void referencesPageHasNoTitle();
    void chosenListKeys_data();
    void chosenListKeys();
    void orderButtonsReachableByKeyboard();
    void listsAreLabelled();
    void referencesListsLineUpWithOtherPages();
    void longItemsWrap_data();
    void longItemsWrap();
    void itemHeightsFollowTextAndWidth();
    void longTitleShowsItsStart_data();
    void longTitleShowsItsStart();

private:
    // Builds an unshown, unactivated page that reads from m_doc, with the key as both of its first
    // two arguments.
    std::unique_ptr<CListBuilderPage> MakePage(const QString& strKey, bool bOneItem = false);
    // A loaded, shown page with the size it has in a 1,024 x 720 window.
    std::unique_ptr<CListBuilderPage> ShowPage(const QString& strKey, bool bOneItem = false);
    template <typename T> T* Find(const CListBuilderPage& page, const QString& strName)
    {
        return RequireChild<T>(&page, strName);
    }
    // Returns the item texts of a list in row order, read through the page base's ReadListBox.
    static QStringList Texts(const QListWidget* pList)
    {
        return IVitaforgeViewPage::ReadListBox(pList);
    }

    // Owned here so the document and every page built in a test can rely on the loaded settings.
    std::unique_ptr<CLibraryFixture> m_fixture;
    std::unique_ptr<CVitaforgeDoc> m_doc;
};

void TestListBuilderPage::init()
{
    m_fixture = std::make_unique<CLibraryFixture>();
    QVERIFY(m_fixture->LoadSettings());
    m_doc = std::make_unique<CVitaforgeDoc>();
    // The repeated Triage lets the tests check that one chosen Triage cancels only one of the two
    // suggestions.
    m_doc->m_suggestions[u"Skills"_s] = {u"wound care"_s, u"Triage"_s, u"Charting"_s, u"Triage"_s};
    m_doc->m_listSections[u"Skills"_s] = {u"Core Competencies"_s, {u"Triage"_s, u"Own skill"_s}};
    m_doc->m_suggestions[u"References"_s] = {u"Available upon request."_s, u"On file"_s};
}

void TestListBuilderPage::cleanup()
{
    // Dropped in the reverse order of creation, the document before the fixture.
    m_doc.reset();
    m_fixture.reset();
}

std::unique_ptr<CListBuilderPage> TestListBuilderPage::MakePage(const QString& strKey,
                                                                bool bOneItem)
{
    auto page = std::make_unique<CListBuilderPage>(strKey, strKey, bOneItem);
    // The page must have its document before OnSetActive, which reads the sections and suggestions
    // from it.
    page->m_pDoc = m_doc.get();
    page->resize(660, 420);
    return page;
}

std::unique_ptr<CListBuilderPage> TestListBuilderPage::ShowPage(const QString& strKey,
                                                                bool bOneItem)
{
    auto page = MakePage(strKey, bOneItem);
    // Replaces the 660 x 420 size from MakePage, so the lists are laid out at the larger size
    // before the first show.
    page->resize(1000, 620);
    // Activated before show, so the first layout already holds the loaded items.
    page->OnSetActive();
    page->show();
    QCoreApplication::processEvents(); // the lists lay their items out
    return page;
}

// ReadSection fails until the first OnSetActive. Activation then shows Charting, Triage and wound
// care as suggestions, because the chosen Triage takes away one of the two Triage entries. It does
// not mark the document modified.
void TestListBuilderPage::loadsAtFirstActivation()
{
    const auto page = MakePage(u"Skills"_s);
    QString title;
    QStringList items;
    QVERIFY(!page->ReadSection(title, items));
    QVERIFY(page->OnSetActive());
    QCOMPARE(Texts(Find<QListWidget>(*page, u"chosenList"_s)),
             (QStringList{u"Triage"_s, u"Own skill"_s}));
    QCOMPARE(Texts(Find<QListWidget>(*page, u"suggestionList"_s)),
             (QStringList{u"Charting"_s, u"Triage"_s, u"wound care"_s}));
    QVERIFY(page->ReadSection(title, items));
    QCOMPARE(title, u"Core Competencies"_s);
    QVERIFY(!m_doc->IsModified());
}

// Each kind of change is checked on its own: adding with the button, removing with a double click,
// and editing the title, with the modified flag cleared between them.
void TestListBuilderPage::movesMarkModified()
{
    const auto page = MakePage(u"Skills"_s);
    page->OnSetActive();
    auto* pSuggestions = Find<QListWidget>(*page, u"suggestionList"_s);
    pSuggestions->setCurrentRow(0);
    QVERIFY(Find<QToolButton>(*page, u"addButton"_s)->isEnabled());
    // The add button appends the selected suggestion, Charting, after the chosen items already
    // there.
    Find<QToolButton>(*page, u"addButton"_s)->click();
    QVERIFY(m_doc->IsModified());
    QString title;
    QStringList items;
    page->ReadSection(title, items);
    QCOMPARE(items.last(), u"Charting"_s);

    // Cleared so the next check sees only the double click's change.
    m_doc->SetModifiedFlag(false);
    auto* pChosen = Find<QListWidget>(*page, u"chosenList"_s);
    pChosen->setCurrentRow(0);                         // a double click selects the item first
    emit pChosen->itemDoubleClicked(pChosen->item(0)); // "Triage" goes back up
    QVERIFY(m_doc->IsModified());
    // Chosen had Triage, Own skill, Charting; removing row 0 leaves Own skill, Charting.
    QCOMPARE(Texts(pChosen), (QStringList{u"Own skill"_s, u"Charting"_s}));

    m_doc->SetModifiedFlag(false);
    Find<QComboBox>(*page, u"titleCombo"_s)->lineEdit()->setText(u"x"_s); // not typed
    QVERIFY(!m_doc->IsModified());
    // A real key press in the title's line edit is what marks the document modified.
    QTest::keyClick(Find<QComboBox>(*page, u"titleCombo"_s)->lineEdit(), Qt::Key_A);
    QVERIFY(m_doc->IsModified());
}

// A one-item page that already holds an item reports IDS_ONLY_ONE_ITEM through the fixture's UI
// and leaves both lists as they were.
void TestListBuilderPage::oneItemPageRefusesSecond()
{
    m_doc->m_listSections[u"Objective"_s] = {QString(), {u"To help"_s}};
    m_doc->m_suggestions[u"Objective"_s] = {u"To lead"_s};
    const auto page = MakePage(u"Objective"_s, true);
    page->OnSetActive();
    auto* pSuggestions = Find<QListWidget>(*page, u"suggestionList"_s);
    pSuggestions->setCurrentRow(0);
    emit pSuggestions->itemDoubleClicked(pSuggestions->item(0));
    // The fixture records the message ids the page shows, so the test can check the refusal
    // without a dialog.
    QCOMPARE(m_fixture->m_ui.MessageIds(), QList<int>{IDS_ONLY_ONE_ITEM});
    QCOMPARE(Texts(Find<QListWidget>(*page, u"chosenList"_s)), QStringList{u"To help"_s});
    QCOMPARE(Texts(pSuggestions), QStringList{u"To lead"_s});
}

// In the first row, Return on chosen row 0 sends Triage back, so the suggestions list both Triage
// entries. In the second row, Enter on suggestion row 0 appends Charting to the chosen items.
void TestListBuilderPage::enterMovesItems_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("chosenAfter");
    QTest::addColumn<QStringList>("suggestionsAfter");

    QTest::newRow("a chosen item goes back up")
        << u"chosenList"_s << int(Qt::Key_Return) << QStringList{u"Own skill"_s}
        << QStringList{u"Charting"_s, u"Triage"_s, u"Triage"_s, u"wound care"_s};
    QTest::newRow("a suggestion goes down, with the keypad's Enter")
        << u"suggestionList"_s << int(Qt::Key_Enter)
        << QStringList{u"Triage"_s, u"Own skill"_s, u"Charting"_s}
        << QStringList{u"Triage"_s, u"wound care"_s};
}

// Enter moves the selected item to the other list; the same index stays
// selected.
void TestListBuilderPage::enterMovesItems()
{
    QFETCH(QString, list);
    QFETCH(int, key);
    QFETCH(QStringList, chosenAfter);
    QFETCH(QStringList, suggestionsAfter);
    const auto page = MakePage(u"Skills"_s);
    page->OnSetActive();
    auto* pList = Find<QListWidget>(*page, list);
    pList->setCurrentRow(0);
    // The keypad's Enter key comes with KeypadModifier, so the second row sends it that way.
    QTest::keyClick(pList, Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(Texts(Find<QListWidget>(*page, u"chosenList"_s)), chosenAfter);
    QCOMPARE(Texts(Find<QListWidget>(*page, u"suggestionList"_s)), suggestionsAfter);
    // The row that received the key is still on row 0 after its item left.
    QCOMPARE(pList->currentRow(), 0);
    QVERIFY(m_doc->IsModified());
}

// Before the page is loaded, RefreshSuggestions changes nothing. After it, new suggestions replace
// the old ones minus any already chosen, and the chosen items and title stay as they were.
void TestListBuilderPage::refreshKeepsChoices()
{
    const auto page = MakePage(u"Skills"_s);
    page->RefreshSuggestions(); // not loaded: nothing happens
    page->OnSetActive();
    m_doc->m_suggestions[u"Skills"_s] = {u"Own skill"_s, u"Suturing"_s};
    page->RefreshSuggestions();
    // Own skill is among the chosen items, so only Suturing remains as a suggestion.
    QCOMPARE(Texts(Find<QListWidget>(*page, u"suggestionList"_s)), QStringList{u"Suturing"_s});
    QString title;
    QStringList items;
    page->ReadSection(title, items);
    QCOMPARE(items, (QStringList{u"Triage"_s, u"Own skill"_s}));
    QCOMPARE(title, u"Core Competencies"_s);
}

// With SetShowTitle(false) the title box is hidden and ReadSection still succeeds. It empties the
// caller's title, even one that held text before.
void TestListBuilderPage::referencesPageHasNoTitle()
{
    const auto page = MakePage(u"References"_s, true);
    page->SetShowTitle(false);
    page->OnSetActive();
    QVERIFY(Find<QComboBox>(*page, u"titleCombo"_s)->isHidden());
    QString title = u"stale"_s;
    QStringList items;
    QVERIFY(page->ReadSection(title, items));
    QCOMPARE(title, QString());
}

// Ctrl+Down on row 0 swaps the two items, and the down button is then disabled. Ctrl+Up on row 1
// gives the same order with down enabled. Ctrl+Up on row 0 leaves the list and the flag unchanged.
// Delete sends Triage back to the suggestions and leaves one item, so down is disabled.
void TestListBuilderPage::chosenListKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("chosenAfter");
    QTest::addColumn<QStringList>("suggestionsAfter");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("downEnabled");

    // Stored as int because the data column holds the modifiers as int.
    const int nCtrl = Qt::ControlModifier;
    const QStringList chosen = {u"Triage"_s, u"Own skill"_s};
    const QStringList suggestions = {u"Charting"_s, u"Triage"_s, u"wound care"_s};
    QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << nCtrl << 0
                               << QStringList{u"Own skill"_s, u"Triage"_s} << suggestions << true
                               << false;
    QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << nCtrl << 1
                             << QStringList{u"Own skill"_s, u"Triage"_s} << suggestions << true
                             << true;
    QTest::newRow("Ctrl+Up on the first changes nothing")
        << int(Qt::Key_Up) << nCtrl << 0 << chosen << suggestions << false << true;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << 0
                            << QStringList{u"Own skill"_s}
                            << QStringList{u"Charting"_s, u"Triage"_s, u"Triage"_s, u"wound care"_s}
                            << true << false;
}

// The keys do what the chosen list's buttons do, through the page, which
// marks the résumé modified and updates the buttons.
void TestListBuilderPage::chosenListKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, selected);
    QFETCH(QStringList, chosenAfter);
    QFETCH(QStringList, suggestionsAfter);
    QFETCH(bool, modified);
    QFETCH(bool, downEnabled);

    const auto page = MakePage(u"Skills"_s);
    page->OnSetActive();
    auto* pChosen = Find<QListWidget>(*page, u"chosenList"_s);
    // The selected row decides which item the key acts on.
    pChosen->setCurrentRow(selected);

    // The modifiers column is turned back into Qt::KeyboardModifiers for the key press.
    QTest::keyClick(pChosen, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(Texts(pChosen), chosenAfter);
    QCOMPARE(Texts(Find<QListWidget>(*page, u"suggestionList"_s)), suggestionsAfter);
    QCOMPARE(m_doc->IsModified(), modified);
    QCOMPARE(Find<QToolButton>(*page, u"downButton"_s)->isEnabled(), downEnabled);
}

// Checks the order buttons' tool tips, the tab order that reaches the buttons and the chosen list,
// and that each of the four buttons takes focus from Tab.
void TestListBuilderPage::orderButtonsReachableByKeyboard()
{
    const auto page = MakePage(u"Skills"_s);
    QCOMPARE(Find<QToolButton>(*page, u"upButton"_s)->toolTip(), LoadText(EText::MoveItemUpTip));
    QCOMPARE(Find<QToolButton>(*page, u"downButton"_s)->toolTip(),
             LoadText(EText::MoveItemDownTip));

    // Tab goes from the suggestions over the buttons between the lists to
    // the chosen items and their order buttons.
    const QStringList stops = {u"addButton"_s, u"removeButton"_s, u"chosenList"_s, u"upButton"_s,
                               u"downButton"_s};
    QStringList order;
    QWidget* pWidget = Find<QListWidget>(*page, u"suggestionList"_s);
    // The loop ends only when all five stops have been seen; names not in the list are skipped.
    while (order.size() < stops.size())
    {
        pWidget = pWidget->nextInFocusChain();
        // If the chain reaches the page itself, a stop is missing, and the loop ends in a failure
        // instead of running on.
        QVERIFY(pWidget != page.get()); // the chain came round without them
        if (stops.contains(pWidget->objectName()))
            order.append(pWidget->objectName());
    }
    // Comparing the whole list also checks that the stops come in this order.
    QCOMPARE(order, stops);
    // Skips index 2, the chosen list, so only the add, remove, up and down buttons have their
    // focus policy checked.
    for (const QString& strButton : stops.sliced(0, 2) + stops.sliced(3))
        QVERIFY2(Find<QToolButton>(*page, strButton)->focusPolicy() & Qt::TabFocus,
                 qPrintable(strButton));
}

void TestListBuilderPage::listsAreLabelled()
{
    const auto page = ShowPage(u"Skills"_s);
    // The labels are found by object name, and their texts come from the product strings.
    const auto* pSuggestionsLabel = Find<QLabel>(*page, u"suggestionsLabel"_s);
    const auto* pChosenLabel = Find<QLabel>(*page, u"chosenLabel"_s);
    QCOMPARE(pSuggestionsLabel->text(), LoadText(EText::SuggestionsListLabel));
    QCOMPARE(pChosenLabel->text(), LoadText(EText::ChosenListLabel));
    // Each label sits right above its own list.
    const QRect rcSuggestions = Find<QListWidget>(*page, u"suggestionList"_s)->geometry();
    const QRect rcChosen = Find<QListWidget>(*page, u"chosenList"_s)->geometry();
    QVERIFY(pSuggestionsLabel->isVisible());
    // Each label's bottom must be above its list and at most 4 pixels from it.
    QVERIFY(pSuggestionsLabel->geometry().bottom() < rcSuggestions.top());
    QVERIFY(rcSuggestions.top() - pSuggestionsLabel->geometry().bottom() <= 4);
    // The chosen label is below the suggestion list, so the suggestions come first from the top.
    QVERIFY(pChosenLabel->geometry().top() > rcSuggestions.bottom());
    QVERIFY(pChosenLabel->geometry().bottom() < rcChosen.top());
    QVERIFY(rcChosen.top() - pChosenLabel->geometry().bottom() <= 4);
    QVERIFY(pChosenLabel->height() >= pChosenLabel->sizeHint().height()); // not cut
}

// Switching from Skills to References keeps both lists where they were.
void TestListBuilderPage::referencesListsLineUpWithOtherPages()
{
    const auto skills = ShowPage(u"Skills"_s);
    auto references = MakePage(u"References"_s, true);
    references->SetShowTitle(false);
    // Given the same size as the shown Skills page, so the list geometries can be compared
    // directly.
    references->resize(skills->size());
    references->OnSetActive();
    references->show();
    QCoreApplication::processEvents();

    // Each list must have the same rectangle on both pages, even though the References page hides
    // its title box.
    for (const QString& strList : {u"suggestionList"_s, u"chosenList"_s})
        QCOMPARE(Find<QListWidget>(*references, strList)->geometry(),
                 Find<QListWidget>(*skills, strList)->geometry());
}

// Runs the wrapping check on a one-item page (Objective) and on a page that allows many items
// (Summary).
void TestListBuilderPage::longItemsWrap_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("oneItem");
    QTest::newRow("Objective") << u"Objective"_s << true;
    QTest::newRow("Summary") << u"Summary"_s << false;
}

// A sentence longer than the list is wide shows whole on several lines:
// its item is taller than a short one, as tall as its wrapped text, and the
// list needs no sideways scrolling.
void TestListBuilderPage::longItemsWrap()
{
    QFETCH(QString, key);
    QFETCH(bool, oneItem);

    // Long enough that, at the shown page's width, it wraps to at least three lines, as checked
    // below.
    const QString strLong =
        u"To bring fifteen years of bedside nursing, ward leadership and patient education "
        u"to a teaching hospital that values evidence-based care, where I can mentor new "
        u"nurses, improve discharge planning and shorten the stays of elderly patients "
        u"through careful coordination with physicians, therapists and families"_s;
    const QString strShort = u"To lead"_s;
    // The chosen sentence cancels one of the two equal suggestions.
    m_doc->m_suggestions[key] = {strShort, strLong, strLong};
    m_doc->m_listSections[key] = {QString(), {strLong}};
    const auto page = ShowPage(key, oneItem);

    for (const QString& strList : {u"suggestionList"_s, u"chosenList"_s})
    {
        auto* pList = Find<QListWidget>(*page, strList);
        // Exactly one match in each list: the chosen copy took away one of the two equal
        // suggestions.
        const QList<QListWidgetItem*> longItems = pList->findItems(strLong, Qt::MatchExactly);
        QCOMPARE(longItems.size(), 1);
        const QRect rcLong = pList->visualItemRect(longItems.first());
        const QFontMetrics metrics(pList->font());
        const QRect rcText =
            metrics.boundingRect(QRect(0, 0, rcLong.width() - 8, 10000), Qt::TextWordWrap, strLong);
        QVERIFY2(rcText.height() >= 3 * metrics.lineSpacing(), "the sentence is too short");
        QVERIFY2(rcLong.height() >= rcText.height(), qPrintable(strList));
        // The item fits inside the viewport, and the zero scroll maximum confirms there is no
        // sideways scrolling.
        QVERIFY(rcLong.width() <= pList->viewport()->width());
        QCOMPARE(pList->horizontalScrollBar()->maximum(), 0);
        if (strList == u"suggestionList"_s)
        {
            const QRect rcShort =
                pList->visualItemRect(pList->findItems(strShort, Qt::MatchExactly).first());
            // Under two line spacings, so the short sentence stays on one line.
            QVERIFY(rcShort.height() < metrics.lineSpacing() * 2);
            QVERIFY(rcLong.height() > 2 * rcShort.height());
        }
    }
}

// Heights are measured once and kept; a new text or a new width measures
// again.
void TestListBuilderPage::itemHeightsFollowTextAndWidth()
{
    // Twenty copies of the word joined by spaces, so the text can only wrap at the spaces.
    const QString strLong = QStringList(20, u"documentation"_s).join(u' ');
    // The chosen Triage removes Triage from these two suggestions, so row 0 is Charting.
    m_doc->m_suggestions[u"Skills"_s] = {u"Charting"_s, u"Triage"_s};
    const auto page = ShowPage(u"Skills"_s);
    auto* pList = Find<QListWidget>(*page, u"suggestionList"_s);
    QListWidgetItem* pItem = pList->item(0);
    const int nShort = pList->visualItemRect(pItem).height();

    // The text is set straight on the item; processing events lets the list lay the item out
    // again.
    pItem->setText(strLong);
    QCoreApplication::processEvents();
    const int nWide = pList->visualItemRect(pItem).height();
    QVERIFY(nWide > nShort);

    // Half the width the page was shown at, so the same text needs more lines.
    page->resize(500, page->height()); // narrower: more lines
    QCoreApplication::processEvents();
    const int nNarrow = pList->visualItemRect(pItem).height();
    QVERIFY(nNarrow > nWide);
    QCOMPARE(pList->horizontalScrollBar()->maximum(), 0);

    // An item that was measured long and comes back short is short again.
    pItem->setText(u"Charting"_s);
    QCoreApplication::processEvents();
    // The height must return exactly to the first measurement, not stay at the last long one.
    QCOMPARE(pList->visualItemRect(pItem).height(), nShort);
}

// The rows cover the library title in a box narrowed below its text, a long title of the user's
// own at the normal width, and that same title after an undo.
void TestListBuilderPage::longTitleShowsItsStart_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("narrow");
    QTest::addColumn<bool>("undo");

    const QString strOwn = u"Clinical Skills, Certifications and Professional Development"_s;
    QTest::newRow("the library's title in a narrow row") << u"Core Competencies"_s << true << false;
    QTest::newRow("a title of the user's own") << strOwn << false << false;
    QTest::newRow("after an undo") << strOwn << false << true;
}

// The section title shows its start when the page loads it and when an undo
// puts it back, however much longer than the box it is.
void TestListBuilderPage::longTitleShowsItsStart()
{
    QFETCH(QString, title);
    QFETCH(bool, narrow);
    QFETCH(bool, undo);
    // Set before the page is built, so activation loads this title.
    m_doc->m_listSections[u"Skills"_s].Title = title;
    const auto page = MakePage(u"Skills"_s);
    QUndoStack stack;
    // With the stack set before activation, each move becomes one command that the test can undo.
    page->SetUndoStack(&stack);
    auto* pTitle = Find<QComboBox>(*page, u"titleCombo"_s);
    if (narrow)
        pTitle->setFixedWidth(pTitle->fontMetrics().horizontalAdvance(title) / 2);
    page->OnSetActive();
    page->show();
    // Waits until the window is exposed, so the checks below see a painted line edit.
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QCOMPARE(pTitle->currentText(), title);
    if (undo)
    {
        pTitle->lineEdit()->end(false); // where typing leaves the cursor
        auto* pSuggestions = Find<QListWidget>(*page, u"suggestionList"_s);
        pSuggestions->setCurrentRow(0);
        // Moves Charting into the chosen list as one undoable command; undoing it must leave the
        // title text unchanged.
        QTest::keyClick(pSuggestions, Qt::Key_Return);
        QCOMPARE(stack.count(), 1);
        stack.undo();
        QCOMPARE(pTitle->currentText(), title);
        QCoreApplication::processEvents(); // the box paints again
    }
    // The check passes only when WhyStartHidden returns an empty string; otherwise its text is the
    // failure message.
    const QString strWhy = WhyStartHidden(*pTitle->lineEdit());
    QVERIFY2(strWhy.isEmpty(), qPrintable(strWhy));
}

// Generates main for the test class; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestListBuilderPage)
#include "tst_listbuilderpage.moc"
