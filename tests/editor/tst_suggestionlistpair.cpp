/*
 * Tests CSuggestionListPair, which moves items between a suggestions list and a chosen list and
 * keeps the add, remove, up and down buttons in step, with an optional title row above. CPairOwner
 * builds the controls under one owner widget and fills the pair's pointer fields the way a page
 * does. Each test can then call one pair method and read both lists, the selections and the button
 * states afterwards. The layout tests first check CSuggestionPairLayout::Compute on sizes alone,
 * then check that Layout puts real controls where Compute says. A fake user interface records any
 * message the pair raises, with its id and icon.
 */
#include "FakeUserInterface.h"
#include "editor/SuggestionListPair.h"
#include "editor/SuggestionPairLayout.h"
#include "editor/VitaforgeViewPage.h"
#include "editor/controls/OLEDragAndDropListBox.h"
#include "product/Strings.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// Registering these types lets them serve as data columns read back with QFETCH.
Q_DECLARE_METATYPE(CSuggestionPairLayout)
Q_DECLARE_METATYPE(CSuggestionPairLayout::CSizes)
Q_DECLARE_METATYPE(CSuggestionListPair::EKeyResult)

namespace
{
// This is the height Label gives each list label, which makes a CPairOwner pair match
// ExampleSizes(21, kLabelHeight).
constexpr int kLabelHeight = 16;

// An owner with the controls of a list page, wired to a pair the way a page
// wires it. The controls have the sizes of the page's example layout.
struct CPairOwner
{
    // The buttons are created disabled, so any button found enabled later was enabled by the test
    // or by the pair. Button sizes match ExampleSizes, and the combo is 21 high to match its title
    // height there.
    CPairOwner()
    {
        m_pair.m_pOwner = &m_owner;
        m_pair.m_pSuggestions = new QListWidget(&m_owner);
        m_pair.m_pChosen = new COLEDragAndDropListBox(&m_owner);
        m_pair.m_pAddButton = Button(QSize(24, 22));
        m_pair.m_pRemoveButton = Button(QSize(24, 22));
        m_pair.m_pUpButton = Button(QSize(24, 23));
        m_pair.m_pDownButton = Button(QSize(24, 23));
        m_pair.m_pTitleLabel = new QLabel(u"Section Title:"_s, &m_owner);
        // The title row's geometry is fixed here; layoutPlacesControls checks that Layout never
        // moves it.
        m_pair.m_pTitleLabel->setGeometry(11, 15, 63, 13);
        m_pair.m_pTitleCombo = new QComboBox(&m_owner);
        m_pair.m_pTitleCombo->setEditable(true);
        m_pair.m_pTitleCombo->setGeometry(78, 11, 261, 21);
        m_pair.m_pSuggestionsLabel = Label(u"Suggestions"_s);
        m_pair.m_pChosenLabel = Label(u"In your résumé"_s);
        m_pair.m_bShowTitle = true;
    }

    QWidget* Label(const QString& strText)
    {
        auto* pLabel = new QLabel(strText, &m_owner);
        pLabel->resize(100, kLabelHeight);
        return pLabel;
    }

    // The duty lists of the experience dialog: no title row, no labels.
    void WithoutTitleAndLabels()
    {
        // Clearing the pointers is how the pair learns these controls are absent; the widgets
        // themselves remain children of m_owner.
        m_pair.m_pTitleLabel = nullptr;
        m_pair.m_pTitleCombo = nullptr;
        m_pair.m_pSuggestionsLabel = nullptr;
        m_pair.m_pChosenLabel = nullptr;
        m_pair.m_bShowTitle = false;
    }

    QAbstractButton* Button(QSize size)
    {
        auto* pButton = new QToolButton(&m_owner);
        pButton->resize(size);
        pButton->setEnabled(false);
        return pButton;
    }

    void Fill(const QStringList& suggestions, const QStringList& chosen)
    {
        // Both lists are filled through the page's own helpers, so the items are stored as a page
        // stores them.
        IVitaforgeViewPage::FillListBox(m_pair.m_pSuggestions, suggestions);
        IVitaforgeViewPage::FillListBox(m_pair.m_pChosen, chosen);
    }

    QStringList Suggestions() const
    {
        return IVitaforgeViewPage::ReadListBox(m_pair.m_pSuggestions);
    }
    QStringList Chosen() const { return IVitaforgeViewPage::ReadListBox(m_pair.m_pChosen); }

    // remove, up, down
    QList<bool> ChosenButtons() const
    {
        // The order matches Buttons' parameters, so the two can be compared directly.
        return {m_pair.m_pRemoveButton->isEnabled(), m_pair.m_pUpButton->isEnabled(),
                m_pair.m_pDownButton->isEnabled()};
    }

    // Declared before m_pair, so m_pair is destroyed first, while the widgets its pointers name
    // still exist.
    QWidget m_owner;
    CSuggestionListPair m_pair;
};

void Select(QListWidget* pList, int nIndex)
{
    // ClearAndSelect leaves only the given row selected; -1 is passed through for the rows that
    // expect nothing selected.
    pList->setCurrentRow(nIndex, QItemSelectionModel::ClearAndSelect);
}

int Selected(const QListWidget* pList)
{
    const QList<QListWidgetItem*> selected = pList->selectedItems();
    // Returns the row of the first selected item, or -1 when nothing is selected.
    return selected.isEmpty() ? -1 : pList->row(selected.first());
}

QList<bool> Buttons(bool bRemove, bool bUp, bool bDown)
{
    return {bRemove, bUp, bDown};
}

// A layout without labels: each label's place is an empty rectangle at the
// top of its list.
CSuggestionPairLayout Rects(QRect rcSuggestions, QRect rcAdd, QRect rcRemove, QRect rcChosen,
                            QRect rcUp, QRect rcDown)
{
    // A label's place becomes a zero-height rectangle at its list's top-left, with the list's
    // width; this is what Compute yields when the label height is 0.
    const auto noLabel = [](QRect rcList)
    { return QRect(rcList.topLeft(), QSize(rcList.width(), 0)); };
    // The own-words rectangle is left null.
    return {noLabel(rcSuggestions),
            rcSuggestions,
            rcAdd,
            rcRemove,
            noLabel(rcChosen),
            rcChosen,
            rcUp,
            rcDown,
            QRect()};
}

CSuggestionPairLayout::CSizes ExampleSizes(int nTitleHeight, int nLabelHeight)
{
    // After the title and label heights come the add, remove, up and down button sizes and the
    // own-words height, matching the sizes CPairOwner gives its buttons.
    return {
        nTitleHeight, nLabelHeight, QSize(24, 22), QSize(24, 22), QSize(24, 23), QSize(24, 23), 0};
}

// The list page at 660 x 420 with its title row and the lists' labels: combo
// 21 high, labels 16 high, add button 24 x 22, up and remove buttons 24 wide,
// up button 23 high. Each label sits 2 pixels above its list.
const CSuggestionPairLayout kExample = {
    QRect(11, 39, 638, 16),  QRect(11, 57, 638, 149), QRect(18, 213, 24, 22),
    QRect(587, 213, 24, 22), QRect(11, 242, 607, 16), QRect(11, 260, 607, 149),
    QRect(629, 267, 24, 23), QRect(629, 297, 24, 23), QRect()};
// The same page without labels: the lists take the labels' room.
const CSuggestionPairLayout kExampleWithoutLabels =
    Rects(QRect(11, 39, 638, 167), QRect(18, 213, 24, 22), QRect(587, 213, 24, 22),
          QRect(11, 242, 607, 167), QRect(629, 249, 24, 23), QRect(629, 279, 24, 23));
// An owner without a title row or labels (the experience dialog): the lists
// start 18 pixels from the top.
const CSuggestionPairLayout kExampleWithoutTitle =
    Rects(QRect(11, 18, 638, 177), QRect(18, 202, 24, 22), QRect(587, 202, 24, 22),
          QRect(11, 231, 607, 178), QRect(629, 238, 24, 23), QRect(629, 268, 24, 23));

void CompareLayout(const CSuggestionPairLayout& actual, const CSuggestionPairLayout& expected)
{
    // Comparing field by field makes a failure name the rectangle that differs.
    QCOMPARE(actual.m_rcSuggestionsLabel, expected.m_rcSuggestionsLabel);
    QCOMPARE(actual.m_rcSuggestions, expected.m_rcSuggestions);
    QCOMPARE(actual.m_rcAdd, expected.m_rcAdd);
    QCOMPARE(actual.m_rcRemove, expected.m_rcRemove);
    QCOMPARE(actual.m_rcChosenLabel, expected.m_rcChosenLabel);
    QCOMPARE(actual.m_rcChosen, expected.m_rcChosen);
    QCOMPARE(actual.m_rcUp, expected.m_rcUp);
    QCOMPARE(actual.m_rcDown, expected.m_rcDown);
    QCOMPARE(actual.m_rcOwnWords, expected.m_rcOwnWords);
}

// Where the pair put its controls; without labels, as Rects gives it.
CSuggestionPairLayout Placed(const CSuggestionListPair& pair)
{
    // Starts from the label-less form and swaps in the real label geometries when the pair has
    // labels; m_rcOwnWords stays null because the owner has no own-words control.
    CSuggestionPairLayout placed =
        Rects(pair.m_pSuggestions->geometry(), pair.m_pAddButton->geometry(),
              pair.m_pRemoveButton->geometry(), pair.m_pChosen->geometry(),
              pair.m_pUpButton->geometry(), pair.m_pDownButton->geometry());
    if (pair.m_pSuggestionsLabel)
        placed.m_rcSuggestionsLabel = pair.m_pSuggestionsLabel->geometry();
    if (pair.m_pChosenLabel)
        placed.m_rcChosenLabel = pair.m_pChosenLabel->geometry();
    return placed;
}
} // namespace

class TestSuggestionListPair : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void addSelected_data();
    void addSelected();
    void oneItemRule_data();
    void oneItemRule();
    void removeSelected_data();
    void removeSelected();
    void move_data();
    void move();
    void updateChosenButtons_data();
    void updateChosenButtons();
    void chosenKeys_data();
    void chosenKeys();
    void enterKey_data();
    void enterKey();
    void layoutArithmetic_data();
    void layoutArithmetic();
    void layoutPlacesControls_data();
    void layoutPlacesControls();
    void layoutLeavesMinimisedOwnerAlone();

private:
    // Recreated for every test by init, so messages raised in one test never show up in the next.
    std::unique_ptr<CFakeUserInterface> m_pUi;
};

void TestSuggestionListPair::init()
{
    m_pUi.reset(); // the previous fake restores the services before the next installs
    m_pUi = std::make_unique<CFakeUserInterface>();
}

void TestSuggestionListPair::addSelected_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("suggestionsAfter");
    QTest::addColumn<QStringList>("chosenAfter");
    QTest::addColumn<int>("selectedAfter");

    // The suggestions start as A, B, C and the chosen list as Z. The added item goes to the end of
    // the chosen list, and the suggestion now at the same row becomes selected; nothing is
    // selected when the last row was taken.
    QTest::newRow("first") << 0 << QStringList{u"B"_s, u"C"_s} << QStringList{u"Z"_s, u"A"_s} << 0;
    QTest::newRow("middle selects the next")
        << 1 << QStringList{u"A"_s, u"C"_s} << QStringList{u"Z"_s, u"B"_s} << 1;
    QTest::newRow("last leaves none selected")
        << 2 << QStringList{u"A"_s, u"B"_s} << QStringList{u"Z"_s, u"C"_s} << -1;
    // With nothing selected, AddSelected leaves both lists unchanged.
    QTest::newRow("nothing selected")
        << -1 << QStringList{u"A"_s, u"B"_s, u"C"_s} << QStringList{u"Z"_s} << -1;
}

void TestSuggestionListPair::addSelected()
{
    QFETCH(int, selected);
    QFETCH(QStringList, suggestionsAfter);
    QFETCH(QStringList, chosenAfter);
    QFETCH(int, selectedAfter);

    CPairOwner owner;
    owner.Fill({u"A"_s, u"B"_s, u"C"_s}, {u"Z"_s});
    Select(owner.m_pair.m_pSuggestions, selected);
    // The add button starts enabled only when a suggestion is selected; afterwards it must match
    // whether one still is.
    owner.m_pair.m_pAddButton->setEnabled(selected >= 0);
    // Remove and down are enabled and up is not, a mixed state that shows whether AddSelected
    // touched the chosen list's buttons.
    owner.m_pair.m_pRemoveButton->setEnabled(true);
    owner.m_pair.m_pDownButton->setEnabled(true);

    owner.m_pair.AddSelected();

    QCOMPARE(owner.Suggestions(), suggestionsAfter);
    QCOMPARE(owner.Chosen(), chosenAfter);
    QCOMPARE(Selected(owner.m_pair.m_pSuggestions), selectedAfter);
    QCOMPARE(owner.m_pair.m_pAddButton->isEnabled(), selectedAfter >= 0);
    QCOMPARE(owner.ChosenButtons(), Buttons(true, false, true)); // left as they were
    // With no one-item limit, adding raises no message.
    QVERIFY(m_pUi->m_messages.isEmpty());
}

void TestSuggestionListPair::oneItemRule_data()
{
    QTest::addColumn<bool>("oneItemOnly");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<bool>("refused");

    // With m_bOneItemOnly set, an addition is refused only when the chosen list already holds an
    // item.
    QTest::newRow("one item, already chosen") << true << QStringList{u"Z"_s} << true;
    QTest::newRow("one item, none chosen") << true << QStringList() << false;
    QTest::newRow("many items") << false << QStringList{u"Z"_s} << false;
}

void TestSuggestionListPair::oneItemRule()
{
    QFETCH(bool, oneItemOnly);
    QFETCH(QStringList, chosen);
    QFETCH(bool, refused);

    CPairOwner owner;
    owner.m_pair.m_bOneItemOnly = oneItemOnly;
    const QStringList suggestions = {u"A"_s, u"B"_s};
    owner.Fill(suggestions, chosen);
    Select(owner.m_pair.m_pSuggestions, 0);

    owner.m_pair.AddSelected();

    if (refused)
    {
        // A refusal is one information message with IDS_ONLY_ONE_ITEM, and it leaves both lists
        // and the suggestion selection as they were.
        QCOMPARE(m_pUi->MessageIds(), QList<int>{IDS_ONLY_ONE_ITEM});
        QCOMPARE(m_pUi->m_messages.first().icon, EMessageIcon::Information);
        QCOMPARE(owner.Suggestions(), suggestions);
        QCOMPARE(owner.Chosen(), chosen);
        QCOMPARE(Selected(owner.m_pair.m_pSuggestions), 0);
    }
    else
    {
        QVERIFY(m_pUi->m_messages.isEmpty());
        QCOMPARE(owner.Suggestions(), QStringList{u"B"_s});
        // An accepted addition is appended after any item already chosen.
        QCOMPARE(owner.Chosen(), chosen + QStringList{u"A"_s});
    }
}

void TestSuggestionListPair::removeSelected_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("suggestionsAfter");
    QTest::addColumn<QStringList>("chosenAfter");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<QList<bool>>("buttons");

    // The suggestions start as Apple, cherry. In the expected rows, a removed item goes back
    // before the first suggestion that sorts after it when case is ignored. So banana lands
    // between the two, Zed and Date go to the end, aardvark goes first, and apple follows Apple.
    const QStringList three = {u"banana"_s, u"Zed"_s, u"Date"_s};
    // The chosen list's selection moves to the item now at the removed row, or to none when the
    // last row went, and the buttons follow that selection.
    QTest::newRow("first") << three << 0 << QStringList{u"Apple"_s, u"banana"_s, u"cherry"_s}
                           << QStringList{u"Zed"_s, u"Date"_s} << 0 << Buttons(true, false, true);
    QTest::newRow("middle, to the end above")
        << three << 1 << QStringList{u"Apple"_s, u"cherry"_s, u"Zed"_s}
        << QStringList{u"banana"_s, u"Date"_s} << 1 << Buttons(true, true, false);
    QTest::newRow("last leaves none selected")
        << three << 2 << QStringList{u"Apple"_s, u"cherry"_s, u"Date"_s}
        << QStringList{u"banana"_s, u"Zed"_s} << -1 << Buttons(false, false, false);
    // Removing the only item empties the chosen list and turns every button off.
    QTest::newRow("the only one") << QStringList{u"aardvark"_s} << 0
                                  << QStringList{u"aardvark"_s, u"Apple"_s, u"cherry"_s}
                                  << QStringList() << -1 << Buttons(false, false, false);
    QTest::newRow("after an item equal but for case")
        << QStringList{u"apple"_s, u"x"_s} << 0 << QStringList{u"Apple"_s, u"apple"_s, u"cherry"_s}
        << QStringList{u"x"_s} << 0 << Buttons(true, false, false);
}

void TestSuggestionListPair::removeSelected()
{
    QFETCH(QStringList, chosen);
    QFETCH(int, selected);
    QFETCH(QStringList, suggestionsAfter);
    QFETCH(QStringList, chosenAfter);
    QFETCH(int, selectedAfter);
    QFETCH(QList<bool>, buttons);

    CPairOwner owner;
    owner.Fill({u"Apple"_s, u"cherry"_s}, chosen);
    Select(owner.m_pair.m_pSuggestions, 1); // "cherry" stays selected wherever it moves
    Select(owner.m_pair.m_pChosen, selected);

    owner.m_pair.RemoveSelected();

    QCOMPARE(owner.Suggestions(), suggestionsAfter);
    QCOMPARE(owner.Chosen(), chosenAfter);
    QCOMPARE(Selected(owner.m_pair.m_pChosen), selectedAfter);
    QCOMPARE(owner.ChosenButtons(), buttons);
    // Cherry is found by its text rather than its row, because an insertion before it shifts its
    // row.
    const int nCherry = Selected(owner.m_pair.m_pSuggestions);
    QVERIFY(nCherry >= 0);
    QCOMPARE(owner.m_pair.m_pSuggestions->item(nCherry)->text(), u"cherry"_s);
}

void TestSuggestionListPair::move_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("chosenAfter");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<QList<bool>>("buttons");

    // The chosen list starts as A, B, C, D. The moved item stays selected at its new row, and
    // reaching either end turns off up or down.
    QTest::newRow("up to the top") << true << 1 << QStringList{u"B"_s, u"A"_s, u"C"_s, u"D"_s} << 0
                                   << Buttons(true, false, true);
    QTest::newRow("up from the bottom") << true << 3 << QStringList{u"A"_s, u"B"_s, u"D"_s, u"C"_s}
                                        << 2 << Buttons(true, true, true);
    QTest::newRow("down from the top") << false << 0 << QStringList{u"B"_s, u"A"_s, u"C"_s, u"D"_s}
                                       << 1 << Buttons(true, true, true);
    QTest::newRow("down to the bottom") << false << 2 << QStringList{u"A"_s, u"B"_s, u"D"_s, u"C"_s}
                                        << 3 << Buttons(true, true, false);
}

void TestSuggestionListPair::move()
{
    QFETCH(bool, up);
    QFETCH(int, selected);
    QFETCH(QStringList, chosenAfter);
    QFETCH(int, selectedAfter);
    QFETCH(QList<bool>, buttons);

    CPairOwner owner;
    owner.Fill({u"S"_s}, {u"A"_s, u"B"_s, u"C"_s, u"D"_s});
    Select(owner.m_pair.m_pChosen, selected);

    if (up)
        owner.m_pair.MoveUp();
    else
        owner.m_pair.MoveDown();

    QCOMPARE(owner.Chosen(), chosenAfter);
    QCOMPARE(Selected(owner.m_pair.m_pChosen), selectedAfter);
    QCOMPARE(owner.ChosenButtons(), buttons);
    // Moving never touches the suggestions.
    QCOMPARE(owner.Suggestions(), QStringList{u"S"_s});
}

void TestSuggestionListPair::updateChosenButtons_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<bool>>("buttons");

    // The rule is that remove needs a selection, up needs one below the first row, and down needs
    // one above the last. "one, selected" is both first and last, so only remove is on.
    QTest::newRow("empty") << 0 << -1 << Buttons(false, false, false);
    QTest::newRow("one, selected") << 1 << 0 << Buttons(true, false, false);
    QTest::newRow("none selected") << 3 << -1 << Buttons(false, false, false);
    QTest::newRow("first") << 3 << 0 << Buttons(true, false, true);
    QTest::newRow("middle") << 3 << 1 << Buttons(true, true, true);
    QTest::newRow("last") << 3 << 2 << Buttons(true, true, false);
}

void TestSuggestionListPair::updateChosenButtons()
{
    QFETCH(int, count);
    QFETCH(int, selected);
    QFETCH(QList<bool>, buttons);

    CPairOwner owner;
    const QStringList all = {u"A"_s, u"B"_s, u"C"_s};
    // all.first(count) takes the first count items, so a count of 0 leaves the chosen list empty.
    owner.Fill({}, all.first(count));
    // The opposite of what is expected, so that every button has to change.
    owner.m_pair.m_pRemoveButton->setEnabled(!buttons[0]);
    owner.m_pair.m_pUpButton->setEnabled(!buttons[1]);
    owner.m_pair.m_pDownButton->setEnabled(!buttons[2]);
    Select(owner.m_pair.m_pChosen, selected);

    owner.m_pair.UpdateChosenButtons();

    QCOMPARE(owner.ChosenButtons(), buttons);
}

void TestSuggestionListPair::chosenKeys_data()
{
    using EKeyResult = CSuggestionListPair::EKeyResult;
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("chosenAfter");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<QStringList>("suggestionsAfter");
    QTest::addColumn<EKeyResult>("result");

    // Ctrl with Up or Down moves the selected chosen item, and Delete without modifiers sends it
    // back to the suggestions. Changed means something moved; Unchanged means the key is the
    // pair's but nothing could move.
    const int nCtrl = Qt::ControlModifier;
    const QStringList abc = {u"A"_s, u"B"_s, u"C"_s};
    const QStringList s = {u"S"_s};
    QTest::newRow("Ctrl+Up moves up")
        << int(Qt::Key_Up) << nCtrl << 1 << QStringList{u"B"_s, u"A"_s, u"C"_s} << 0 << s
        << EKeyResult::Changed;
    QTest::newRow("Ctrl+Up on the first")
        << int(Qt::Key_Up) << nCtrl << 0 << abc << 0 << s << EKeyResult::Unchanged;
    QTest::newRow("Ctrl+Down moves down")
        << int(Qt::Key_Down) << nCtrl << 1 << QStringList{u"A"_s, u"C"_s, u"B"_s} << 2 << s
        << EKeyResult::Changed;
    QTest::newRow("Ctrl+Down on the last")
        << int(Qt::Key_Down) << nCtrl << 2 << abc << 2 << s << EKeyResult::Unchanged;
    QTest::newRow("Ctrl+Down with nothing selected")
        << int(Qt::Key_Down) << nCtrl << -1 << abc << -1 << s << EKeyResult::Unchanged;
    // KeypadModifier alongside Ctrl still counts as Ctrl+Down.
    QTest::newRow("Ctrl+Down on the keypad")
        << int(Qt::Key_Down) << int(Qt::ControlModifier | Qt::KeypadModifier) << 0
        << QStringList{u"B"_s, u"A"_s, u"C"_s} << 1 << s << EKeyResult::Changed;
    // B goes back before S in the suggestions, and C, now at row 1, becomes selected.
    QTest::newRow("Delete removes")
        << int(Qt::Key_Delete) << int(Qt::NoModifier) << 1 << QStringList{u"A"_s, u"C"_s} << 1
        << QStringList{u"B"_s, u"S"_s} << EKeyResult::Changed;
    QTest::newRow("Delete with nothing selected") << int(Qt::Key_Delete) << int(Qt::NoModifier)
                                                  << -1 << abc << -1 << s << EKeyResult::Unchanged;
    // Keys without the pair's modifier combination are NotHandled and change nothing, which leaves
    // them to the list's own handling.
    QTest::newRow("Up alone is the list's")
        << int(Qt::Key_Up) << int(Qt::NoModifier) << 1 << abc << 1 << s << EKeyResult::NotHandled;
    QTest::newRow("Shift+Delete is the list's") << int(Qt::Key_Delete) << int(Qt::ShiftModifier)
                                                << 1 << abc << 1 << s << EKeyResult::NotHandled;
}

void TestSuggestionListPair::chosenKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, selected);
    QFETCH(QStringList, chosenAfter);
    QFETCH(int, selectedAfter);
    QFETCH(QStringList, suggestionsAfter);
    QFETCH(CSuggestionListPair::EKeyResult, result);

    CPairOwner owner;
    owner.Fill({u"S"_s}, {u"A"_s, u"B"_s, u"C"_s});
    Select(owner.m_pair.m_pChosen, selected);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(owner.m_pair.HandleChosenKey(event), result);

    QCOMPARE(owner.Chosen(), chosenAfter);
    QCOMPARE(Selected(owner.m_pair.m_pChosen), selectedAfter);
    QCOMPARE(owner.Suggestions(), suggestionsAfter);
    if (result == CSuggestionListPair::EKeyResult::Changed)
    {
        // The buttons follow the new selection, as after a click.
        const int nCount = int(chosenAfter.size());
        QCOMPARE(owner.ChosenButtons(), Buttons(selectedAfter >= 0, selectedAfter > 0,
                                                selectedAfter >= 0 && selectedAfter < nCount - 1));
    }
}

void TestSuggestionListPair::enterKey_data()
{
    using EKeyResult = CSuggestionListPair::EKeyResult;
    QTest::addColumn<QString>("list"); // "suggestions", "chosen", or "title"
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("oneItemOnly");
    QTest::addColumn<QStringList>("suggestionsAfter");
    QTest::addColumn<QStringList>("chosenAfter");
    QTest::addColumn<EKeyResult>("result");

    // The suggestions start as A, B and the chosen list as Z; Return and the keypad's Enter both
    // count as Enter.
    const int nEnter = Qt::Key_Return;
    const int nNone = Qt::NoModifier;
    const QStringList ab = {u"A"_s, u"B"_s};
    const QStringList z = {u"Z"_s};
    QTest::newRow("in the suggestions, adds")
        << u"suggestions"_s << nEnter << nNone << 1 << false << QStringList{u"A"_s}
        << QStringList{u"Z"_s, u"B"_s} << EKeyResult::Changed;
    QTest::newRow("in the chosen list, removes")
        << u"chosen"_s << nEnter << nNone << 0 << false << QStringList{u"A"_s, u"B"_s, u"Z"_s}
        << QStringList() << EKeyResult::Changed;
    QTest::newRow("the keypad's Enter")
        << u"suggestions"_s << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0 << false
        << QStringList{u"B"_s} << QStringList{u"Z"_s, u"A"_s} << EKeyResult::Changed;
    QTest::newRow("no suggestion selected")
        << u"suggestions"_s << nEnter << nNone << -1 << false << ab << z << EKeyResult::Unchanged;
    QTest::newRow("no chosen item selected")
        << u"chosen"_s << nEnter << nNone << -1 << false << ab << z << EKeyResult::Unchanged;
    // Refused by the one-item rule, the key still reports Unchanged, and the information message
    // is raised.
    QTest::newRow("a one-item list refuses a second")
        << u"suggestions"_s << nEnter << nNone << 0 << true << ab << z << EKeyResult::Unchanged;
    QTest::newRow("another key") << u"suggestions"_s << int(Qt::Key_Space) << nNone << 0 << false
                                 << ab << z << EKeyResult::NotHandled;
    // Enter arriving at any control other than the two lists is NotHandled.
    QTest::newRow("another control")
        << u"title"_s << nEnter << nNone << 0 << false << ab << z << EKeyResult::NotHandled;
}

// Enter moves the selected item to the other list, as the add and remove
// buttons do, and is the pair's key in either list even when nothing moves.
void TestSuggestionListPair::enterKey()
{
    QFETCH(QString, list);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, selected);
    QFETCH(bool, oneItemOnly);
    QFETCH(QStringList, suggestionsAfter);
    QFETCH(QStringList, chosenAfter);
    QFETCH(CSuggestionListPair::EKeyResult, result);

    CPairOwner owner;
    owner.m_pair.m_bOneItemOnly = oneItemOnly;
    owner.Fill({u"A"_s, u"B"_s}, {u"Z"_s});
    // The watched object is the control the key arrived at. For "title" a suggestion is still
    // selected, so only the source control decides the NotHandled result.
    const QObject* pWatched = list == u"title"_s ? static_cast<QObject*>(owner.m_pair.m_pTitleCombo)
                              : list == u"chosen"_s ? owner.m_pair.m_pChosen
                                                    : owner.m_pair.m_pSuggestions;
    Select(list == u"chosen"_s ? owner.m_pair.m_pChosen : owner.m_pair.m_pSuggestions, selected);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(owner.m_pair.HandleEnterKey(pWatched, event), result);

    QCOMPARE(owner.Suggestions(), suggestionsAfter);
    QCOMPARE(owner.Chosen(), chosenAfter);
    // Only the one-item row raises a message; every other row must leave the message list empty.
    QCOMPARE(m_pUi->MessageIds(), oneItemOnly ? QList<int>{IDS_ONLY_ONE_ITEM} : QList<int>());
}

void TestSuggestionListPair::layoutArithmetic_data()
{
    QTest::addColumn<int>("cx");
    QTest::addColumn<int>("cy");
    QTest::addColumn<CSuggestionPairLayout::CSizes>("sizes");
    QTest::addColumn<CSuggestionPairLayout>("expected");

    // The lists start 11 from the left, and the labels sit 7 below the combo's bottom at 32, that
    // is at y 39. The free height is 420 - 39 - 11 - 7 - 22 - 7 = 334. Less 16 + 2 for each label
    // that leaves 298, so each list gets 149. The chosen list is 607 wide, so the 24-wide up
    // button, 11 to its right, ends 7 from the right edge.
    QTest::newRow("660 x 420 with title and labels")
        << 660 << 420 << ExampleSizes(21, kLabelHeight) << kExample;
    // An own-words box 50 high takes its height and a gap from the bottom of
    // the chosen list and spans the suggestion list's width.
    CSuggestionPairLayout::CSizes withOwnWords = ExampleSizes(21, kLabelHeight);
    // The own-words box takes its 50 plus a 7-pixel gap from the chosen list: 149 - 57 = 92. The
    // list then ends at 352, and the box runs from 359 to 409.
    withOwnWords.nOwnWordsHeight = 50;
    CSuggestionPairLayout ownWordsLayout = kExample;
    ownWordsLayout.m_rcChosen.setHeight(92);
    ownWordsLayout.m_rcOwnWords = QRect(11, 359, 638, 50);
    QTest::newRow("660 x 420 with an own-words box")
        << 660 << 420 << withOwnWords << ownWordsLayout;
    // Without labels, the 334 free pixels split into 167 and 167, and the up button still starts 7
    // below the chosen list's top.
    QTest::newRow("660 x 420 with title, no labels")
        << 660 << 420 << ExampleSizes(21, 0) << kExampleWithoutLabels;
    // Without a title the lists start at 11 + 7 = 18, leaving 355 free pixels; the odd pixel goes
    // to the chosen list, 177 above and 178 below.
    QTest::newRow("660 x 420 without title or labels")
        << 660 << 420 << ExampleSizes(0, 0) << kExampleWithoutTitle;
    // Odd free height, and every button with a size of its own.
    const CSuggestionPairLayout::CSizes own = {
        21, 0, QSize(30, 25), QSize(26, 25), QSize(28, 20), QSize(22, 21), 0};
    // The free height is 300 - 39 - 11 - 7 - 25 - 7 = 211, split into 105 and 106. The up button
    // ends 7 from the owner's right, at 494 - 28 = 466, and the down button shares its left edge.
    // Remove ends 7 before the chosen list's right edge at 455.
    QTest::newRow("501 x 300, buttons of their own sizes")
        << 501 << 300 << own
        << Rects(QRect(11, 39, 479, 105), QRect(18, 151, 30, 25), QRect(422, 151, 26, 25),
                 QRect(11, 183, 444, 106), QRect(466, 190, 28, 20), QRect(466, 217, 22, 21));
    // The same with labels 13 high: each list gives up its label's height and
    // the gap below it, the button row stays where it was.
    CSuggestionPairLayout::CSizes ownWithLabels = own;
    // Here 211 - 2 × 15 = 181 splits into 90 and 91, and each list starts 13 + 2 below its label's
    // top.
    ownWithLabels.nLabelHeight = 13;
    QTest::newRow("501 x 300, buttons of their own sizes, labels")
        << 501 << 300 << ownWithLabels
        << CSuggestionPairLayout{
               QRect(11, 39, 479, 13),  QRect(11, 54, 479, 90),  QRect(18, 151, 30, 25),
               QRect(422, 151, 26, 25), QRect(11, 183, 444, 13), QRect(11, 198, 444, 91),
               QRect(466, 205, 28, 20), QRect(466, 232, 22, 21), QRect()};
    // (51 - 22 - 21 - 43) / 2 is -17, not -18: the division truncates toward zero.
    QTest::newRow("too small for the pair")
        << 200 << 51 << ExampleSizes(21, 0)
        << Rects(QRect(11, 39, 178, -17), QRect(18, 29, 24, 22), QRect(127, 29, 24, 22),
                 QRect(11, 58, 147, -18), QRect(169, 65, 24, 23), QRect(169, 95, 24, 23));
}

void TestSuggestionListPair::layoutArithmetic()
{
    QFETCH(int, cx);
    QFETCH(int, cy);
    QFETCH(CSuggestionPairLayout::CSizes, sizes);
    QFETCH(CSuggestionPairLayout, expected);

    // Compute depends only on its arguments, so no widgets are needed.
    CompareLayout(CSuggestionPairLayout::Compute(cx, cy, sizes), expected);
}

void TestSuggestionListPair::layoutPlacesControls_data()
{
    QTest::addColumn<bool>("showTitle");
    QTest::addColumn<bool>("titleRowAndLabels");
    QTest::addColumn<CSuggestionPairLayout>("expected");

    // CPairOwner's control sizes equal ExampleSizes(21, kLabelHeight), so with the title shown,
    // 660 x 420 gives kExample.
    QTest::newRow("title shown") << true << true << kExample;
    // A page whose title row is hidden shows its lists where the other pages
    // do, so that switching between them does not shift the lists.
    QTest::newRow("title hidden, lists stay in place") << false << true << kExample;
    // Without a title row or labels, the lists start at y 18, as in kExampleWithoutTitle.
    QTest::newRow("no title row, no labels") << false << false << kExampleWithoutTitle;
}

void TestSuggestionListPair::layoutPlacesControls()
{
    QFETCH(bool, showTitle);
    QFETCH(bool, titleRowAndLabels);
    QFETCH(CSuggestionPairLayout, expected);

    CPairOwner owner;
    // These are captured before WithoutTitleAndLabels clears the pair's pointers, so the title row
    // can still be checked afterwards and shown to be untouched.
    const QRect rcLabel = owner.m_pair.m_pTitleLabel->geometry();
    const QRect rcCombo = owner.m_pair.m_pTitleCombo->geometry();
    QLabel* pTitleLabel = static_cast<QLabel*>(owner.m_pair.m_pTitleLabel);
    QComboBox* pTitleCombo = owner.m_pair.m_pTitleCombo;
    if (!titleRowAndLabels)
        owner.WithoutTitleAndLabels();
    owner.m_pair.m_bShowTitle = showTitle;
    // The owner gets the same size that is passed to Layout.
    owner.m_owner.resize(660, 420);

    owner.m_pair.Layout(660, 420);

    CompareLayout(Placed(owner.m_pair), expected);
    QCOMPARE(pTitleLabel->geometry(), rcLabel);
    QCOMPARE(pTitleCombo->geometry(), rcCombo);
}

void TestSuggestionListPair::layoutLeavesMinimisedOwnerAlone()
{
    CPairOwner owner;
    owner.m_pair.Layout(660, 420);
    // The full-size placement is the reference that a minimised owner must keep.
    const CSuggestionPairLayout before = Placed(owner.m_pair);
    owner.m_owner.setWindowState(Qt::WindowMinimized);

    // A 0 x 0 request while the owner is minimised must leave every control where it was.
    owner.m_pair.Layout(0, 0);

    CompareLayout(Placed(owner.m_pair), before);
}

QTEST_MAIN(TestSuggestionListPair)
#include "tst_suggestionlistpair.moc"
