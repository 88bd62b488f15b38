/*
 * Drives the education add/edit dialog through its public members, OnInitDialog, OnOK and
 * LearnDegreeAndSchool. Each test runs against its own writable copy of the education library and
 * a clock that init fixes. Tests set members before OnInitDialog to check what the controls show.
 * Other tests fill the controls with Fill before OnOK or the OK button, to check the
 * required-field message and what is copied back into the members. The learning tests read the
 * library file again through the fixture to see what was written. Messages the dialog raises
 * collect in the fixture's m_ui, where a test can count them and read their ids, texts and icons.
 */
#include "EducationFixture.h"
#include "FileSizeLimit.h"
#include "LineEditStart.h"
#include "ReadableRed.h"
#include "RequireChild.h"
#include "editor/AddEditEducationDlg.h"
#include "platform/Clock.h"
#include "product/Strings.h"

#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace
{
// What the user puts into the dialog's fields.
struct CFields
{
    // Year, state and country must name an item of their fixed lists, because Fill picks them with
    // Choose. Degree and school are typed into editable combos, and city and ZIP are plain texts.
    QString strYear;
    QString strDegree;
    QString strSchool;
    QString strCity;
    QString strState;
    QString strZip;
    QString strCountry;
};

// An entry that passes the required-field check. Every required part is filled, and the address is
// in the United States with its state given, so the conditional State line is not asked for
// either.
CFields CompleteFields()
{
    return {u"2004"_s,
            u"Bachelor of Science in Nursing"_s,
            u"Wright State University"_s,
            u"Dayton"_s,
            u"OH"_s,
            u"45435"_s,
            u"United States"_s};
}

// Chooses a list item as the user does; a text the list lacks fails the test
// program, since the row would prove nothing.
void Choose(QComboBox* pCombo, const QString& strText)
{
    // MatchExactly compares whole item texts, so a value such as "OH" cannot land on a longer item
    // that merely contains it.
    const int nIndex = pCombo->findText(strText, Qt::MatchExactly);
    if (nIndex < 0)
        qFatal("%s has no item %s", qPrintable(pCombo->objectName()), qPrintable(strText));
    pCombo->setCurrentIndex(nIndex);
}
} // namespace

// Registers CFields with Qt's meta-type system, so the data functions can use it as a column type
// and QFETCH can copy it back out.
Q_DECLARE_METATYPE(CFields)

class TestAddEditEducationDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void yearListFollowsClock_data();
    void yearListFollowsClock();
    void libraryChoicesAreSorted();
    void missingLibraryLeavesChoicesEmpty();
    void membersLoadIntoControls_data();
    void membersLoadIntoControls();
    void longTextsShowTheirStart();
    void degreeCompletesAnywhereInName_data();
    void degreeCompletesAnywhereInName();
    void requiredFieldCheck_data();
    void requiredFieldCheck();
    void zipTakesTenCharacters();
    void requiredFieldsCarryRedStars();
    void newDegreeAndSchool_data();
    void newDegreeAndSchool();
    void learnsDegreeAndSchool_data();
    void learnsDegreeAndSchool();
    void learningWithoutLibraryCreatesNone();
    void learningThatCannotSaveSaysSo();

private:
    // Looks up a child widget of the dialog by object name and type through RequireChild. Every
    // control lookup in these tests goes through it.
    template <typename T> T* Find(const CAddEditEducationDlg& dlg, const QString& strName)
    {
        return RequireChild<T>(&dlg, strName);
    }
    void Fill(const CAddEditEducationDlg& dlg, const CFields& fields);

    // Rebuilt in init and dropped in cleanup, so each test gets its own library copy and settings.
    // The learning tests write new names into that copy, and the next test starts from the
    // unchanged fixture again.
    std::unique_ptr<CEducationFixture> m_fixture;
};

void TestAddEditEducationDlg::init()
{
    // The fixture is built first because it copies the library and loads the settings the dialog
    // reads. The clock is then fixed so the year list ends at 2024, unless a test sets its own
    // date.
    m_fixture = std::make_unique<CEducationFixture>();
    SetFixedDateTime(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
}

void TestAddEditEducationDlg::cleanup()
{
    // Clears the fixed time with an empty QDateTime before the fixture goes, undoing init in
    // reverse order.
    SetFixedDateTime(QDateTime());
    m_fixture.reset();
}

void TestAddEditEducationDlg::Fill(const CAddEditEducationDlg& dlg, const CFields& fields)
{
    // Year, state and country are fixed lists, so they are chosen by index. Degree and school are
    // editable, so their text is set directly, the way a user types a name the library may lack.
    Choose(Find<QComboBox>(dlg, u"yearCombo"_s), fields.strYear);
    Find<QComboBox>(dlg, u"degreeCombo"_s)->setEditText(fields.strDegree);
    Find<QComboBox>(dlg, u"schoolCombo"_s)->setEditText(fields.strSchool);
    Find<QLineEdit>(dlg, u"cityEdit"_s)->setText(fields.strCity);
    Choose(Find<QComboBox>(dlg, u"stateCombo"_s), fields.strState);
    Find<QLineEdit>(dlg, u"zipEdit"_s)->setText(fields.strZip);
    Choose(Find<QComboBox>(dlg, u"countryCombo"_s), fields.strCountry);
}

void TestAddEditEducationDlg::yearListFollowsClock_data()
{
    // The expected count is the placeholder plus the years 1930 through the clock's year. For
    // 2013: 2013 - 1930 + 1 = 84 years, plus 1 gives 85 items.
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("nCount");
    QTest::addColumn<QString>("strLast");

    QTest::newRow("2013") << QDate(2013, 7, 1) << 1 + 84 << u"2013"_s;
    // The first and last day of a year check that the list ends at the calendar year of the
    // clock's date, with no off-by-one at the year boundary. For example, 2025 gives 96 years and
    // 2024 gives 95.
    QTest::newRow("new year's day") << QDate(2025, 1, 1) << 1 + 96 << u"2025"_s;
    QTest::newRow("new year's eve") << QDate(2024, 12, 31) << 1 + 95 << u"2024"_s;
}

void TestAddEditEducationDlg::yearListFollowsClock()
{
    QFETCH(QDate, today);
    QFETCH(int, nCount);
    QFETCH(QString, strLast);
    // Midnight is used, so only the row's date decides the last year.
    SetFixedDateTime(QDateTime(today, QTime(0, 0)));

    CAddEditEducationDlg dlg;
    // OnInitDialog builds the year list, so it must run before the combo is read.
    dlg.OnInitDialog();
    const auto* pYears = Find<QComboBox>(dlg, u"yearCombo"_s);
    QCOMPARE(pYears->count(), nCount);
    QCOMPARE(pYears->itemText(0), u"--"_s);
    QCOMPARE(pYears->itemText(1), u"1930"_s);
    QCOMPARE(pYears->itemText(pYears->count() - 1), strLast);
    // With no year stored, the placeholder "--" stays selected.
    QCOMPARE(pYears->currentIndex(), 0);
}

void TestAddEditEducationDlg::libraryChoicesAreSorted()
{
    CAddEditEducationDlg dlg;
    dlg.OnInitDialog();
    // The members keep the library's order; the lists sort, ignoring case.
    QCOMPARE(dlg.m_degrees, (QStringList{u"Bachelor of Science in Nursing"_s,
                                         u"associate of Arts"_s, u"Master of Public Health"_s}));
    // Reads the combo's items one by one to see the shown order. "associate of Arts" comes first,
    // although a case-sensitive order would put it after every name that starts with a capital.
    const auto* pDegrees = Find<QComboBox>(dlg, u"degreeCombo"_s);
    QStringList shown;
    for (int i = 0; i < pDegrees->count(); ++i)
        shown.append(pDegrees->itemText(i));
    QCOMPARE(shown, (QStringList{u"associate of Arts"_s, u"Bachelor of Science in Nursing"_s,
                                 u"Master of Public Health"_s}));
    const auto* pSchools = Find<QComboBox>(dlg, u"schoolCombo"_s);
    QCOMPARE(pSchools->count(), 2);
    // The accented "Université" still sorts before "Wright".
    QCOMPARE(pSchools->itemText(0), u"Université de Montréal"_s);
    QCOMPARE(pSchools->itemText(1), u"Wright State University"_s);
    // The country list: the placeholder, the United States first, 202 in all.
    const auto* pCountries = Find<QComboBox>(dlg, u"countryCombo"_s);
    QCOMPARE(pCountries->count(), 202);
    QCOMPARE(pCountries->itemText(1), u"United States"_s);
    QCOMPARE(pCountries->itemText(pCountries->count() - 1), u"Zimbabwe"_s);
    // Finding row 1 shows that the first exact "United States" is the one placed at the top, right
    // after the placeholder.
    QCOMPARE(pCountries->findText(u"United States"_s, Qt::MatchExactly | Qt::MatchRecursive), 1);
    // A library that loads raises no message.
    QVERIFY(m_fixture->m_ui.m_messages.isEmpty());
}

// The user can still type both; the library's absence is said once.
void TestAddEditEducationDlg::missingLibraryLeavesChoicesEmpty()
{
    // The copied file is removed after the fixture has loaded its settings, so only the dialog's
    // own library load fails.
    QVERIFY(QFile::remove(m_fixture->m_strLibrary));
    CAddEditEducationDlg dlg;
    dlg.OnInitDialog();
    // Exactly one message appears, not one per list, although both degrees and schools come from
    // the library.
    QCOMPARE(m_fixture->m_ui.MessageIds(), QList<int>{IDS_DATABASE_NOT_FOUND});
    QCOMPARE(m_fixture->m_ui.m_messages.first().icon, EMessageIcon::Error);
    QVERIFY(dlg.m_degrees.isEmpty());
    QCOMPARE(Find<QComboBox>(dlg, u"degreeCombo"_s)->count(), 0);
    QCOMPARE(Find<QComboBox>(dlg, u"schoolCombo"_s)->count(), 0);

    CFields fields = CompleteFields();
    fields.strDegree = u"Doctor of Nursing Practice"_s;
    Fill(dlg, fields);
    // OK still accepts a typed degree. The required-field check looks at the control texts, not at
    // whether the library knows the name.
    dlg.OnOK();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.m_degree, u"Doctor of Nursing Practice"_s);
}

void TestAddEditEducationDlg::membersLoadIntoControls_data()
{
    QTest::addColumn<bool>("bEdit");
    QTest::addColumn<CFields>("members");
    QTest::addColumn<CFields>("shown");
    QTest::addColumn<QString>("strCaption");
    QTest::addColumn<QString>("strOk");

    // In the "add" row the members keep their defaults. The three fixed lists then show the
    // placeholder "--" and the other fields stay empty, under the default caption and button text.
    QTest::newRow("add") << false << CFields() << CFields{u"--"_s, {}, {}, {}, u"--"_s, {}, u"--"_s}
                         << u"Add Item"_s << u"Add"_s;
    // A stored entry whose values the controls can all show comes back unchanged, so the "shown"
    // column is the same object.
    const CFields stored{u"2004"_s,
                         u"Bachelor of Science in Nursing"_s,
                         u"Wright State University"_s,
                         u"Dayton"_s,
                         u"OH"_s,
                         u"45435"_s,
                         u"Canada"_s};
    QTest::newRow("edit") << true << stored << stored << u"Edit Item"_s << u"Save"_s;
    // A degree or school that only begins a library entry stays as stored.
    QTest::newRow("partial names stay")
        << true << CFields{u"2004"_s, u"Bachelor"_s, u"wright state"_s, u"Dayton"_s,
                           u"OH"_s,   u"45435"_s,    u"Canada"_s}
        << CFields{u"2004"_s, u"Bachelor"_s, u"wright state"_s, u"Dayton"_s,
                   u"OH"_s,   u"45435"_s,    u"Canada"_s}
        << u"Edit Item"_s << u"Save"_s;
    // A year the list lacks and an empty state leave the placeholders; a
    // country stored with a stray blank finds its entry.
    QTest::newRow("unlisted year, no state")
        << true
        << CFields{u"1925"_s, u"BA"_s, u"X"_s, u"Oslo"_s, QString(), u"0150"_s, u" Norway"_s}
        << CFields{u"--"_s, u"BA"_s, u"X"_s, u"Oslo"_s, u"--"_s, u"0150"_s, u"Norway"_s}
        << u"Edit Item"_s << u"Save"_s;
}

void TestAddEditEducationDlg::membersLoadIntoControls()
{
    QFETCH(bool, bEdit);
    QFETCH(CFields, members);
    QFETCH(CFields, shown);
    QFETCH(QString, strCaption);
    QFETCH(QString, strOk);

    CAddEditEducationDlg dlg;
    // Edit mode is set up as a caller would set it: caption and OK text from the string table,
    // plus the stored values. All of this happens before OnInitDialog copies them into the
    // controls.
    if (bEdit)
    {
        dlg.m_caption = LoadText(EText::EditItemCaption);
        dlg.m_okText = LoadText(EText::SaveButton);
        dlg.m_year = members.strYear;
        dlg.m_degree = members.strDegree;
        dlg.m_school = members.strSchool;
        dlg.m_city = members.strCity;
        dlg.m_state = members.strState;
        dlg.m_zip = members.strZip;
        dlg.m_country = members.strCountry;
    }
    // Loading happens here. The row's 1925 is before the first listed year, so the year shows
    // "--", and " Norway" is matched to its item despite the leading blank.
    dlg.OnInitDialog();
    QCOMPARE(dlg.windowTitle(), strCaption);
    QCOMPARE(Find<QPushButton>(dlg, u"okButton"_s)->text(), strOk);
    QCOMPARE(Find<QComboBox>(dlg, u"yearCombo"_s)->currentText(), shown.strYear);
    QCOMPARE(Find<QComboBox>(dlg, u"degreeCombo"_s)->currentText(), shown.strDegree);
    QCOMPARE(Find<QComboBox>(dlg, u"schoolCombo"_s)->currentText(), shown.strSchool);
    QCOMPARE(Find<QLineEdit>(dlg, u"cityEdit"_s)->text(), shown.strCity);
    QCOMPARE(Find<QComboBox>(dlg, u"stateCombo"_s)->currentText(), shown.strState);
    QCOMPARE(Find<QLineEdit>(dlg, u"zipEdit"_s)->text(), shown.strZip);
    QCOMPARE(Find<QComboBox>(dlg, u"countryCombo"_s)->currentText(), shown.strCountry);
}

// An entry reopened shows every text field from its start, however much
// longer than the field its text is: a degree or school of the library's or
// of the user's own, the city and the ZIP code.
void TestAddEditEducationDlg::longTextsShowTheirStart()
{
    CAddEditEducationDlg dlg;
    dlg.m_degree = u"Bachelor of Science in Nursing with a Minor in Public Health Administration"_s;
    dlg.m_school = u"Wright State University"_s;
    dlg.m_city = u"Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch"_s;
    dlg.m_zip = u"SW1A 1AA-1"_s;
    // The library's school, in a field too narrow for it.
    auto* pSchool = Find<QComboBox>(dlg, u"schoolCombo"_s);
    pSchool->setMinimumWidth(0);
    // Half the text's pixel width makes sure the school cannot fit. The minimum is lifted first so
    // that the fixed width may go below it. Both happen before OnInitDialog, so the text is loaded
    // into a field that is already too narrow.
    pSchool->setFixedWidth(pSchool->fontMetrics().horizontalAdvance(dlg.m_school) / 2);
    dlg.OnInitDialog();
    // The stored school equals a library entry, so OnInitDialog selects that item rather than only
    // setting the edit text.
    QCOMPARE(pSchool->currentIndex(), pSchool->findText(dlg.m_school));
    dlg.show();
    // Layout and scrolling apply to a shown widget, so the checks wait until the window is
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QList<const QLineEdit*> edits = {Find<QComboBox>(dlg, u"degreeCombo"_s)->lineEdit(),
                                           pSchool->lineEdit(), Find<QLineEdit>(dlg, u"cityEdit"_s),
                                           Find<QLineEdit>(dlg, u"zipEdit"_s)};
    for (const QLineEdit* pEdit : edits)
    {
        // WhyStartHidden returns an empty string when the text's start is visible; otherwise it
        // returns a reason, which becomes the failure message.
        const QString strWhy = WhyStartHidden(*pEdit);
        QVERIFY2(strWhy.isEmpty(), qPrintable(strWhy));
    }
}

void TestAddEditEducationDlg::degreeCompletesAnywhereInName_data()
{
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<QStringList>("offered");

    // The completer matches anywhere in a name and ignores case. "public" finds "Public" in the
    // middle of a name, and "BACH" finds the start of "Bachelor".
    QTest::newRow("middle of a name") << u"public"_s << QStringList{u"Master of Public Health"_s};
    QTest::newRow("start of a name")
        << u"BACH"_s << QStringList{u"Bachelor of Science in Nursing"_s};
    // " of ", blanks included, occurs inside all three names. They come back in the combo's sorted
    // order, with "associate of Arts" first.
    QTest::newRow("in every name")
        << u" of "_s
        << QStringList{u"associate of Arts"_s, u"Bachelor of Science in Nursing"_s,
                       u"Master of Public Health"_s};
    QTest::newRow("in none") << u"law"_s << QStringList();
}

void TestAddEditEducationDlg::degreeCompletesAnywhereInName()
{
    QFETCH(QString, strTyped);
    QFETCH(QStringList, offered);

    CAddEditEducationDlg dlg;
    dlg.OnInitDialog();
    // The degree combo has a completer once OnInitDialog has run.
    QCompleter* pCompleter = Find<QComboBox>(dlg, u"degreeCombo"_s)->completer();
    QVERIFY(pCompleter);
    pCompleter->setCompletionPrefix(strTyped);
    QStringList completions;
    // setCurrentRow returns false once the row passes the last completion, which ends the loop.
    // With no match it already fails at row 0, and the list stays empty.
    for (int i = 0; pCompleter->setCurrentRow(i); ++i)
        completions.append(pCompleter->currentCompletion());
    QCOMPARE(completions, offered);
}

void TestAddEditEducationDlg::requiredFieldCheck_data()
{
    QTest::addColumn<CFields>("fields");
    QTest::addColumn<QStringList>("missing");

    // Each row gives the fields the user enters and the lines the refusal message should list,
    // empty when OK must succeed.
    const CFields complete = CompleteFields();
    QTest::newRow("complete") << complete << QStringList();
    // With every part empty and no country, State is not asked for. The lines keep the dialog's
    // order (Year, Degree, School, City, State, Zip, Country), each indented by two blanks.
    QTest::newRow("empty: every part but the state")
        << CFields{u"--"_s, {}, {}, {}, u"--"_s, {}, u"--"_s}
        << QStringList{u"  Please enter Year of Graduation."_s,
                       u"  Please enter Degree/Subject."_s,
                       u"  Please enter School/College."_s,
                       u"  Please enter City."_s,
                       u"  Please enter Zip."_s,
                       u"  Please enter Country."_s};
    CFields noState = complete;
    noState.strState = u"--"_s;
    // State is required only for the United States. The same fields pass with Canada, and with no
    // country only Country is reported.
    QTest::newRow("United States without a state")
        << noState << QStringList{u"  Please enter State."_s};
    CFields canada = noState;
    canada.strCountry = u"Canada"_s;
    QTest::newRow("Canada without a state") << canada << QStringList();
    CFields noCountry = noState;
    noCountry.strCountry = u"--"_s;
    QTest::newRow("no country, no state") << noCountry << QStringList{u"  Please enter Country."_s};
    CFields noYearNoZip = complete;
    noYearNoZip.strYear = u"--"_s;
    noYearNoZip.strZip.clear();
    // Two gaps far apart give two lines in form order, with nothing listed between them.
    QTest::newRow("year and zip") << noYearNoZip
                                  << QStringList{u"  Please enter Year of Graduation."_s,
                                                 u"  Please enter Zip."_s};
}

// The check reads the controls; OK closes the dialog and takes the controls'
// texts into the members only when nothing is missing.
void TestAddEditEducationDlg::requiredFieldCheck()
{
    QFETCH(CFields, fields);
    QFETCH(QStringList, missing);

    CAddEditEducationDlg dlg;
    dlg.OnInitDialog();
    Fill(dlg, fields);
    // Clicking the button, rather than calling OnOK, also checks that the button is connected to
    // the check.
    Find<QPushButton>(dlg, u"okButton"_s)->click();

    if (missing.isEmpty())
    {
        // A complete entry raises no message and accepts the dialog. Each member then holds the
        // text its control showed.
        QVERIFY(m_fixture->m_ui.m_messages.isEmpty());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.m_year, fields.strYear);
        QCOMPARE(dlg.m_degree, fields.strDegree);
        QCOMPARE(dlg.m_school, fields.strSchool);
        QCOMPARE(dlg.m_city, fields.strCity);
        QCOMPARE(dlg.m_state, fields.strState);
        QCOMPARE(dlg.m_zip, fields.strZip);
        QCOMPARE(dlg.m_country, fields.strCountry);
        return;
    }
    // A refused OK gives a single error message: the heading line, then each missing part on its
    // own line.
    QCOMPARE(m_fixture->m_ui.m_messages.size(), 1);
    QCOMPARE(m_fixture->m_ui.m_messages.first().strText,
             u"Please fill out all required fields:\n"_s + missing.join(u'\n'));
    QCOMPARE(m_fixture->m_ui.m_messages.first().icon, EMessageIcon::Error);
    QVERIFY(dlg.result() != QDialog::Accepted);
    // The members keep their defaults, "--" for the year and empty for the city. This shows the
    // controls were not copied back when the check failed.
    QCOMPARE(dlg.m_year, u"--"_s); // nothing taken over
    QCOMPARE(dlg.m_city, QString());
}

void TestAddEditEducationDlg::zipTakesTenCharacters()
{
    CAddEditEducationDlg dlg;
    dlg.OnInitDialog();
    auto* pZip = Find<QLineEdit>(dlg, u"zipEdit"_s);
    // Eleven characters are typed one key at a time; the eleventh is dropped, so the ZIP keeps
    // ten, for example "12345-6789".
    QTest::keyClicks(pZip, u"12345-67890"_s);
    QCOMPARE(pZip->text(), u"12345-6789"_s);
}

void TestAddEditEducationDlg::requiredFieldsCarryRedStars()
{
    // No OnInitDialog is needed, because the stars exist once the dialog is built. The state has
    // no star, being required only for the United States.
    CAddEditEducationDlg dlg;
    for (const QString& strName :
         {u"yearStar"_s, u"degreeStar"_s, u"schoolStar"_s, u"cityStar"_s, u"countryStar"_s})
    {
        const auto* pStar = Find<QLabel>(dlg, strName);
        QCOMPARE(pStar->text(), u"*"_s);
        const QPalette& palette = pStar->palette();
        // IsReadableRed judges the label's text colour against its background, so each star must
        // be red and also legible in the palette in use.
        QVERIFY2(
            IsReadableRed(palette.color(QPalette::WindowText), palette.color(QPalette::Window)),
            qPrintable(strName));
    }
}

void TestAddEditEducationDlg::newDegreeAndSchool_data()
{
    QTest::addColumn<QString>("strDegree");
    QTest::addColumn<QString>("strNewDegree");
    QTest::addColumn<QString>("strSchool");
    QTest::addColumn<QString>("strNewSchool");

    // Each row gives the entered degree and school and what GetNewDegree and GetNewSchool should
    // return. They return empty when the library already has the name, ignoring case and outer
    // blanks, and the entered text when it does not.
    QTest::newRow("both known") << u"Bachelor of Science in Nursing"_s << QString()
                                << u"Wright State University"_s << QString();
    QTest::newRow("known but for case")
        << u"ASSOCIATE OF ARTS"_s << QString() << u"université DE montréal"_s << QString();
    QTest::newRow("known but for blanks") << u" Master of Public Health "_s << QString()
                                          << u"Wright State University  "_s << QString();
    QTest::newRow("both new") << u"Doctor of Nursing Practice"_s << u"Doctor of Nursing Practice"_s
                              << u"Sinclair College"_s << u"Sinclair College"_s;
    // Beginning a library name is not knowing it: "Bachelor" and "Wright" count as new.
    QTest::newRow("a part of a known one is new")
        << u"Bachelor"_s << u"Bachelor"_s << u"Wright"_s << u"Wright"_s;
}

void TestAddEditEducationDlg::newDegreeAndSchool()
{
    QFETCH(QString, strDegree);
    QFETCH(QString, strNewDegree);
    QFETCH(QString, strSchool);
    QFETCH(QString, strNewSchool);

    CAddEditEducationDlg dlg;
    dlg.OnInitDialog();
    // The members are set after OnInitDialog, where OnOK would leave them. The Get methods compare
    // these members with the library lists loaded at init.
    dlg.m_degree = strDegree;
    dlg.m_school = strSchool;
    QCOMPARE(dlg.GetNewDegree(), strNewDegree);
    QCOMPARE(dlg.GetNewSchool(), strNewSchool);
}

void TestAddEditEducationDlg::learnsDegreeAndSchool_data()
{
    QTest::addColumn<QString>("strDegree");
    QTest::addColumn<QString>("strSchool");
    QTest::addColumn<QStringList>("degrees");
    QTest::addColumn<QStringList>("schools");

    // The expected lists keep the library's file order, with learned names appended at the end
    // rather than sorted in.
    const QStringList degrees{u"Bachelor of Science in Nursing"_s, u"associate of Arts"_s,
                              u"Master of Public Health"_s};
    const QStringList schools{u"Wright State University"_s, u"Université de Montréal"_s};
    QTest::newRow("new degree and school")
        << u"Doctor of Nursing Practice"_s << u"Sinclair College"_s
        << degrees + QStringList{u"Doctor of Nursing Practice"_s}
        << schools + QStringList{u"Sinclair College"_s};
    // The degree is saved without its outer blanks. The school, known but for case, is not added
    // again.
    QTest::newRow("new degree only, trimmed")
        << u"  Doctor of Nursing Practice "_s << u"wright state university"_s
        << degrees + QStringList{u"Doctor of Nursing Practice"_s} << schools;
    QTest::newRow("known but for case")
        << u"BACHELOR OF SCIENCE IN NURSING"_s << u"Université de Montréal"_s << degrees << schools;
}

void TestAddEditEducationDlg::learnsDegreeAndSchool()
{
    QFETCH(QString, strDegree);
    QFETCH(QString, strSchool);
    QFETCH(QStringList, degrees);
    QFETCH(QStringList, schools);

    CAddEditEducationDlg dlg;
    dlg.OnInitDialog();
    CFields fields = CompleteFields();
    fields.strDegree = strDegree;
    fields.strSchool = strSchool;
    Fill(dlg, fields);
    // OnOK copies the controls into the members first. LearnDegreeAndSchool then works from those
    // members, so the calls must come in this order.
    dlg.OnOK();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    dlg.LearnDegreeAndSchool();

    QVERIFY(m_fixture->m_ui.m_messages.isEmpty());
    // A fresh reader reopens the file, which proves the names were written to disk and not only
    // held by the dialog.
    QCOMPARE(m_fixture->Degrees(), degrees);
    QCOMPARE(m_fixture->Schools(), schools);
}

// A library that went away while the dialog was open is reported, not made
// anew with nothing but the degree in it.
void TestAddEditEducationDlg::learningWithoutLibraryCreatesNone()
{
    CAddEditEducationDlg dlg;
    dlg.OnInitDialog();
    dlg.m_degree = u"Doctor of Nursing Practice"_s;
    // The file is removed after OnInitDialog. The dialog has already loaded its lists, and only
    // the learning step finds the library gone.
    QVERIFY(QFile::remove(m_fixture->m_strLibrary));
    dlg.LearnDegreeAndSchool();
    QCOMPARE(m_fixture->m_ui.MessageIds(), QList<int>{IDS_DATABASE_NOT_FOUND});
    // No file may appear at the library's path afterwards.
    QVERIFY(!QFile::exists(m_fixture->m_strLibrary));
}

void TestAddEditEducationDlg::learningThatCannotSaveSaysSo()
{
    CAddEditEducationDlg dlg;
    dlg.OnInitDialog();
    dlg.m_degree = u"Doctor of Nursing Practice"_s;
    // The library's bytes before the failed save, compared at the end.
    const QByteArray before = ReadFileBytes(m_fixture->m_strLibrary);
    {
        // The limit object lives only inside the braces, so it is gone before the file is read
        // back. IsSet is checked so the test does not pass without the limit in force.
        const CFileSizeLimit limit(16);
        QVERIFY(limit.IsSet());
        dlg.LearnDegreeAndSchool();
    }
    // A good library that cannot be written is never called corrupted.
    QCOMPARE(m_fixture->m_ui.m_messages.size(), 1);
    // The text starts with the cannot-be-written message and may go on past it.
    QVERIFY(m_fixture->m_ui.m_messages.first().strText.startsWith(
        LoadText(EText::LibraryCannotBeWritten)));
    QCOMPARE(m_fixture->m_ui.m_messages.first().icon, EMessageIcon::Error);
    // The library on disk is byte for byte as before the failed save.
    QCOMPARE(ReadFileBytes(m_fixture->m_strLibrary), before);
}

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestAddEditEducationDlg)
#include "tst_addediteducationdlg.moc"
