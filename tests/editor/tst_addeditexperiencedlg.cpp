/*
 * Drives the experience add/edit dialog against the experience library fixture, which holds three
 * professions and their duties, with the clock fixed at 1 July 2013. Each test sets the dialog's
 * public members and calls InitDialog. That call fails and rejects the dialog when the library
 * cannot supply the selected profession's duties. The test then works the controls and calls OnOK
 * or clicks OK, to check the required-field message or what is copied back into the members.
 * Duties move between a suggestion list and a chosen list through the add button, Enter and
 * Delete, and the choices are kept per profession as the user switches. MissingExperienceFields is
 * also tested directly, and screen-reader names are tested through Qt's accessibility interfaces.
 */
#include "LibraryFixture.h"
#include "LineEditStart.h"
#include "RequireChild.h"
#include "TestFiles.h"
#include "editor/AddEditExperienceDlg.h"
#include "editor/ExperienceRequiredFields.h"
#include "platform/Clock.h"
#include "product/Strings.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

class TestAddEditExperienceDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensForAdd();
    void editShowsTheJob();
    void currentEmployerDisablesEndDate();
    void currentJobOpensWithoutEndDate();
    void missingFields_data();
    void missingFields();
    void okWithNothingListsEveryPart();
    void okTakesControlsIntoMembers();
    void dutiesRememberedPerProfession();
    void libraryFailureCancels_data();
    void libraryFailureCancels();
    void switchToProfessionWithoutDutiesCancels();
    void duplicateDutyChosenOnceStaysOnce();
    void chosenDutyKeys();
    void enterInDutyListMovesAndKeepsDialogOpen_data();
    void enterInDutyListMovesAndKeepsDialogOpen();
    void longTextsShowTheirStart();
    void screenReadersNameEachControl_data();
    void screenReadersNameEachControl();

private:
    // Looks up a child widget by object name and type through RequireChild. It is static so the
    // static helpers below can use it.
    template <typename T> static T* Find(const CAddEditExperienceDlg& dlg, const QString& strName)
    {
        return RequireChild<T>(&dlg, strName);
    }
    // Reads a list's item texts in row order. Duplicates and case variants stay separate entries,
    // which the duty checks rely on.
    static QStringList Texts(const QListWidget* pList)
    {
        QStringList texts;
        for (int nRow = 0; nRow < pList->count(); ++nRow)
            texts.append(pList->item(nRow)->text());
        return texts;
    }
    static void Choose(QComboBox* pCombo, const QString& strText)
    {
        // The flags ask for an exact, case-sensitive match, so a value such as "OH" or "June"
        // picks only that item.
        const int nIndex = pCombo->findText(strText, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(nIndex >= 0, qPrintable(strText));
        pCombo->setCurrentIndex(nIndex);
    }
    // Moves a suggestion down with the add button, as the user does.
    static void ChooseDuty(const CAddEditExperienceDlg& dlg, const QString& strDuty);
    // A complete job in the controls.
    static void FillJob(const CAddEditExperienceDlg& dlg);

    // Rebuilt for every test in init, so a test that rewrites or repoints the library leaves the
    // next one untouched.
    std::unique_ptr<CLibraryFixture> m_fixture;
};

void TestAddEditExperienceDlg::init()
{
    // LoadSettings must succeed here. libraryFailureCancels reloads the settings for its broken
    // libraries and ignores the result there.
    m_fixture = std::make_unique<CLibraryFixture>(u"library-experience.xml"_s);
    QVERIFY(m_fixture->LoadSettings());
    // The clock's year, 2013, ends the year lists.
    SetFixedDateTime(QDateTime(QDate(2013, 7, 1), QTime(12, 0)));
}

void TestAddEditExperienceDlg::cleanup()
{
    SetFixedDateTime(QDateTime());
    m_fixture.reset();
}

void TestAddEditExperienceDlg::ChooseDuty(const CAddEditExperienceDlg& dlg, const QString& strDuty)
{
    auto* pSuggestions = Find<QListWidget>(dlg, u"suggestionList"_s);
    // The exact match takes the first of the two identical "Administered medication" items, so
    // only one copy moves.
    const QList<QListWidgetItem*> found = pSuggestions->findItems(strDuty, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(strDuty));
    pSuggestions->setCurrentItem(found.first());
    auto* pAdd = Find<QToolButton>(dlg, u"addButton"_s);
    // Once a suggestion is current the add button must be enabled, so the click really moves it.
    QVERIFY(pAdd->isEnabled());
    pAdd->click();
}

void TestAddEditExperienceDlg::FillJob(const CAddEditExperienceDlg& dlg)
{
    // Fills March 2005 to June 2010 and a United States address with state OH, so every required
    // part, State included, is filled.
    Choose(Find<QComboBox>(dlg, u"startMonthCombo"_s), u"March"_s);
    Choose(Find<QComboBox>(dlg, u"startYearCombo"_s), u"2005"_s);
    Choose(Find<QComboBox>(dlg, u"endMonthCombo"_s), u"June"_s);
    Choose(Find<QComboBox>(dlg, u"endYearCombo"_s), u"2010"_s);
    Find<QLineEdit>(dlg, u"positionEdit"_s)->setText(u"Charge Nurse"_s);
    Find<QLineEdit>(dlg, u"companyEdit"_s)->setText(u"Mercy Hospital"_s);
    Find<QLineEdit>(dlg, u"cityEdit"_s)->setText(u"Dayton"_s);
    Choose(Find<QComboBox>(dlg, u"stateCombo"_s), u"OH"_s);
    Find<QLineEdit>(dlg, u"zipEdit"_s)->setText(u"45402"_s);
    Choose(Find<QComboBox>(dlg, u"countryCombo"_s), u"United States"_s);
}

void TestAddEditExperienceDlg::opensForAdd()
{
    CAddEditExperienceDlg dlg;
    dlg.m_selectedProfession = u"Registered Nurse"_s;
    // InitDialog returns false when the dialog cannot run, so each test checks it before touching
    // the controls.
    QVERIFY(dlg.InitDialog());
    QCOMPARE(dlg.windowTitle(), u"Add Item"_s);
    QCOMPARE(Find<QPushButton>(dlg, u"okButton"_s)->text(), u"Add"_s);
    for (const QString& strName :
         {u"startMonthCombo"_s, u"startYearCombo"_s, u"endMonthCombo"_s, u"endYearCombo"_s})
    {
        const auto* pCombo = Find<QComboBox>(dlg, strName);
        QCOMPARE(pCombo->currentText(), u"--"_s);
        QVERIFY(pCombo->isEnabled());
    }
    const auto* pMonths = Find<QComboBox>(dlg, u"startMonthCombo"_s);
    // Twelve months plus the placeholder.
    QCOMPARE(pMonths->count(), 13);
    QCOMPARE(pMonths->itemText(1), u"January"_s);
    QCOMPARE(pMonths->itemText(12), u"December"_s);
    const auto* pYears = Find<QComboBox>(dlg, u"endYearCombo"_s);
    QCOMPARE(pYears->itemText(1), u"1930"_s);
    QCOMPARE(pYears->itemText(pYears->count() - 1), u"2013"_s); // the clock's year

    const auto* pProfessions = Find<QComboBox>(dlg, u"professionCombo"_s);
    QCOMPARE(pProfessions->currentText(), u"Registered Nurse"_s);
    // The library's three professions, sorted, with the preset one selected.
    QCOMPARE(pProfessions->count(), 3);
    QCOMPARE(pProfessions->itemText(0), u"Librarian"_s); // sorted
    QCOMPARE(Find<QComboBox>(dlg, u"stateCombo"_s)->currentText(), u"--"_s);
    QCOMPARE(Find<QComboBox>(dlg, u"countryCombo"_s)->currentText(), u"--"_s);
    // The suggestions keep the library's duplicate and its case variant as separate items.
    QCOMPARE(Texts(Find<QListWidget>(dlg, u"suggestionList"_s)),
             (QStringList{u"Administered medication"_s, u"Administered medication"_s,
                          u"Charted vitals"_s, u"charted vitals"_s}));
    QVERIFY(Texts(Find<QListWidget>(dlg, u"chosenList"_s)).isEmpty());
    // With nothing selected in either list, none of the four move buttons can act.
    for (const QString& strName :
         {u"addButton"_s, u"removeButton"_s, u"upButton"_s, u"downButton"_s})
        QVERIFY2(!Find<QToolButton>(dlg, strName)->isEnabled(), qPrintable(strName));
    QVERIFY(m_fixture->m_ui.m_messages.isEmpty());
}

// An edit shows every field of the job; a profession the library no longer
// has is kept in the list (here the library still has its duties under the
// exact name, so the dialog stays open).
void TestAddEditExperienceDlg::editShowsTheJob()
{
    CAddEditExperienceDlg dlg;
    dlg.m_caption = u"Edit Item"_s;
    dlg.m_okText = u"Save"_s;
    dlg.m_startMonth = u"mar"_s; // the first item that begins with it, ignoring case
    dlg.m_startYear = u"2005"_s;
    dlg.m_endMonth = u"Smarch"_s; // no such month: the placeholder stays
    dlg.m_endYear = u"2010"_s;
    dlg.m_selectedProfession = u"Software Developer"_s;
    dlg.m_position = u"Engineer"_s;
    dlg.m_company = u"Acme"_s;
    dlg.m_city = u"Toronto"_s;
    dlg.m_state = u"--"_s;
    dlg.m_zip = u"M5V"_s;
    dlg.m_country = u"Canada"_s;
    dlg.m_initialDuties = {u"Wrote code"_s, u"Own duty"_s};
    QVERIFY(dlg.InitDialog());

    QCOMPARE(dlg.windowTitle(), u"Edit Item"_s);
    QCOMPARE(Find<QPushButton>(dlg, u"okButton"_s)->text(), u"Save"_s);
    QCOMPARE(Find<QComboBox>(dlg, u"startMonthCombo"_s)->currentText(), u"March"_s);
    QCOMPARE(Find<QComboBox>(dlg, u"startYearCombo"_s)->currentText(), u"2005"_s);
    QCOMPARE(Find<QComboBox>(dlg, u"endMonthCombo"_s)->currentText(), u"--"_s);
    QCOMPARE(Find<QComboBox>(dlg, u"endYearCombo"_s)->currentText(), u"2010"_s);
    QCOMPARE(Find<QComboBox>(dlg, u"professionCombo"_s)->currentText(), u"Software Developer"_s);
    QCOMPARE(Find<QLineEdit>(dlg, u"positionEdit"_s)->text(), u"Engineer"_s);
    QCOMPARE(Find<QLineEdit>(dlg, u"companyEdit"_s)->text(), u"Acme"_s);
    QCOMPARE(Find<QLineEdit>(dlg, u"cityEdit"_s)->text(), u"Toronto"_s);
    QCOMPARE(Find<QLineEdit>(dlg, u"zipEdit"_s)->text(), u"M5V"_s);
    QCOMPARE(Find<QComboBox>(dlg, u"countryCombo"_s)->currentText(), u"Canada"_s);
    // "Own duty" is not a library duty yet shows among the chosen. "Wrote code" is chosen, so the
    // suggestions hold only "Reviewed code".
    QCOMPARE(Texts(Find<QListWidget>(dlg, u"chosenList"_s)),
             (QStringList{u"Wrote code"_s, u"Own duty"_s}));
    QCOMPARE(Texts(Find<QListWidget>(dlg, u"suggestionList"_s)), QStringList{u"Reviewed code"_s});
}

void TestAddEditExperienceDlg::currentEmployerDisablesEndDate()
{
    CAddEditExperienceDlg dlg;
    dlg.m_selectedProfession = u"Registered Nurse"_s;
    QVERIFY(dlg.InitDialog());
    FillJob(dlg);
    // FillJob set an end month. Putting it back to the placeholder leaves the end date incomplete,
    // which only the current box can excuse.
    Choose(Find<QComboBox>(dlg, u"endMonthCombo"_s), u"--"_s);
    auto* pCurrent = Find<QCheckBox>(dlg, u"currentCheck"_s);
    auto* pEndMonth = Find<QComboBox>(dlg, u"endMonthCombo"_s);
    auto* pEndYear = Find<QComboBox>(dlg, u"endYearCombo"_s);

    // Each click toggles the box, and the end-date lists follow it: disabled while checked,
    // enabled again once it is cleared.
    pCurrent->click();
    QVERIFY(!pEndMonth->isEnabled());
    QVERIFY(!pEndYear->isEnabled());
    pCurrent->click();
    QVERIFY(pEndMonth->isEnabled());
    QVERIFY(pEndYear->isEnabled());
    dlg.OnOK(); // no end month and not current: refused
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(m_fixture->m_ui.m_messages.size(), 1);
    // The message ends with the End Date line, the only part missing.
    QVERIFY(m_fixture->m_ui.m_messages[0].strText.endsWith(u"  Please enter End Date."_s));

    pCurrent->click();
    dlg.OnOK(); // a current job needs no end date
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(dlg.m_bCurrent);
    // Still one message, because the accepted OK raised none.
    QCOMPARE(m_fixture->m_ui.m_messages.size(), 1);
}

// A current job opens with its end-date lists disabled, as a click on the
// box would leave them; clearing the box enables them.
void TestAddEditExperienceDlg::currentJobOpensWithoutEndDate()
{
    CAddEditExperienceDlg dlg;
    dlg.m_selectedProfession = u"Registered Nurse"_s;
    dlg.m_bCurrent = true;
    // m_bCurrent is set before InitDialog, which gives the box and the end-date lists their
    // initial states.
    QVERIFY(dlg.InitDialog());
    auto* pCurrent = Find<QCheckBox>(dlg, u"currentCheck"_s);
    QVERIFY(pCurrent->isChecked());
    QVERIFY(!Find<QComboBox>(dlg, u"endMonthCombo"_s)->isEnabled());
    QVERIFY(!Find<QComboBox>(dlg, u"endYearCombo"_s)->isEnabled());
    pCurrent->click();
    QVERIFY(Find<QComboBox>(dlg, u"endMonthCombo"_s)->isEnabled());
    QVERIFY(Find<QComboBox>(dlg, u"endYearCombo"_s)->isEnabled());
}

void TestAddEditExperienceDlg::missingFields_data()
{
    QTest::addColumn<int>("nStartMonth");
    QTest::addColumn<int>("nEndYear");
    QTest::addColumn<bool>("bCurrent");
    QTest::addColumn<QString>("strState");
    QTest::addColumn<QString>("strZip");
    QTest::addColumn<QString>("strCountry");
    QTest::addColumn<QString>("strExpected");

    const QString strUs = u"United States"_s;
    // Each row gives the start-month and end-year indices (0 is the placeholder), whether the job
    // is current, and the state, ZIP and country texts. strExpected is the returned text, empty
    // when nothing is missing.
    QTest::newRow("complete") << 3 << 5 << false << u"OH"_s << u"1"_s << strUs << QString();
    QTest::newRow("start month missing")
        << 0 << 5 << false << u"OH"_s << u"1"_s << strUs << u"  Please enter Start Date."_s;
    QTest::newRow("end year missing")
        << 3 << 0 << false << u"OH"_s << u"1"_s << strUs << u"  Please enter End Date."_s;
    // With bCurrent set, an end year of 0 is not reported.
    QTest::newRow("current needs no end")
        << 3 << 0 << true << u"OH"_s << u"1"_s << strUs << QString();
    // State is required only for the United States. The same "--" passes with Canada in the next
    // row.
    QTest::newRow("US without state")
        << 3 << 5 << false << u"--"_s << u"1"_s << strUs << u"  Please enter State."_s;
    QTest::newRow("state not needed abroad")
        << 3 << 5 << false << u"--"_s << u"1"_s << u"Canada"_s << QString();
    // An empty state counts as missing just like "--". The lines come in form order, State before
    // Zip, joined by a newline.
    QTest::newRow("state before zip") << 3 << 5 << false << u""_s << u""_s << strUs
                                      << u"  Please enter State.\n  Please enter Zip."_s;
    QTest::newRow("no country") << 3 << 5 << false << u"OH"_s << u"1"_s << u"--"_s
                                << u"  Please enter Country."_s;
    // An empty country text is missing just as the placeholder is.
    QTest::newRow("empty country")
        << 3 << 5 << false << u"OH"_s << u"1"_s << QString() << u"  Please enter Country."_s;
}

void TestAddEditExperienceDlg::missingFields()
{
    QFETCH(int, nStartMonth);
    QFETCH(int, nEndYear);
    QFETCH(bool, bCurrent);
    QFETCH(QString, strState);
    QFETCH(QString, strZip);
    QFETCH(QString, strCountry);
    QFETCH(QString, strExpected);

    CExperienceEntries entries;
    entries.nStartMonth = nStartMonth;
    // The other date parts are fixed non-zero indices, so only the row's values decide what is
    // missing.
    entries.nStartYear = 70;
    entries.nEndMonth = 6;
    entries.nEndYear = nEndYear;
    entries.bCurrent = bCurrent;
    entries.strPosition = u"Nurse"_s;
    entries.strCompany = u"Mercy"_s;
    entries.strCity = u"Dayton"_s;
    entries.strState = strState;
    entries.strZip = strZip;
    entries.strCountry = strCountry;
    // MissingExperienceFields works on plain values, with no dialog involved.
    QCOMPARE(MissingExperienceFields(entries), strExpected);
}

void TestAddEditExperienceDlg::okWithNothingListsEveryPart()
{
    CAddEditExperienceDlg dlg;
    dlg.m_selectedProfession = u"Registered Nurse"_s;
    QVERIFY(dlg.InitDialog());
    // OK straight after InitDialog, with every control still at its placeholder or empty.
    dlg.OnOK();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(m_fixture->m_ui.m_messages.size(), 1);
    QCOMPARE(m_fixture->m_ui.m_messages[0].icon, EMessageIcon::Error);
    // No State line, because State is asked for only when the country is the United States, and no
    // country is chosen.
    QCOMPARE(m_fixture->m_ui.m_messages[0].strText,
             u"Please fill out all required fields:\n"
             u"  Please enter Start Date.\n  Please enter End Date.\n"
             u"  Please enter Position.\n  Please enter Company.\n  Please enter City.\n"
             u"  Please enter Zip.\n  Please enter Country."_s);
    QCOMPARE(dlg.m_position, QString()); // nothing taken over
}

void TestAddEditExperienceDlg::okTakesControlsIntoMembers()
{
    CAddEditExperienceDlg dlg;
    dlg.m_selectedProfession = u"Registered Nurse"_s;
    QVERIFY(dlg.InitDialog());
    FillJob(dlg);
    ChooseDuty(dlg, u"Charted vitals"_s);
    dlg.OnOK();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Months and years come back as item texts, not as indices.
    QCOMPARE(dlg.m_startMonth, u"March"_s);
    QCOMPARE(dlg.m_startYear, u"2005"_s);
    QCOMPARE(dlg.m_endMonth, u"June"_s);
    QCOMPARE(dlg.m_endYear, u"2010"_s);
    QVERIFY(!dlg.m_bCurrent);
    QCOMPARE(dlg.m_selectedProfession, u"Registered Nurse"_s);
    QCOMPARE(dlg.m_position, u"Charge Nurse"_s);
    QCOMPARE(dlg.m_company, u"Mercy Hospital"_s);
    QCOMPARE(dlg.m_city, u"Dayton"_s);
    QCOMPARE(dlg.m_state, u"OH"_s);
    QCOMPARE(dlg.m_zip, u"45402"_s);
    QCOMPARE(dlg.m_country, u"United States"_s);
    // ChosenDuties gives the chosen list's texts in order.
    QCOMPARE(dlg.ChosenDuties(), QStringList{u"Charted vitals"_s});
    QVERIFY(m_fixture->m_ui.m_messages.isEmpty());
}

// Duties chosen under one profession come back when the user returns to it;
// OK keeps those of the profession selected at that moment.
void TestAddEditExperienceDlg::dutiesRememberedPerProfession()
{
    CAddEditExperienceDlg dlg;
    dlg.m_selectedProfession = u"Registered Nurse"_s;
    QVERIFY(dlg.InitDialog());
    FillJob(dlg);
    ChooseDuty(dlg, u"Charted vitals"_s);
    ChooseDuty(dlg, u"Administered medication"_s);
    auto* pProfession = Find<QComboBox>(dlg, u"professionCombo"_s);
    auto* pChosen = Find<QListWidget>(dlg, u"chosenList"_s);
    auto* pSuggestions = Find<QListWidget>(dlg, u"suggestionList"_s);

    // Switching shows the other profession's own state: nothing chosen yet, all its suggestions,
    // and nothing current, so add is disabled.
    Choose(pProfession, u"Software Developer"_s);
    QVERIFY(Texts(pChosen).isEmpty());
    QCOMPARE(Texts(pSuggestions), (QStringList{u"Reviewed code"_s, u"Wrote code"_s}));
    QVERIFY(!Find<QToolButton>(dlg, u"addButton"_s)->isEnabled());
    ChooseDuty(dlg, u"Wrote code"_s);

    // Returning restores the chosen duties in their order. The suggestions lose one item per
    // chosen duty of the same exact spelling. From Administered medication, Administered
    // medication, Charted vitals, charted vitals, choosing Charted vitals and one Administered
    // medication leaves Administered medication and charted vitals.
    Choose(pProfession, u"Registered Nurse"_s);
    QCOMPARE(Texts(pChosen), (QStringList{u"Charted vitals"_s, u"Administered medication"_s}));
    QCOMPARE(Texts(pSuggestions), (QStringList{u"Administered medication"_s, u"charted vitals"_s}));

    Choose(pProfession, u"Software Developer"_s);
    QCOMPARE(Texts(pChosen), QStringList{u"Wrote code"_s});
    dlg.OnOK();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.m_selectedProfession, u"Software Developer"_s);
    QCOMPARE(dlg.ChosenDuties(), QStringList{u"Wrote code"_s});
    // After OK, m_dutiesByProfession still holds the other profession's choices, though
    // ChosenDuties reports only the selected one's.
    QCOMPARE(dlg.m_dutiesByProfession.at(u"Registered Nurse"_s),
             (QStringList{u"Charted vitals"_s, u"Administered medication"_s}));
}

void TestAddEditExperienceDlg::libraryFailureCancels_data()
{
    QTest::addColumn<QString>("strLibrary"); // empty: a file that does not exist
    QTest::addColumn<QString>("strProfession");
    QTest::addColumn<int>("nMessage");
    QTest::addColumn<int>("nProfessionsShown");

    // Each row gives the library content, the job's profession, the one expected message id and
    // how many professions the combo ends up with.
    QTest::newRow("no library") << QString() << u"Registered Nurse"_s << int(IDS_DATABASE_NOT_FOUND)
                                << 0;
    QTest::newRow("no professions") << u"<database><professions/></database>"_s
                                    << u"Registered Nurse"_s << int(IDS_DATABASE_CORRUPTED) << 0;
    QTest::newRow("not a library")
        << u"<database"_s << u"Registered Nurse"_s << 0 << 0; // says what is wrong
    // The job's profession stays in the list although the library lacks it;
    // without its duties the dialog still cannot run.
    QTest::newRow("profession gone")
        << u"*"_s << u"Astronaut"_s << int(IDS_DATABASE_CORRUPTED) << 4;
    // Librarian is in the library but has no duties, so the library's three professions are shown
    // and InitDialog still fails.
    QTest::newRow("no Experience section")
        << u"*"_s << u"Librarian"_s << int(IDS_DATABASE_CORRUPTED) << 3;
}

void TestAddEditExperienceDlg::libraryFailureCancels()
{
    QFETCH(QString, strLibrary);
    QFETCH(QString, strProfession);
    QFETCH(int, nMessage);
    QFETCH(int, nProfessionsShown);
    // An empty row value points the fixture at a path never written. "*" keeps the copied
    // experience library. Any other text is written as the library's whole content.
    if (strLibrary.isEmpty())
        CLibraryFixture::UseLibrary(m_fixture->Path(u"missing.xml"_s));
    else if (strLibrary != u"*"_s)
    {
        const QString strPath = m_fixture->Path(u"library.xml"_s);
        QVERIFY(TryWriteFileBytes(strPath, strLibrary.toUtf8()));
        CLibraryFixture::UseLibrary(strPath);
    }
    // Only the library's path matters here; a broken library fails to give
    // its section titles, which is not under test.
    m_fixture->LoadSettings();

    CAddEditExperienceDlg dlg;
    dlg.m_selectedProfession = strProfession;
    // A failed InitDialog leaves the dialog rejected, so a caller sees it as cancelled.
    QVERIFY(!dlg.InitDialog());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // Exactly one error message for each failure.
    QCOMPARE(m_fixture->m_ui.MessageIds(), QList<int>{nMessage});
    QCOMPARE(m_fixture->m_ui.m_messages[0].icon, EMessageIcon::Error);
    const auto* pProfessions = Find<QComboBox>(dlg, u"professionCombo"_s);
    // The combo is filled as far as the library allowed. It is empty for an unusable file, and
    // holds the library's professions, plus the job's own when the library lacks it.
    QCOMPARE(pProfessions->count(), nProfessionsShown);
    if (nProfessionsShown > 0)
        QVERIFY(pProfessions->findText(strProfession, Qt::MatchExactly) >= 0);
}

void TestAddEditExperienceDlg::switchToProfessionWithoutDutiesCancels()
{
    CAddEditExperienceDlg dlg;
    dlg.m_selectedProfession = u"Registered Nurse"_s;
    QVERIFY(dlg.InitDialog());
    // Shown, so the test can observe that the switch closes it.
    dlg.show();
    // Librarian has no duties in the library. Choosing it reports the library as corrupted,
    // rejects the dialog and hides it.
    Choose(Find<QComboBox>(dlg, u"professionCombo"_s), u"Librarian"_s);
    QCOMPARE(m_fixture->m_ui.MessageIds(), QList<int>{IDS_DATABASE_CORRUPTED});
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(!dlg.isVisible());
}

// The library lists "Administered medication" twice; choosing it once leaves
// the other in the suggestions, and a chosen duty cancels only its exact
// spelling.
void TestAddEditExperienceDlg::duplicateDutyChosenOnceStaysOnce()
{
    CAddEditExperienceDlg dlg;
    dlg.m_selectedProfession = u"Registered Nurse"_s;
    // Suggestions start as Administered medication, Administered medication, Charted vitals,
    // charted vitals. The chosen Administered medication cancels one copy, and charted vitals
    // cancels only its own lowercase spelling, leaving the two expected.
    dlg.m_initialDuties = {u"Administered medication"_s, u"charted vitals"_s};
    QVERIFY(dlg.InitDialog());
    QCOMPARE(Texts(Find<QListWidget>(dlg, u"suggestionList"_s)),
             (QStringList{u"Administered medication"_s, u"Charted vitals"_s}));
}

// The chosen duties take the keys of their buttons, as on the list pages.
void TestAddEditExperienceDlg::chosenDutyKeys()
{
    CAddEditExperienceDlg dlg;
    dlg.m_selectedProfession = u"Registered Nurse"_s;
    QVERIFY(dlg.InitDialog());
    ChooseDuty(dlg, u"Charted vitals"_s);
    ChooseDuty(dlg, u"Administered medication"_s);
    auto* pChosen = Find<QListWidget>(dlg, u"chosenList"_s);
    QCOMPARE(Texts(pChosen), (QStringList{u"Charted vitals"_s, u"Administered medication"_s}));
    // The up and down buttons carry the shared move tooltips from the string table.
    QCOMPARE(Find<QToolButton>(dlg, u"upButton"_s)->toolTip(), LoadText(EText::MoveItemUpTip));
    QCOMPARE(Find<QToolButton>(dlg, u"downButton"_s)->toolTip(), LoadText(EText::MoveItemDownTip));

    pChosen->setCurrentRow(1);
    // Ctrl+Up moves the current duty up one row, and the current row follows it. Down is then
    // enabled because row 0 is not the last.
    QTest::keyClick(pChosen, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(Texts(pChosen), (QStringList{u"Administered medication"_s, u"Charted vitals"_s}));
    QCOMPARE(pChosen->currentRow(), 0);
    QVERIFY(Find<QToolButton>(dlg, u"downButton"_s)->isEnabled());

    const auto* pSuggestions = Find<QListWidget>(dlg, u"suggestionList"_s);
    // Counts copies rather than checking presence, since the library offers this duty twice and
    // another copy may still be in the suggestions.
    const auto offered = [pSuggestions]
    { return pSuggestions->findItems(u"Administered medication"_s, Qt::MatchExactly).size(); };
    const qsizetype nOfferedBefore = offered();
    // Delete removes the current row, which is Administered medication after the move, and puts it
    // back among the suggestions.
    QTest::keyClick(pChosen, Qt::Key_Delete);
    QCOMPARE(Texts(pChosen), QStringList{u"Charted vitals"_s});
    QCOMPARE(offered(), nOfferedBefore + 1);
}

void TestAddEditExperienceDlg::enterInDutyListMovesAndKeepsDialogOpen_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("selected"); // empty: nothing is selected
    QTest::addColumn<QStringList>("chosenAfter");

    // The job opens with this duty already chosen. The rows without a selection expect it
    // unchanged.
    const QStringList initial = {u"Charted vitals"_s};
    const QString strSuggestions = u"suggestionList"_s;
    const QString strChosen = u"chosenList"_s;
    // Return on a suggestion appends it after the duties already chosen.
    QTest::newRow("a suggestion goes down")
        << strSuggestions << int(Qt::Key_Return) << u"charted vitals"_s
        << QStringList{u"Charted vitals"_s, u"charted vitals"_s};
    QTest::newRow("the keypad's Enter")
        << strSuggestions << int(Qt::Key_Enter) << u"Administered medication"_s
        << QStringList{u"Charted vitals"_s, u"Administered medication"_s};
    // Return on a chosen duty moves it back to the suggestions, emptying the chosen list.
    QTest::newRow("a chosen duty goes back up")
        << strChosen << int(Qt::Key_Return) << u"Charted vitals"_s << QStringList();
    // With nothing selected, the key moves nothing and still must not press OK.
    QTest::newRow("no suggestion selected")
        << strSuggestions << int(Qt::Key_Return) << QString() << initial;
    QTest::newRow("no chosen duty selected")
        << strChosen << int(Qt::Key_Return) << QString() << initial;
}

// Enter in a duty list moves the selected duty across, as on the list pages,
// and never reaches the OK button: the job is complete, so OK would close
// the dialog with the duties as they were.
void TestAddEditExperienceDlg::enterInDutyListMovesAndKeepsDialogOpen()
{
    QFETCH(QString, list);
    QFETCH(int, key);
    QFETCH(QString, selected);
    QFETCH(QStringList, chosenAfter);
    CAddEditExperienceDlg dlg;
    dlg.m_selectedProfession = u"Registered Nurse"_s;
    dlg.m_initialDuties = {u"Charted vitals"_s};
    QVERIFY(dlg.InitDialog());
    // The job is complete, so a stray OK would be accepted and would show as result Accepted.
    FillJob(dlg);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* pList = Find<QListWidget>(dlg, list);
    pList->setFocus();
    // The list takes focus so the key reaches it. The selection is cleared so the rows without a
    // selection start with none.
    pList->clearSelection();
    if (!selected.isEmpty())
    {
        const QList<QListWidgetItem*> found = pList->findItems(selected, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(selected));
        pList->setCurrentItem(found.first());
    }

    // Key_Enter is the keypad key, so it is sent with KeypadModifier, as a real keypad press
    // carries it.
    QTest::keyClick(pList, Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    QVERIFY(dlg.isVisible());
    // Rejected is result()'s value until the dialog ends; together with visibility it shows that
    // OK was not triggered.
    QCOMPARE(dlg.result(), int(QDialog::Rejected)); // not ended
    QCOMPARE(Texts(Find<QListWidget>(dlg, u"chosenList"_s)), chosenAfter);
    // A real OK afterwards accepts and keeps exactly the duties the key left chosen.
    Find<QPushButton>(dlg, u"okButton"_s)->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.ChosenDuties(), chosenAfter);
    QVERIFY(m_fixture->m_ui.m_messages.isEmpty());
}

// A job reopened shows every text field from its start, however much longer
// than the field its text is.
void TestAddEditExperienceDlg::longTextsShowTheirStart()
{
    CAddEditExperienceDlg dlg;
    dlg.m_selectedProfession = u"Registered Nurse"_s;
    // Position, company and city are all far longer than their fields and are loaded by InitDialog
    // before the dialog is shown.
    dlg.m_position = u"Registered Nurse, Medical-Surgical/Telemetry, Cardiac Step-Down Unit"_s;
    dlg.m_company = u"Saint Elizabeth Regional Medical Center of the Miami Valley Health Network"_s;
    dlg.m_city = u"Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch"_s;
    QVERIFY(dlg.InitDialog());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Each field is checked after exposure, when layout has settled; WhyStartHidden returns a
    // reason, or empty when the start is visible.
    for (const QString& strName : {u"positionEdit"_s, u"companyEdit"_s, u"cityEdit"_s})
    {
        const QString strWhy = WhyStartHidden(*Find<QLineEdit>(dlg, strName));
        QVERIFY2(strWhy.isEmpty(), qPrintable(strWhy));
    }
}

// Each row: a control, the name a screen reader says for it (its accessible
// name, and on Linux for a combo box the text of a label tied to it), and
// whether it is said to be required.
void TestAddEditExperienceDlg::screenReadersNameEachControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("required");

    QTest::newRow("start month") << u"startMonthCombo"_s << u"Start month"_s << true;
    QTest::newRow("start year") << u"startYearCombo"_s << u"Start year"_s << true;
    QTest::newRow("end month") << u"endMonthCombo"_s << u"End month"_s << false;
    QTest::newRow("end year") << u"endYearCombo"_s << u"End year"_s << false;
    // The state combo is named by the label it shares with city and ZIP, and it is reported as
    // required.
    QTest::newRow("state") << u"stateCombo"_s << u"City, State, Zip"_s << true;
    QTest::newRow("position") << u"positionEdit"_s << u"Position"_s << true;
    QTest::newRow("suggestions") << u"suggestionList"_s << u"Suggestions"_s << false;
    QTest::newRow("chosen") << u"chosenList"_s << u"In your résumé"_s << false;
    QTest::newRow("add") << u"addButton"_s << u"Add to résumé"_s << false;
    QTest::newRow("remove") << u"removeButton"_s << u"Remove from résumé"_s << false;
    QTest::newRow("up") << u"upButton"_s << u"Move up"_s << false;
    QTest::newRow("down") << u"downButton"_s << u"Move down"_s << false;
}

void TestAddEditExperienceDlg::screenReadersNameEachControl()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(bool, required);
    CAddEditExperienceDlg dlg;
    dlg.m_selectedProfession = u"Registered Nurse"_s;
    QVERIFY(dlg.InitDialog());
    // Looked up as a plain QWidget, since the rows mix combo boxes, line edits, lists and tool
    // buttons.
    QWidget* pControl = Find<QWidget>(dlg, control);
    QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pControl);
    QVERIFY(pAccessible);
    // For controls other than combo boxes, the set holds the widget's accessibleName and the
    // interface's Name text, and the row passes if either matches.
    QStringList said = {pControl->accessibleName()};
    if (qobject_cast<QComboBox*>(pControl))
    {
        // Qt's bridge on Linux says a combo box's current text as its name.
        said.clear();
        // Each label tied to the combo through a Label relation adds its Name text to the set.
        for (const auto& [pLabel, relation] : pAccessible->relations(QAccessible::Label))
            said.append(pLabel->text(QAccessible::Name));
    }
    else
        said.append(pAccessible->text(QAccessible::Name));
    QVERIFY2(said.contains(name), qPrintable(said.join(u" | "_s)));
    // Required controls must carry the shared required description, and the others must not, so
    // the comparison works in both directions.
    QCOMPARE(pAccessible->text(QAccessible::Description) == LoadText(EText::RequiredDescription),
             required);
}

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestAddEditExperienceDlg)
#include "tst_addeditexperiencedlg.moc"
