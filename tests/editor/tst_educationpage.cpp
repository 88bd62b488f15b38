/*
 * Drives an education page through its slots, list and buttons, checking the entries it holds, the
 * lines it shows, which buttons it enables and when it marks the document modified. Each test gets
 * a fresh fixture, a fixed clock and a document with three stored entries from init, and cleanup
 * undoes them. No dialog runs interactively: the page is handed a runner function that opens the
 * add or edit dialog and records what it first showed into m_seen. The runner then either fills in
 * an entry and presses OK, or cancels. The line formatter and the layout arithmetic are static
 * helpers, checked directly from data tables.
 */
#include "EducationFixture.h"
#include "FileSizeLimit.h"
#include "LineEditStart.h"
#include "RequireChild.h"
#include "document/VitaforgeDoc.h"
#include "editor/AddEditEducationDlg.h"
#include "editor/EducationPage.h"
#include "editor/ItemPageLayout.h"
#include "platform/Clock.h"
#include "product/Strings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Builds an entry positionally with a fixed school and zip, so rows differ only in year, degree
// and place. The braced order must follow the item's field order, which the formatted lines below
// confirm: year, degree, school, city, state, zip, country.
CEducationItem Entry(qint32 nYear, const QString& strDegree, const QString& strCity,
                     const QString& strState, const QString& strCountry)
{
    return {nYear,      strDegree, u"Wright State University"_s, strCity, strState,
            u"45435"_s, strCountry};
}

// What a dialog run showed when it opened.
struct CDialogSeen
{
    // Cancel fills only the caption and leaves the other fields as empty strings, so checks on
    // them mean something only after an Answer run.
    QString strCaption;
    QString strOk;
    QString strYear;
    QString strDegree;
    QString strCity;
    QString strState;
};
} // namespace

// Registering both types lets QTest::addColumn and QFETCH carry them through the data tables
// below.
Q_DECLARE_METATYPE(CEducationItem)
Q_DECLARE_METATYPE(CItemPageLayout)

class TestEducationPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadsAtFirstActivation();
    void formatsEntries_data();
    void formatsEntries();
    void addsEntry();
    void cancelledAddChangesNothing();
    void editsEntryInPlace();
    void deletes_data();
    void deletes();
    void moves_data();
    void moves();
    void buttonsFollowSelection_data();
    void buttonsFollowSelection();
    void enterEditsSelectedEntry();
    void titleChoiceMarksModified();
    void longTitleShowsItsStart();
    void failedLearningKeepsEntry();
    void layoutArithmetic_data();
    void layoutArithmetic();
    void resizeStretchesList();

private:
    // Returns a page that has already loaded the document, with Cancel installed so any dialog a
    // test does not script is recorded and cancelled.
    std::unique_ptr<CEducationPage> MakeLoadedPage();
    // A dialog run that records what it showed, fills in the entry and
    // presses OK.
    CEducationPage::DialogRunner Answer(const CEducationItem& entry);
    // A dialog run that opens the dialog, records only its caption and reports a cancel.
    CEducationPage::DialogRunner Cancel();
    template <typename T> T* Find(const QObject& parent, const QString& strName)
    {
        return RequireChild<T>(&parent, strName);
    }
    QStringList Lines(const CEducationPage& page)
    {
        // Reads every row's text from the page's list in display order, for comparison with
        // FormatEducationItem output.
        return IVitaforgeViewPage::ReadListBox(Find<QListWidget>(page, u"entryList"_s));
    }
    QList<CEducationItem> Items(const CEducationPage& page)
    {
        QString strTitle;
        QList<CEducationItem> items;
        // ReadSection returns false until the page has loaded at its first activation; qFatal
        // stops the run here so a later comparison cannot pass against an empty list.
        if (!page.ReadSection(strTitle, items))
            qFatal("the page is not loaded");
        return items;
    }
    QList<bool> ButtonStates(const CEducationPage& page);

    std::unique_ptr<CEducationFixture> m_fixture;
    std::unique_ptr<CVitaforgeDoc> m_doc;
    // Both runners append to this, so its size counts how many dialogs opened and each element
    // shows what that dialog displayed before being filled in.
    QList<CDialogSeen> m_seen;
    // Three entries, the middle one with no state ("--"). init loads them into the document, and
    // they are the expected contents whenever an operation was cancelled or undone.
    const QList<CEducationItem> m_stored = {
        Entry(1998, u"Associate of Arts"_s, u"Dayton"_s, u"OH"_s, u"United States"_s),
        Entry(2002, u"Bachelor of Science in Nursing"_s, u"Toronto"_s, u"--"_s, u"Canada"_s),
        Entry(2006, u"Master of Public Health"_s, u"Columbus"_s, u"OH"_s, u"United States"_s),
    };
};

void TestEducationPage::init()
{
    // Each test starts with a new fixture and document. The stored title "Academic" lets
    // activation's title choice be checked. m_seen is cleared because the runners keep appending
    // to it.
    m_fixture = std::make_unique<CEducationFixture>();
    // Fixes the clock so any date-dependent result of the page or dialog repeats in every run.
    SetFixedDateTime(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
    m_doc = std::make_unique<CVitaforgeDoc>();
    m_doc->m_education = {u"Academic"_s, m_stored};
    m_seen.clear();
}

void TestEducationPage::cleanup()
{
    // Clears the fixed time set in init with an invalid QDateTime, then destroys the document and
    // fixture in reverse order of creation.
    SetFixedDateTime(QDateTime());
    m_doc.reset();
    m_fixture.reset();
}

std::unique_ptr<CEducationPage> TestEducationPage::MakeLoadedPage()
{
    auto page = std::make_unique<CEducationPage>();
    // The document must be attached before OnSetActive, which loads the page from it.
    page->m_pDoc = m_doc.get();
    page->SetDialogRunner(Cancel());
    page->OnSetActive();
    return page;
}

CEducationPage::DialogRunner TestEducationPage::Answer(const CEducationItem& entry)
{
    // The entry is captured by value because the page calls the runner after Answer has returned.
    return [this, entry](CAddEditEducationDlg& dlg)
    {
        dlg.OnInitDialog();
        auto* pYear = Find<QComboBox>(dlg, u"yearCombo"_s);
        auto* pDegree = Find<QComboBox>(dlg, u"degreeCombo"_s);
        auto* pCity = Find<QLineEdit>(dlg, u"cityEdit"_s);
        auto* pState = Find<QComboBox>(dlg, u"stateCombo"_s);
        auto* pCountry = Find<QComboBox>(dlg, u"countryCombo"_s);
        // The dialog's initial values are recorded before anything is filled in; this is how the
        // tests see what an add or edit prefilled.
        m_seen.append({dlg.windowTitle(), Find<QPushButton>(dlg, u"okButton"_s)->text(),
                       pYear->currentText(), pDegree->currentText(), pCity->text(),
                       pState->currentText()});
        // Choices are made by text. findText returns -1 for a value the combo does not list, and
        // setCurrentIndex(-1) leaves nothing selected, so an entry's year, state and country must
        // be among the dialog's items.
        pYear->setCurrentIndex(pYear->findText(QString::number(entry.Year)));
        // Degree and school are editable combos, so their text is typed rather than chosen; this
        // lets a degree the library does not yet know reach OK.
        pDegree->setEditText(entry.Degree);
        Find<QComboBox>(dlg, u"schoolCombo"_s)->setEditText(entry.School);
        pCity->setText(entry.City);
        pState->setCurrentIndex(pState->findText(entry.State));
        Find<QLineEdit>(dlg, u"zipEdit"_s)->setText(entry.Zip);
        pCountry->setCurrentIndex(pCountry->findText(entry.Country));
        // OnOK decides whether the dialog accepts. The runner reports the dialog's result instead
        // of assuming success, so a refused OK reads as a cancel.
        dlg.OnOK();
        return dlg.result() == QDialog::Accepted;
    };
}

CEducationPage::DialogRunner TestEducationPage::Cancel()
{
    return [this](CAddEditEducationDlg& dlg)
    {
        dlg.OnInitDialog();
        // No value is filled in and OK is never pressed; returning false is what the page receives
        // as a cancelled run.
        m_seen.append({dlg.windowTitle(), {}, {}, {}, {}, {}});
        return false;
    };
}

// Edit, delete, up, down.
QList<bool> TestEducationPage::ButtonStates(const CEducationPage& page)
{
    return {Find<QPushButton>(page, u"editItemButton"_s)->isEnabled(),
            Find<QPushButton>(page, u"deleteItemButton"_s)->isEnabled(),
            Find<QToolButton>(page, u"upButton"_s)->isEnabled(),
            Find<QToolButton>(page, u"downButton"_s)->isEnabled()};
}

void TestEducationPage::loadsAtFirstActivation()
{
    CEducationPage page;
    page.m_pDoc = m_doc.get();
    // The sentinel title shows that an unloaded ReadSection leaves its out parameters alone.
    QString strTitle = u"untouched"_s;
    QList<CEducationItem> items;
    QVERIFY(!page.ReadSection(strTitle, items));
    QCOMPARE(strTitle, u"untouched"_s);

    // The first activation loads the title and entries from the document. It must not mark the
    // document modified, and with no row selected only Add is enabled.
    QVERIFY(page.OnSetActive());
    QVERIFY(page.ReadSection(strTitle, items));
    QCOMPARE(strTitle, u"Academic Background"_s); // the first title the stored one begins
    QCOMPARE(items, m_stored);
    QCOMPARE(Lines(page).size(), 3);
    QCOMPARE(Lines(page).first(), u"1998 Associate of Arts, Wright State University, Dayton, OH "
                                  u"45435, United States"_s);
    QCOMPARE(ButtonStates(page), (QList<bool>{false, false, false, false}));
    QVERIFY(Find<QPushButton>(page, u"addItemButton"_s)->isEnabled());
    QVERIFY(!m_doc->IsModified());

    // Later activations keep what the page holds.
    m_doc->m_education.Items.clear();
    page.OnSetActive();
    QCOMPARE(Lines(page).size(), 3);
}

void TestEducationPage::formatsEntries_data()
{
    QTest::addColumn<CEducationItem>("item");
    QTest::addColumn<QString>("strLine");

    // Each row pairs an entry with the exact line the page shows for it; the zip follows the state
    // after one blank.
    QTest::newRow("with a state")
        << Entry(2004, u"BSN"_s, u"Dayton"_s, u"OH"_s, u"United States"_s)
        << u"2004 BSN, Wright State University, Dayton, OH 45435, United States"_s;
    // A state of "--" means none: the state and its blank are both dropped, giving "Toronto,
    // 45435".
    QTest::newRow("no state: no blank before the zip")
        << Entry(2004, u"BSN"_s, u"Toronto"_s, u"--"_s, u"Canada"_s)
        << u"2004 BSN, Wright State University, Toronto, 45435, Canada"_s;
    // An empty state is not treated like "--": its blank is still written, leaving two spaces
    // after the comma.
    QTest::newRow("an empty state keeps its blank")
        << Entry(2004, u"BSN"_s, u"Toronto"_s, QString(), u"Canada"_s)
        << u"2004 BSN, Wright State University, Toronto,  45435, Canada"_s;
    // The line must show percent signs in a degree exactly as typed, whatever placeholders they
    // resemble.
    QTest::newRow("percent signs stay text")
        << Entry(1999, u"100% %1 %s"_s, u"Oslo"_s, u"--"_s, u"Norway"_s)
        << u"1999 100% %1 %s, Wright State University, Oslo, 45435, Norway"_s;
}

void TestEducationPage::formatsEntries()
{
    QFETCH(CEducationItem, item);
    QFETCH(QString, strLine);
    QCOMPARE(CEducationPage::FormatEducationItem(item), strLine);
}

void TestEducationPage::addsEntry()
{
    const auto page = MakeLoadedPage();
    const CEducationItem added =
        Entry(2010, u"Doctor of Nursing Practice"_s, u"Kent"_s, u"OH"_s, u"United States"_s);
    page->SetDialogRunner(Answer(added));
    Find<QPushButton>(*page, u"addItemButton"_s)->click();

    // One dialog ran, opened for adding. Its caption and OK text differ from an edit's, and its
    // year starts at "--" instead of an entry's year.
    QCOMPARE(m_seen.size(), 1);
    QCOMPARE(m_seen[0].strCaption, u"Add Item"_s);
    QCOMPARE(m_seen[0].strOk, u"Add"_s);
    QCOMPARE(m_seen[0].strYear, u"--"_s);
    // The new entry is appended after the stored ones, and no row is selected afterwards.
    QCOMPARE(Items(*page), m_stored + QList<CEducationItem>{added});
    QCOMPARE(Lines(*page).last(), CEducationPage::FormatEducationItem(added));
    QVERIFY(m_doc->IsModified());
    QVERIFY(Find<QListWidget>(*page, u"entryList"_s)->selectedItems().isEmpty());
    // The library learned the new degree and nothing was said.
    QVERIFY(m_fixture->Degrees().contains(u"Doctor of Nursing Practice"_s));
    QVERIFY(m_fixture->m_ui.m_messages.isEmpty());
    QVERIFY(m_doc->m_education.Items == m_stored); // the document's copy waits to be collected
}

void TestEducationPage::cancelledAddChangesNothing()
{
    const auto page = MakeLoadedPage();
    // The library file's bytes are taken before the click, so the test can show the cancel left
    // the file untouched.
    const QByteArray library = ReadFileBytes(m_fixture->m_strLibrary);
    Find<QPushButton>(*page, u"addItemButton"_s)->click();
    QCOMPARE(m_seen.size(), 1);
    QCOMPARE(Items(*page), m_stored);
    QCOMPARE(Lines(*page).size(), 3);
    QVERIFY(!m_doc->IsModified());
    QCOMPARE(ReadFileBytes(m_fixture->m_strLibrary), library);
}

void TestEducationPage::editsEntryInPlace()
{
    const auto page = MakeLoadedPage();
    auto* pList = Find<QListWidget>(*page, u"entryList"_s);
    // Row 1 is the entry with no state, so the dialog's prefilled state should show "--".
    pList->setCurrentRow(1);
    CEducationItem edited = m_stored[1];
    edited.City = u"Ottawa"_s;
    edited.Year = 2003;
    page->SetDialogRunner(Answer(edited));
    Find<QPushButton>(*page, u"editItemButton"_s)->click();

    QCOMPARE(m_seen.size(), 1);
    QCOMPARE(m_seen[0].strCaption, u"Edit Item"_s);
    QCOMPARE(m_seen[0].strOk, u"Save"_s);
    // The dialog opens prefilled with the selected entry's values, recorded before Answer
    // overwrote them.
    QCOMPARE(m_seen[0].strYear, u"2002"_s);
    QCOMPARE(m_seen[0].strDegree, u"Bachelor of Science in Nursing"_s);
    QCOMPARE(m_seen[0].strCity, u"Toronto"_s);
    QCOMPARE(m_seen[0].strState, u"--"_s);
    // The edit replaces the entry at its own index; its neighbours keep their places, and the
    // edited row stays current and selected.
    QCOMPARE(Items(*page), (QList<CEducationItem>{m_stored[0], edited, m_stored[2]}));
    QCOMPARE(Lines(*page)[1], CEducationPage::FormatEducationItem(edited));
    QCOMPARE(pList->currentRow(), 1);
    QVERIFY(pList->item(1)->isSelected());
    QVERIFY(m_doc->IsModified());
}

void TestEducationPage::deletes_data()
{
    // nSelected is the row selected after the delete, or -1 for none; buttons are edit, delete,
    // up, down.
    QTest::addColumn<int>("nRow");
    QTest::addColumn<int>("nSelected");
    QTest::addColumn<QList<bool>>("buttons");

    // Deleting row 0 moves the former row 1 to the top, where it is selected with up off and down
    // on. Deleting row 1 selects the former last entry, now last of two, so down is off.
    QTest::newRow("first: the next one is selected")
        << 0 << 0 << QList<bool>{true, true, false, true};
    QTest::newRow("middle") << 1 << 1 << QList<bool>{true, true, true, false};
    // Deleting the last row leaves no following entry, so nothing is selected and every item
    // button is disabled.
    QTest::newRow("last: nothing selected") << 2 << -1 << QList<bool>{false, false, false, false};
}

void TestEducationPage::deletes()
{
    QFETCH(int, nRow);
    QFETCH(int, nSelected);
    QFETCH(QList<bool>, buttons);

    const auto page = MakeLoadedPage();
    auto* pList = Find<QListWidget>(*page, u"entryList"_s);
    pList->setCurrentRow(nRow);
    Find<QPushButton>(*page, u"deleteItemButton"_s)->click();

    QList<CEducationItem> expected = m_stored;
    expected.removeAt(nRow);
    QCOMPARE(Items(*page), expected);
    QCOMPARE(Lines(*page).size(), 2);
    // A current row can survive a cleared selection, so an empty selection is mapped to -1 before
    // comparing.
    QCOMPARE(pList->selectedItems().isEmpty() ? -1 : pList->currentRow(), nSelected);
    QCOMPARE(ButtonStates(*page), buttons);
    QVERIFY(m_doc->IsModified());
    QVERIFY(m_seen.isEmpty()); // no confirmation
}

void TestEducationPage::moves_data()
{
    QTest::addColumn<int>("nRow");
    QTest::addColumn<QString>("strButton");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QList<bool>>("buttons");

    // order gives, for each position after the move, the m_stored index of the entry now there.
    // Row 0 moved down gives {1, 0, 2}; the moved entry is now in the middle, so both arrows are
    // enabled.
    QTest::newRow("first down") << 0 << u"downButton"_s << QList<int>{1, 0, 2}
                                << QList<bool>{true, true, true, true};
    QTest::newRow("last up") << 2 << u"upButton"_s << QList<int>{0, 2, 1}
                             << QList<bool>{true, true, true, true};
    // The moved entry stays selected, so moving it to the top disables up and moving it to the end
    // disables down.
    QTest::newRow("second up to the top")
        << 1 << u"upButton"_s << QList<int>{1, 0, 2} << QList<bool>{true, true, false, true};
    QTest::newRow("second down to the end")
        << 1 << u"downButton"_s << QList<int>{0, 2, 1} << QList<bool>{true, true, true, false};
}

void TestEducationPage::moves()
{
    QFETCH(int, nRow);
    QFETCH(QString, strButton);
    QFETCH(QList<int>, order);
    QFETCH(QList<bool>, buttons);

    const auto page = MakeLoadedPage();
    auto* pList = Find<QListWidget>(*page, u"entryList"_s);
    pList->setCurrentRow(nRow);
    Find<QToolButton>(*page, strButton)->click();

    QList<CEducationItem> expected;
    QStringList lines;
    // The expected items and lines are built from the same order, so the page's data and its list
    // are checked against one permutation.
    for (int nIndex : order)
    {
        expected.append(m_stored[nIndex]);
        lines.append(CEducationPage::FormatEducationItem(m_stored[nIndex]));
    }
    QCOMPARE(Items(*page), expected);
    QCOMPARE(Lines(*page), lines);
    // The moved line stays selected.
    QCOMPARE(pList->currentItem()->text(), CEducationPage::FormatEducationItem(m_stored[nRow]));
    QVERIFY(pList->currentItem()->isSelected());
    QCOMPARE(ButtonStates(*page), buttons);
    QVERIFY(m_doc->IsModified());
}

void TestEducationPage::buttonsFollowSelection_data()
{
    QTest::addColumn<int>("nEntries");
    QTest::addColumn<int>("nRow");
    QTest::addColumn<QList<bool>>("buttons");

    QTest::newRow("one entry selected") << 1 << 0 << QList<bool>{true, true, false, false};
    QTest::newRow("first of three") << 3 << 0 << QList<bool>{true, true, false, true};
    QTest::newRow("middle of three") << 3 << 1 << QList<bool>{true, true, true, true};
    QTest::newRow("last of three") << 3 << 2 << QList<bool>{true, true, true, false};
    QTest::newRow("none selected") << 3 << -1 << QList<bool>{false, false, false, false};
}

void TestEducationPage::buttonsFollowSelection()
{
    QFETCH(int, nEntries);
    QFETCH(int, nRow);
    QFETCH(QList<bool>, buttons);

    // Items are trimmed before the page is made, because the page reads the document only at its
    // first activation.
    m_doc->m_education.Items = m_stored.first(nEntries);
    const auto page = MakeLoadedPage();
    auto* pList = Find<QListWidget>(*page, u"entryList"_s);
    // Selecting row 0 first means the "none selected" row tests a cleared selection, not one that
    // was never made.
    pList->setCurrentRow(0);
    if (nRow < 0)
        pList->clearSelection();
    else
        pList->setCurrentRow(nRow);
    QCOMPARE(ButtonStates(*page), buttons);
    // Selection changes alone never mark the document modified.
    QVERIFY(!m_doc->IsModified());
}

void TestEducationPage::enterEditsSelectedEntry()
{
    const auto page = MakeLoadedPage();
    auto* pList = Find<QListWidget>(*page, u"entryList"_s);
    QTest::keyClick(pList, Qt::Key_Return);
    QVERIFY(m_seen.isEmpty()); // nothing selected: nothing happens

    pList->setCurrentRow(2);
    // The keypad Enter key also opens the edit dialog for the selected row; the default Cancel
    // runner then cancels it.
    QTest::keyClick(pList, Qt::Key_Enter);
    QCOMPARE(m_seen.size(), 1);
    QCOMPARE(m_seen[0].strCaption, u"Edit Item"_s);
    QCOMPARE(Items(*page), m_stored); // the run was cancelled
    QVERIFY(!m_doc->IsModified());
}

void TestEducationPage::titleChoiceMarksModified()
{
    const auto page = MakeLoadedPage();
    auto* pTitle = Find<QComboBox>(*page, u"titleCombo"_s);
    QCOMPARE(pTitle->count(), 2);
    QVERIFY(!m_doc->IsModified());
    pTitle->setCurrentIndex(0); // the user's choice of "Education" from the list
    QVERIFY(!m_doc->IsModified());
    // Only the activated signal, which a choice from the list sends, marks the document;
    // setCurrentIndex does not emit it.
    emit pTitle->activated(0);
    QVERIFY(m_doc->IsModified());

    // The flag is cleared so the typing below is shown to mark the document by itself.
    m_doc->SetModifiedFlag(false);
    // The typed text is appended to the current title, giving "Education and Training".
    QTest::keyClicks(pTitle->lineEdit(), u" and Training"_s);
    QVERIFY(m_doc->IsModified());
    QString strTitle;
    QList<CEducationItem> items;
    QVERIFY(page->ReadSection(strTitle, items));
    QCOMPARE(strTitle, u"Education and Training"_s);

    // A title blanked by a stray Space goes back to the default title.
    pTitle->lineEdit()->setText(u" "_s);
    // The blank title takes effect when editing finishes. It is replaced by the combo's first
    // listed title instead of being kept as whitespace.
    emit pTitle->lineEdit()->editingFinished();
    QVERIFY(page->ReadSection(strTitle, items));
    QCOMPARE(strTitle, pTitle->itemText(0));
    QVERIFY(!strTitle.trimmed().isEmpty());
}

// A library that cannot be saved is reported; the entry is the résumé's
// either way.
// A long title of the user's own shows its start when the page loads it
// and when an undo puts it back.
void TestEducationPage::longTitleShowsItsStart()
{
    // A title of the user's own, not one of the listed titles, long enough that its start may
    // scroll out of the line edit.
    const QString strTitle = u"Education, Licensure and Continuing Professional Development"_s;
    m_doc->m_education.Title = strTitle;
    CEducationPage page;
    page.m_pDoc = m_doc.get();
    QUndoStack stack;
    page.SetUndoStack(&stack);
    page.OnSetActive();
    // The page is shown and exposed because WhyStartHidden judges what the line edit displays. The
    // checks treat its empty result as "start visible" and any other text as the reason it is not.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* pTitle = Find<QComboBox>(page, u"titleCombo"_s);
    QCOMPARE(pTitle->currentText(), strTitle);
    QString strWhy = WhyStartHidden(*pTitle->lineEdit());
    QVERIFY2(strWhy.isEmpty(), qPrintable(u"loaded: "_s + strWhy));

    pTitle->lineEdit()->end(false); // where typing leaves the cursor
    Find<QListWidget>(page, u"entryList"_s)->setCurrentRow(0);
    // The delete pushes one command onto the stack. Undoing it must restore the stored entries and
    // again leave the title's start in view.
    Find<QPushButton>(page, u"deleteItemButton"_s)->click();
    QCOMPARE(stack.count(), 1);
    stack.undo();
    QCOMPARE(Items(page), m_stored);
    QCoreApplication::processEvents(); // the box paints again
    strWhy = WhyStartHidden(*pTitle->lineEdit());
    QVERIFY2(strWhy.isEmpty(), qPrintable(u"after the undo: "_s + strWhy));
}

void TestEducationPage::failedLearningKeepsEntry()
{
    const auto page = MakeLoadedPage();
    const CEducationItem added =
        Entry(2010, u"Doctor of Nursing Practice"_s, u"Kent"_s, u"OH"_s, u"United States"_s);
    page->SetDialogRunner(Answer(added));
    const QByteArray library = ReadFileBytes(m_fixture->m_strLibrary);
    {
        // The size limit holds only inside this block, so the library write the click triggers
        // fails while later reads of the file work. IsSet confirms the limit took effect before
        // the click relies on it.
        const CFileSizeLimit limit(16);
        QVERIFY(limit.IsSet());
        Find<QPushButton>(*page, u"addItemButton"_s)->click();
    }
    // Exactly one message is shown, starting with the cannot-be-written text. The library file is
    // unchanged, yet the entry is still appended and the document marked.
    QCOMPARE(m_fixture->m_ui.m_messages.size(), 1);
    QVERIFY(m_fixture->m_ui.m_messages.first().strText.startsWith(
        LoadText(EText::LibraryCannotBeWritten)));
    QCOMPARE(ReadFileBytes(m_fixture->m_strLibrary), library);
    QCOMPARE(Items(*page).last(), added);
    QVERIFY(m_doc->IsModified());
}

void TestEducationPage::layoutArithmetic_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("list");
    QTest::addColumn<QRect>("up");
    QTest::addColumn<QRect>("down");
    QTest::addColumn<CItemPageLayout>("expected");

    // The list reaches to 11 pixels from the right and bottom edges; the down
    // button ends 22 pixels from the right edge, the up button 7 left of it.
    CItemPageLayout wide;
    // For 660 x 420 with the list at (11, 66): width is 660 - 11 - 11 = 638 and height 420 - 11 -
    // 66 = 343. Down ends at 660 - 22 = 638, so it starts at 614; up ends at 614 - 7 = 607, so it
    // starts at 583. Both buttons keep their input size and y, and their input x is ignored.
    wide.m_rcView = QRect(11, 66, 638, 343);
    wide.m_rcDown = QRect(614, 39, 24, 21);
    wide.m_rcUp = QRect(583, 39, 24, 21);
    QTest::newRow("660 x 420") << QSize(660, 420) << QRect(11, 66, 100, 100)
                               << QRect(528, 39, 24, 21) << QRect(558, 39, 24, 21) << wide;
    CItemPageLayout unequal;
    // For 411 x 300 with the list at (10, 70): the list is 411 - 11 - 10 = 390 wide and 300 - 11 -
    // 70 = 219 high. The 31-wide down button starts at 411 - 22 - 31 = 358 and the 24-wide up
    // button at 358 - 7 - 24 = 327, each keeping its own height and y.
    unequal.m_rcView = QRect(10, 70, 390, 219);
    unequal.m_rcDown = QRect(358, 40, 31, 20);
    unequal.m_rcUp = QRect(327, 42, 24, 21);
    QTest::newRow("buttons of their own sizes")
        << QSize(411, 300) << QRect(10, 70, 5, 5) << QRect(0, 42, 24, 21) << QRect(0, 40, 31, 20)
        << unequal;
}

void TestEducationPage::layoutArithmetic()
{
    QFETCH(QSize, client);
    QFETCH(QRect, list);
    QFETCH(QRect, up);
    QFETCH(QRect, down);
    QFETCH(CItemPageLayout, expected);

    // Compute is static and takes the client size and the three rectangles as values, so the
    // layout rules are checked without showing a page.
    const CItemPageLayout layout =
        CItemPageLayout::Compute(client.width(), client.height(), list, up, down);
    QCOMPARE(layout.m_rcView, expected.m_rcView);
    QCOMPARE(layout.m_rcUp, expected.m_rcUp);
    QCOMPARE(layout.m_rcDown, expected.m_rcDown);
}

void TestEducationPage::resizeStretchesList()
{
    const auto page = MakeLoadedPage();
    page->show();
    const QWidget* pAdd = Find<QWidget>(*page, u"addItemButton"_s);
    const QWidget* pTitle = Find<QWidget>(*page, u"titleCombo"_s);
    const QPoint ptAdd = pAdd->pos();
    const QPoint ptTitle = pTitle->pos();
    page->resize(700, 480);
    const QWidget* pList = Find<QWidget>(*page, u"entryList"_s);
    const QWidget* pDown = Find<QWidget>(*page, u"downButton"_s);
    const QWidget* pUp = Find<QWidget>(*page, u"upButton"_s);
    // QRect::right() is left + width - 1, so one is added before comparing edges with the 11, 22
    // and 7 pixel margins.
    QCOMPARE(pList->geometry().right() + 1, 700 - 11);
    QCOMPARE(pList->geometry().bottom() + 1, 480 - 11);
    QCOMPARE(pDown->geometry().right() + 1, 700 - 22);
    QCOMPARE(pUp->geometry().right() + 1, pDown->x() - 7);
    // The arrows sit on the same row as the Add button.
    QCOMPARE(pUp->y(), pAdd->y());
    // The title row and the text buttons stay where they were.
    QCOMPARE(pAdd->pos(), ptAdd);
    QCOMPARE(pTitle->pos(), ptTitle);
}

QTEST_MAIN(TestEducationPage)
#include "tst_educationpage.moc"
