/*
 * Qt Test suite for the contact-info editor page, which loads a CContactInfo record into its
 * controls and reads it back. Most tests build a fresh CPageFixture: a document plus a shown page
 * pointing at it, so focus, layout and the document's modified flag behave as in the application.
 * The page's behaviour is driven through LoadContact, ReadContact, OnKillActive, simulated keys
 * and child widgets looked up by object name. Data-driven tests pair a _data slot that fills named
 * columns with a test slot that fetches them. The placement and dialog-unit helpers are also
 * checked directly as pure functions.
 */
#include "CompleteContact.h"
#include "FakeUserInterface.h"
#include "LineEditStart.h"
#include "ReadableRed.h"
#include "document/ContactInfo.h"
#include "document/VitaforgeDoc.h"
#include "editor/ContactBlockLayout.h"
#include "editor/ContactInfoPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Lets CContactInfo travel through QTest data columns and QFETCH, as
// requiredFieldsCheckedOnLeaving_data does with a whole record per row.
Q_DECLARE_METATYPE(CContactInfo)

// The record in failure messages, its fields in order.
char* toString(const CContactInfo& contact)
{
    const QStringList fields = {contact.FirstName, contact.LastName,     contact.MiddleName,
                                contact.City,      contact.State,        contact.Zip,
                                contact.Phone1,    contact.Phone2,       contact.Phone3,
                                contact.PhoneType, contact.AltPhone1,    contact.AltPhone2,
                                contact.AltPhone3, contact.AltPhoneType, contact.Email};
    // QCOMPARE on two records prints them through this overload on a mismatch. The '|' separator
    // keeps empty fields visible as adjacent bars, so a cleared field can be spotted.
    // QTest::toString hands back a newly allocated buffer that the test library frees after
    // printing.
    return QTest::toString(fields.join(u'|'));
}

namespace
{

// The complete record with the given fields emptied.
CContactInfo Without(std::initializer_list<QString CContactInfo::*> fields)
{
    // Starts from CompleteContact, so only the listed fields differ from a passing record. An
    // empty list returns the complete record unchanged, and a field listed twice is simply cleared
    // twice.
    CContactInfo contact = CompleteContact();
    for (QString CContactInfo::*pField : fields)
        (contact.*pField).clear();
    return contact;
}

QString FocusName(const QWidget& page)
{
    // Returns an empty name when no child has been given focus, so a comparison with an expected
    // name fails instead of dereferencing null.
    return page.focusWidget() ? page.focusWidget()->objectName() : QString();
}

// A page that edits doc, shown so that focus and layout behave as on screen.
struct CPageFixture
{
    // m_pDoc is set before the page is shown, so whatever the page does to the document from then
    // on reaches this fixture's doc.
    CPageFixture()
    {
        page.m_pDoc = &doc;
        page.resize(700, 400);
        page.show();
    }

    // Declared before page, so doc is constructed first and destroyed last, and page's pointer to
    // it stays valid for the page's whole lifetime.
    CVitaforgeDoc doc;
    CContactInfoPage page;
};
} // namespace

// QTest runs each private slot as a test in declaration order. A slot ending in _data supplies the
// rows for the slot of the same name without that suffix.
class TestContactInfoPage : public QObject
{
    Q_OBJECT

private slots:
    void loadThenReadGivesBackAllFields();
    void readBeforeLoadLeavesRecordUntouched();
    void emptyRecordShowsPlaceholders();
    void longTextsShowTheirStart();
    void listsSelectFirstItemBeginningWithText_data();
    void listsSelectFirstItemBeginningWithText();
    void listsHoldTheirChoices();
    void everyStoredStateSelectsItself();
    void typingKeepsLimitsAndDigits_data();
    void typingKeepsLimitsAndDigits();
    void phonePartsMoveFocus_data();
    void phonePartsMoveFocus();
    void requiredFieldsCheckedOnLeaving_data();
    void requiredFieldsCheckedOnLeaving();
    void userChangesMarkModified_data();
    void userChangesMarkModified();
    void arrangementAndTabOrderFollowTemplate();
    void starsAreRedOtherLabelsAreNot();
    void blockTopLeft_data();
    void blockTopLeft();
    void dialogUnits_data();
    void dialogUnits();
    void blockStaysCentredWhenResized_data();
    void blockStaysCentredWhenResized();
};

void TestContactInfoPage::loadThenReadGivesBackAllFields()
{
    CPageFixture fixture;
    const CContactInfo contact = CompleteContact();
    fixture.page.LoadContact(contact);

    CContactInfo read;
    // Email is preset to a different value, so the comparison proves that ReadContact overwrites
    // every field, not only the ones that differ from a default.
    read.Email = u"stale"_s;
    QVERIFY(fixture.page.ReadContact(read));
    QCOMPARE(read, contact);
    // Loading must set the loaded flag without marking the document modified. It must also leave
    // the focus on the first field.
    QVERIFY(fixture.page.m_bLoaded);
    QVERIFY(!fixture.doc.IsModified());
    QCOMPARE(FocusName(fixture.page), u"firstNameEdit"_s);
}

void TestContactInfoPage::readBeforeLoadLeavesRecordUntouched()
{
    CPageFixture fixture;
    CContactInfo read = CompleteContact();
    // Without a prior LoadContact, ReadContact reports failure. The record passed in must come
    // back equal to the complete contact it started as.
    QVERIFY(!fixture.page.ReadContact(read));
    QCOMPARE(read, CompleteContact());
}

void TestContactInfoPage::emptyRecordShowsPlaceholders()
{
    CPageFixture fixture;
    fixture.page.LoadContact(CContactInfo());

    // The combo boxes cannot show an empty value, so an empty record reads back with their first
    // items. State gives "--" and both phone types give "Cell", while every text field stays
    // empty.
    CContactInfo expected;
    expected.State = u"--"_s;
    expected.PhoneType = u"Cell"_s;
    expected.AltPhoneType = u"Cell"_s;
    CContactInfo read;
    QVERIFY(fixture.page.ReadContact(read));
    QCOMPARE(read, expected);
    QVERIFY(!fixture.doc.IsModified());
}

// A stored contact shows its text fields from their start, however much
// longer than the field the text is (the names, at most 32 characters, fit).
void TestContactInfoPage::longTextsShowTheirStart()
{
    CPageFixture fixture;
    CContactInfo contact = CompleteContact();
    // Cut to 48 characters, the city limit that typingKeepsLimitsAndDigits checks, so the whole
    // text can be stored in the edit. The e-mail is 70 characters, well over the visible width but
    // within its 256 limit.
    contact.City = u"Llanfairpwllgwyngyllgogerychwyrndrobwllllantysilio"_s.left(48);
    contact.Email = u"maximiliana.featherstonehaugh-cholmondeley@university-hospital.example"_s;
    fixture.page.LoadContact(contact);
    // Waits until the page is really on screen, so each edit has its final size before
    // WhyStartHidden inspects it. An empty reason means the first character is in view.
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.page));
    for (const QString& strName : {u"cityEdit"_s, u"emailEdit"_s})
    {
        const auto* pEdit = fixture.page.findChild<QLineEdit*>(strName);
        QVERIFY2(pEdit, qPrintable(strName));
        const QString strWhy = WhyStartHidden(*pEdit);
        QVERIFY2(strWhy.isEmpty(), qPrintable(strWhy));
    }
}

void TestContactInfoPage::listsSelectFirstItemBeginningWithText_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("phoneType");
    QTest::addColumn<QString>("expectedState");
    QTest::addColumn<QString>("expectedPhoneType");

    // Matching ignores case and needs the item to begin with the whole stored text. The first item
    // in list order wins, and no match falls back to the first item ("--" or "Cell").
    QTest::newRow("case ignored") << u"ca"_s << u"work"_s << u"CA"_s << u"Work"_s;
    QTest::newRow("district") << u"dc"_s << u"Cell"_s << u"DC"_s << u"Cell"_s;
    QTest::newRow("state after the district") << u"DE"_s << u"Home"_s << u"DE"_s << u"Home"_s;
    // Several codes begin with "N"; NC is expected because it is the first of them in the sorted
    // list. "h" likewise selects "Home".
    QTest::newRow("first of several") << u"N"_s << u"h"_s << u"NC"_s << u"Home"_s;
    QTest::newRow("no match") << u"X"_s << u"Fax"_s << u"--"_s << u"Cell"_s;
    // "TXX" does not select "TX" and "Cellular" does not select "Cell", because the item must be
    // at least as long as the text it begins with.
    QTest::newRow("longer than item") << u"TXX"_s << u"Cellular"_s << u"--"_s << u"Cell"_s;
}

void TestContactInfoPage::listsSelectFirstItemBeginningWithText()
{
    QFETCH(QString, state);
    QFETCH(QString, phoneType);
    QFETCH(QString, expectedState);
    QFETCH(QString, expectedPhoneType);
    CPageFixture fixture;
    CContactInfo contact = CompleteContact();
    contact.State = state;
    contact.PhoneType = phoneType;
    // Both phone types get the same text, so one row checks both combo boxes.
    contact.AltPhoneType = phoneType;
    fixture.page.LoadContact(contact);

    CContactInfo read;
    QVERIFY(fixture.page.ReadContact(read));
    QCOMPARE(read.State, expectedState);
    QCOMPARE(read.PhoneType, expectedPhoneType);
    QCOMPARE(read.AltPhoneType, expectedPhoneType);
}

void TestContactInfoPage::listsHoldTheirChoices()
{
    // No fixture or document is needed: the list contents must already exist once the page is
    // constructed.
    CContactInfoPage page;
    auto* pState = page.findChild<QComboBox*>(u"stateCombo"_s);
    QVERIFY(pState);
    QStringList states;
    for (int i = 0; i < pState->count(); ++i)
        states.append(pState->itemText(i));
    // 52 entries are the "--" placeholder plus 51 codes, DC among them.
    QCOMPARE(states.size(), 52);
    QCOMPARE(states.first(), u"--"_s);
    QCOMPARE(states.mid(1, 4), (QStringList{u"AK"_s, u"AL"_s, u"AR"_s, u"AZ"_s}));
    QCOMPARE(states.mid(states.indexOf(u"CT"_s), 3), (QStringList{u"CT"_s, u"DC"_s, u"DE"_s}));
    QCOMPARE(states.last(), u"WY"_s);
    // The whole list, placeholder included, must already be sorted. "--" sorts first because '-'
    // comes before every capital letter.
    QStringList sorted = states;
    sorted.sort();
    QCOMPARE(states, sorted);
    // The set having 52 entries as well proves no code appears twice.
    QCOMPARE(QSet<QString>(states.begin(), states.end()).size(), 52);

    for (const QString& strName : {u"phoneTypeCombo"_s, u"altPhoneTypeCombo"_s})
    {
        auto* pType = page.findChild<QComboBox*>(strName);
        QVERIFY(pType);
        QCOMPARE(pType->count(), 3);
        QCOMPARE(pType->itemText(0), u"Cell"_s);
        QCOMPARE(pType->itemText(1), u"Home"_s);
        QCOMPARE(pType->itemText(2), u"Work"_s);
    }
}

// Templates store the state as its code; each code of the list, in either
// case, must select itself when the template is read again.
void TestContactInfoPage::everyStoredStateSelectsItself()
{
    CPageFixture fixture;
    const auto* pState = fixture.page.findChild<QComboBox*>(u"stateCombo"_s);
    QVERIFY(pState);
    // Starts at 1 to skip the "--" placeholder. One fixture is reused, so each LoadContact must
    // replace the previous selection rather than keep it.
    for (int i = 1; i < pState->count(); ++i)
    {
        const QString strCode = pState->itemText(i);
        for (const QString& strStored : {strCode, strCode.toLower()})
        {
            CContactInfo contact = CompleteContact();
            contact.State = strStored;
            fixture.page.LoadContact(contact);
            QCOMPARE(pState->currentText(), strCode);
        }
    }
}

void TestContactInfoPage::typingKeepsLimitsAndDigits_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    // 8 characters repeated 40 times gives 320, longer than every limit, 256 included. It mixes
    // letters, a hyphen, a space, a digit and an apostrophe, which the text fields are expected to
    // accept, so only the length limit shortens it.
    const QString strLong = u"Abc-d 1'"_s.repeated(40);
    QTest::newRow("first name 32") << u"firstNameEdit"_s << strLong << strLong.left(32);
    QTest::newRow("last name 32") << u"lastNameEdit"_s << strLong << strLong.left(32);
    QTest::newRow("middle name 32") << u"middleNameEdit"_s << strLong << strLong.left(32);
    QTest::newRow("city 48") << u"cityEdit"_s << strLong << strLong.left(48);
    QTest::newRow("e-mail 256") << u"emailEdit"_s << strLong << strLong.left(256);
    // Digit fields drop every non-digit and stop at their length. "7a3-3 0x1 99" yields the digits
    // 7,3,3,0,1,9,9, of which the first five give 73301. Likewise "01+42 9" gives 0,1,4,2,9, kept
    // as 0142 with its leading zero.
    QTest::newRow("zip 5 digits") << u"zipEdit"_s << u"7a3-3 0x1 99"_s << u"73301"_s;
    QTest::newRow("area code 3 digits") << u"phone1Edit"_s << u"5.1-2 9"_s << u"512"_s;
    QTest::newRow("exchange 3 digits") << u"phone2Edit"_s << u"(55)5 9"_s << u"555"_s;
    QTest::newRow("line 4 digits") << u"phone3Edit"_s << u"01+42 9"_s << u"0142"_s;
    QTest::newRow("alt area code 3 digits") << u"altPhone1Edit"_s << u"7e3 79"_s << u"737"_s;
    QTest::newRow("alt exchange 3 digits") << u"altPhone2Edit"_s << u"5#55 9"_s << u"555"_s;
    QTest::newRow("alt line 4 digits") << u"altPhone3Edit"_s << u"0,1 99 9"_s << u"0199"_s;
}

void TestContactInfoPage::typingKeepsLimitsAndDigits()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    CPageFixture fixture;
    // An empty record leaves every edit empty, so the typed text alone decides the result.
    fixture.page.LoadContact(CContactInfo());
    auto* pEdit = fixture.page.findChild<QLineEdit*>(edit);
    QVERIFY(pEdit);

    // keyClicks sends every key to this edit even after a full phone part has moved the focus
    // onward. Extra digits therefore reach the edit and must be refused by it.
    QTest::keyClicks(pEdit, typed);
    QCOMPARE(pEdit->text(), expected);
}

void TestContactInfoPage::phonePartsMoveFocus_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<QString>("expectedFocus");

    // Typing the digit that fills a phone part moves the focus to the next part. A full line part
    // moves it to that number's type combo, and a part not yet full keeps the focus.
    QTest::newRow("area code full") << u"phone1Edit"_s << u""_s << u"512"_s << 0 << u"phone2Edit"_s;
    QTest::newRow("area code short") << u"phone1Edit"_s << u""_s << u"51"_s << 0 << u"phone1Edit"_s;
    QTest::newRow("exchange full") << u"phone2Edit"_s << u""_s << u"555"_s << 0 << u"phone3Edit"_s;
    QTest::newRow("line full") << u"phone3Edit"_s << u""_s << u"0142"_s << 0 << u"phoneTypeCombo"_s;
    QTest::newRow("line short") << u"phone3Edit"_s << u""_s << u"014"_s << 0 << u"phone3Edit"_s;
    QTest::newRow("alt area code full")
        << u"altPhone1Edit"_s << u""_s << u"737"_s << 0 << u"altPhone2Edit"_s;
    QTest::newRow("alt exchange full")
        << u"altPhone2Edit"_s << u""_s << u"555"_s << 0 << u"altPhone3Edit"_s;
    QTest::newRow("alt line full")
        << u"altPhone3Edit"_s << u""_s << u"0199"_s << 0 << u"altPhoneTypeCombo"_s;
    // Backspace that empties the exchange or line part moves the focus back to the previous part.
    // Emptying an area code keeps the focus, as the "stays" rows check. One backspace on "55"
    // leaves "5", so the focus stays.
    QTest::newRow("exchange emptied") << u"phone2Edit"_s << u"5"_s << u""_s << 1 << u"phone1Edit"_s;
    QTest::newRow("exchange not yet empty")
        << u"phone2Edit"_s << u"55"_s << u""_s << 1 << u"phone2Edit"_s;
    QTest::newRow("line emptied") << u"phone3Edit"_s << u"01"_s << u""_s << 2 << u"phone2Edit"_s;
    QTest::newRow("area code emptied stays")
        << u"phone1Edit"_s << u"5"_s << u""_s << 1 << u"phone1Edit"_s;
    QTest::newRow("alt exchange emptied")
        << u"altPhone2Edit"_s << u"5"_s << u""_s << 1 << u"altPhone1Edit"_s;
    QTest::newRow("alt line emptied")
        << u"altPhone3Edit"_s << u"0"_s << u""_s << 1 << u"altPhone2Edit"_s;
    QTest::newRow("alt area code emptied stays")
        << u"altPhone1Edit"_s << u"7"_s << u""_s << 1 << u"altPhone1Edit"_s;
}

void TestContactInfoPage::phonePartsMoveFocus()
{
    QFETCH(QString, edit);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(QString, expectedFocus);
    CPageFixture fixture;
    fixture.page.LoadContact(CContactInfo());
    auto* pEdit = fixture.page.findChild<QLineEdit*>(edit);
    QVERIFY(pEdit);
    // setText puts the cursor at the end, so the backspaces below delete from the end of the start
    // text.
    pEdit->setText(start);
    pEdit->setFocus();
    // Confirms the focus really landed on the edit before typing. Otherwise a focus move could not
    // be told apart from a focus that never arrived.
    QCOMPARE(FocusName(fixture.page), edit);

    QTest::keyClicks(pEdit, typed);
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(pEdit, Qt::Key_Backspace);
    QCOMPARE(FocusName(fixture.page), expectedFocus);
}

// Each row: the record on the page, the control that should hold the focus
// after a refusal (empty when the page may be left) and the lines the warning
// adds after the required-fields sentence.
void TestContactInfoPage::requiredFieldsCheckedOnLeaving_data()
{
    QTest::addColumn<CContactInfo>("contact");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("extraLines");

    using C = CContactInfo;
    // The warning lines are spelled out in full because the message text is compared exactly.
    const QString strEmailLine =
        u"The e-mail address needs an \"@\" and a domain, such as name@example.com."_s;
    const QString strAltPhoneLine =
        u"The alternative phone number must be complete or left empty."_s;
    const auto withEmail = [](const QString& strEmail)
    {
        CContactInfo contact = CompleteContact();
        contact.Email = strEmail;
        return contact;
    };

    QTest::newRow("complete") << CompleteContact() << QString() << QStringList();
    // The middle name and all three alternative phone parts are optional, so emptying them still
    // lets the page be left.
    QTest::newRow("optional fields empty")
        << Without({&C::MiddleName, &C::AltPhone1, &C::AltPhone2, &C::AltPhone3}) << QString()
        << QStringList();
    // The message names the fields left empty by their labels, in page order.
    const auto missing = [](const QString& strLabels) { return u"Missing: %1."_s.arg(strLabels); };
    QTest::newRow("no first name")
        << Without({&C::FirstName}) << u"firstNameEdit"_s << QStringList{missing(u"First Name"_s)};
    QTest::newRow("no last name") << Without({&C::LastName}) << u"lastNameEdit"_s
                                  << QStringList{missing(u"Last Name"_s)};
    QTest::newRow("no city") << Without({&C::City}) << u"cityEdit"_s
                             << QStringList{missing(u"City"_s)};
    // An emptied state loads as the "--" placeholder, which must count as missing and take the
    // focus to the state combo.
    QTest::newRow("no state") << Without({&C::State}) << u"stateCombo"_s
                              << QStringList{missing(u"State"_s)};
    QTest::newRow("no zip") << Without({&C::Zip}) << u"zipEdit"_s << QStringList{missing(u"Zip"_s)};
    // Each of the three phone parts is reported under the single label "Phone", but the focus goes
    // to the part that is empty.
    QTest::newRow("no area code") << Without({&C::Phone1}) << u"phone1Edit"_s
                                  << QStringList{missing(u"Phone"_s)};
    QTest::newRow("no exchange") << Without({&C::Phone2}) << u"phone2Edit"_s
                                 << QStringList{missing(u"Phone"_s)};
    QTest::newRow("no line") << Without({&C::Phone3}) << u"phone3Edit"_s
                             << QStringList{missing(u"Phone"_s)};
    QTest::newRow("no e-mail") << Without({&C::Email}) << u"emailEdit"_s
                               << QStringList{missing(u"Email"_s)};
    // The labels are listed in page order, and the focus goes to the earliest empty field, City,
    // whatever order the fields were emptied in.
    QTest::newRow("first missing in page order wins")
        << Without({&C::Email, &C::Phone2, &C::City}) << u"cityEdit"_s
        << QStringList{missing(u"City, Phone, Email"_s)};
    QTest::newRow("empty form") << CContactInfo() << u"firstNameEdit"_s
                                << QStringList{missing(u"First Name, Last Name, City, State, "
                                                       u"Zip, Phone, Email"_s)};

    // The rows below expect an e-mail with text before "@" and a dot inside the part after "@",
    // not at its end. Subdomains and a "+" are accepted.
    QTest::newRow("e-mail without @")
        << withEmail(u"ann.lee.example.com"_s) << u"emailEdit"_s << QStringList{strEmailLine};
    QTest::newRow("e-mail without dot after @")
        << withEmail(u"ann.lee@example"_s) << u"emailEdit"_s << QStringList{strEmailLine};
    QTest::newRow("e-mail with nothing before @")
        << withEmail(u"@example.com"_s) << u"emailEdit"_s << QStringList{strEmailLine};
    QTest::newRow("e-mail domain ends with dot")
        << withEmail(u"ann@example."_s) << u"emailEdit"_s << QStringList{strEmailLine};
    QTest::newRow("e-mail subdomains and plus")
        << withEmail(u"ann.lee+cv@mail.example.org"_s) << QString() << QStringList();

    const QString strAltMissing = missing(u"Alt. Phone"_s);
    // A partly filled alternative phone is reported both in the missing list and by its own line,
    // with the focus on its first empty part.
    QTest::newRow("alt phone area code only")
        << Without({&C::AltPhone2, &C::AltPhone3}) << u"altPhone2Edit"_s
        << QStringList{strAltMissing, strAltPhoneLine};
    QTest::newRow("alt phone without line") << Without({&C::AltPhone3}) << u"altPhone3Edit"_s
                                            << QStringList{strAltMissing, strAltPhoneLine};
    QTest::newRow("alt phone line only")
        << Without({&C::AltPhone1, &C::AltPhone2}) << u"altPhone1Edit"_s
        << QStringList{strAltMissing, strAltPhoneLine};

    CContactInfo several = withEmail(u"ann.lee"_s);
    several.LastName.clear();
    several.AltPhone2.clear();
    // The lines come in a fixed order: the missing list, then the e-mail line, then the
    // alternative phone line. The focus goes to the earliest fault in page order, here the last
    // name.
    QTest::newRow("missing field, bad e-mail and partial alt phone")
        << several << u"lastNameEdit"_s
        << QStringList{missing(u"Last Name, Alt. Phone"_s), strEmailLine, strAltPhoneLine};
    // An empty e-mail is reported only as missing, without the format line. The alternative phone
    // row comes before the e-mail, so its first part takes the focus.
    QTest::newRow("partial alt phone before empty e-mail")
        << Without({&C::AltPhone1, &C::Email}) << u"altPhone1Edit"_s
        << QStringList{missing(u"Alt. Phone, Email"_s), strAltPhoneLine};
}

void TestContactInfoPage::requiredFieldsCheckedOnLeaving()
{
    QFETCH(CContactInfo, contact);
    QFETCH(QString, focus);
    QFETCH(QStringList, extraLines);
    // Constructed before the fixture; the test reads back the messages raised while leaving the
    // page through ui.m_messages.
    CFakeUserInterface ui;
    CPageFixture fixture;
    fixture.page.LoadContact(contact);
    CContactInfo before;
    // The record is read before and after the check, so OnKillActive is proven not to change any
    // field whether it refuses or allows leaving.
    QVERIFY(fixture.page.ReadContact(before));
    // The middle name is never at fault: a refusal must move the focus away.
    fixture.page.findChild<QLineEdit*>(u"middleNameEdit"_s)->setFocus();

    const bool bCanLeave = focus.isEmpty();
    // OnKillActive returns whether the page may be left. Rows with an empty focus name expect true
    // and no message at all.
    QCOMPARE(fixture.page.OnKillActive(), bCanLeave);
    if (bCanLeave)
    {
        QVERIFY(ui.m_messages.isEmpty());
    }
    else
    {
        QCOMPARE(ui.m_messages.size(), 1);
        const QStringList lines =
            QStringList{u"All required fields should be filled out."_s} + extraLines;
        QCOMPARE(ui.m_messages.first().strText, lines.join(u'\n'));
        QCOMPARE(ui.m_messages.first().icon, EMessageIcon::Warning);
        QCOMPARE(FocusName(fixture.page), focus);
    }
    CContactInfo after;
    QVERIFY(fixture.page.ReadContact(after));
    QCOMPARE(after, before);
}

void TestContactInfoPage::userChangesMarkModified_data()
{
    QTest::addColumn<QString>("control");

    for (const QString& strName :
         {u"firstNameEdit"_s, u"lastNameEdit"_s, u"middleNameEdit"_s, u"cityEdit"_s,
          u"stateCombo"_s, u"zipEdit"_s, u"phone1Edit"_s, u"phone2Edit"_s, u"phone3Edit"_s,
          u"phoneTypeCombo"_s, u"altPhone1Edit"_s, u"altPhone2Edit"_s, u"altPhone3Edit"_s,
          u"altPhoneTypeCombo"_s, u"emailEdit"_s})
        QTest::newRow(qPrintable(strName)) << strName;
}

void TestContactInfoPage::userChangesMarkModified()
{
    QFETCH(QString, control);
    CPageFixture fixture;
    // The complete record is loaded so every control holds a value. Loading alone must leave the
    // document unmodified, so the later check sees only the user's change.
    fixture.page.LoadContact(CompleteContact());
    QVERIFY(!fixture.doc.IsModified());

    QWidget* pControl = fixture.page.findChild<QWidget*>(control);
    QVERIFY(pControl);
    if (auto* pCombo = qobject_cast<QComboBox*>(pControl))
    {
        const int nBefore = pCombo->currentIndex();
        // Up moves to the previous item. The check below confirms the selection really changed,
        // otherwise the modified check would prove nothing.
        QTest::keyClick(pCombo, Qt::Key_Up);
        QCOMPARE_NE(pCombo->currentIndex(), nBefore);
    }
    else
    {
        // A filled field opens with its cursor before the first character.
        QTest::keyClick(pControl, Qt::Key_End);
        // End then Backspace deletes the last character, a change the user makes through the
        // keyboard.
        QTest::keyClick(pControl, Qt::Key_Backspace);
    }
    QVERIFY(fixture.doc.IsModified());
}

void TestContactInfoPage::arrangementAndTabOrderFollowTemplate()
{
    CPageFixture fixture;
    const QList<QStringList> rows = {
        {u"firstNameStar"_s, u"firstNameLabel"_s, u"firstNameEdit"_s},
        {u"lastNameStar"_s, u"lastNameLabel"_s, u"lastNameEdit"_s},
        {u"middleNameLabel"_s, u"middleNameEdit"_s},
        {u"cityStar"_s, u"cityStateZipLabel"_s, u"cityEdit"_s, u"stateCombo"_s, u"zipEdit"_s},
        {u"phoneStar"_s, u"phoneLabel"_s, u"phone1Edit"_s, u"phoneDash1"_s, u"phone2Edit"_s,
         u"phoneDash2"_s, u"phone3Edit"_s, u"phoneTypeCombo"_s},
        {u"altPhoneLabel"_s, u"altPhone1Edit"_s, u"altPhoneDash1"_s, u"altPhone2Edit"_s,
         u"altPhoneDash2"_s, u"altPhone3Edit"_s, u"altPhoneTypeCombo"_s},
        {u"emailStar"_s, u"emailLabel"_s, u"emailEdit"_s},
    };
    // Starting at -1 lets the first row sit at any non-negative top. Each later widget must start
    // below the lowest widget of the row before it.
    int nPreviousBottom = -1;
    for (const QStringList& row : rows)
    {
        int nPreviousRight = -1;
        int nRowBottom = -1;
        for (const QString& strName : row)
        {
            auto* pWidget = fixture.page.findChild<QWidget*>(strName);
            QVERIFY2(pWidget, qPrintable(strName));
            const QRect rect = pWidget->geometry();
            // Within a row every widget must begin right of the previous one's right edge, so the
            // named order is also the left-to-right order and nothing overlaps.
            QVERIFY2(rect.left() > nPreviousRight, qPrintable(strName));
            QVERIFY2(rect.top() > nPreviousBottom, qPrintable(strName));
            nPreviousRight = rect.right();
            nRowBottom = qMax(nRowBottom, rect.bottom());
        }
        nPreviousBottom = nRowBottom;
    }

    const QStringList tabOrder = {u"firstNameEdit"_s,  u"lastNameEdit"_s,      u"middleNameEdit"_s,
                                  u"cityEdit"_s,       u"stateCombo"_s,        u"zipEdit"_s,
                                  u"phone1Edit"_s,     u"phone2Edit"_s,        u"phone3Edit"_s,
                                  u"phoneTypeCombo"_s, u"altPhone1Edit"_s,     u"altPhone2Edit"_s,
                                  u"altPhone3Edit"_s,  u"altPhoneTypeCombo"_s, u"emailEdit"_s};
    QStringList chain;
    QWidget* pWidget = fixture.page.findChild<QWidget*>(tabOrder.first());
    // The focus chain is circular, so the walk stops once as many names as expected are collected.
    // Widgets without Tab focus, such as labels and dashes, are skipped.
    while (pWidget && chain.size() < tabOrder.size())
    {
        if (pWidget->focusPolicy() & Qt::TabFocus)
            chain.append(pWidget->objectName());
        pWidget = pWidget->nextInFocusChain();
    }
    QCOMPARE(chain, tabOrder);
}

void TestContactInfoPage::starsAreRedOtherLabelsAreNot()
{
    CContactInfoPage page;
    // Built without a fixture: titles, texts and palettes must be set once the page is
    // constructed.
    QCOMPARE(page.windowTitle(), u"Contact Info"_s);
    const QMap<QString, QString> texts = {
        {u"firstNameStar"_s, u"*"_s},
        {u"lastNameStar"_s, u"*"_s},
        {u"cityStar"_s, u"*"_s},
        {u"phoneStar"_s, u"*"_s},
        {u"emailStar"_s, u"*"_s},
        {u"firstNameLabel"_s, u"First Name:"_s},
        {u"lastNameLabel"_s, u"Last Name:"_s},
        {u"middleNameLabel"_s, u"Middle Name:"_s},
        {u"cityStateZipLabel"_s, u"City, State, Zip:"_s},
        {u"phoneLabel"_s, u"Phone:"_s},
        {u"altPhoneLabel"_s, u"Alt. Phone:"_s},
        {u"emailLabel"_s, u"Email:"_s},
        {u"phoneDash1"_s, u"-"_s},
        {u"phoneDash2"_s, u"-"_s},
        {u"altPhoneDash1"_s, u"-"_s},
        {u"altPhoneDash2"_s, u"-"_s},
    };
    // The labels only screen readers find are never shown.
    QList<QLabel*> labels;
    for (QLabel* pLabel : page.findChildren<QLabel*>())
    {
        if (pLabel->objectName().endsWith(u"AccessibleLabel"_s))
            QVERIFY(pLabel->isHidden());
        else
            labels.append(pLabel);
    }
    // The count of visible labels must match the map exactly, so an extra label would fail here. A
    // label with an unlisted name would also fail the text check, since value() then returns an
    // empty string.
    QCOMPARE(labels.size(), texts.size());
    for (const QLabel* pLabel : labels)
    {
        const QString strName = pLabel->objectName();
        QCOMPARE(pLabel->text(), texts.value(strName));
        const bool bStar = strName.endsWith(u"Star"_s);
        const QPalette& palette = pLabel->palette();
        // Red is judged from the label's own text colour against its background. Every star must
        // pass and every other label must fail.
        const bool bRed =
            IsReadableRed(palette.color(QPalette::WindowText), palette.color(QPalette::Window));
        QVERIFY2(bRed == bStar, qPrintable(strName));
    }
}

void TestContactInfoPage::blockTopLeft_data()
{
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<int>("blockWidth");
    QTest::addColumn<QPoint>("expected");

    // The expected x is half of page width minus block width, truncated toward zero, and y is
    // always 11. For example (801-500)/2 gives 150 and (401-500)/2 gives -49, not -50.
    QTest::newRow("even difference") << 800 << 500 << QPoint(150, 11);
    QTest::newRow("odd difference rounds down") << 801 << 500 << QPoint(150, 11);
    QTest::newRow("exact fit") << 500 << 500 << QPoint(0, 11);
    QTest::newRow("narrower page") << 400 << 500 << QPoint(-50, 11);
    QTest::newRow("narrower, odd, toward zero") << 401 << 500 << QPoint(-49, 11);
}

void TestContactInfoPage::blockTopLeft()
{
    QFETCH(int, pageWidth);
    QFETCH(int, blockWidth);
    QFETCH(QPoint, expected);
    QCOMPARE(ContactBlockTopLeft(pageWidth, blockWidth), expected);
}

void TestContactInfoPage::dialogUnits_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("baseUnit");
    QTest::addColumn<int>("expected");

    // The expected pixels are units times base unit divided by four, rounded to nearest. 40×6/4 =
    // 60 exactly, 1×6/4 = 1.5 gives 2, and 187×7/4 = 327.25 gives 327.
    QTest::newRow("exact") << 40 << 6 << 60;
    QTest::newRow("half rounds up") << 1 << 6 << 2;
    QTest::newRow("quarter rounds down") << 187 << 7 << 327;
    QTest::newRow("three quarters rounds up") << 35 << 7 << 61;
}

void TestContactInfoPage::dialogUnits()
{
    QFETCH(int, units);
    QFETCH(int, baseUnit);
    QFETCH(int, expected);
    QCOMPARE(DialogUnitsToPixelsX(units, baseUnit), expected);
}

void TestContactInfoPage::blockStaysCentredWhenResized_data()
{
    QTest::addColumn<int>("pageWidth");

    // The 200 row is narrower than the block, which the test requires to be wider than 300, so the
    // block must overhang both sides equally.
    QTest::newRow("wide") << 1200;
    QTest::newRow("odd width") << 901;
    QTest::newRow("narrower than the block") << 200;
}

void TestContactInfoPage::blockStaysCentredWhenResized()
{
    QFETCH(int, pageWidth);
    QWidget host;
    // The page is a child of host, which owns and deletes it. As a child it can be resized freely
    // rather than as a top-level window.
    auto* pPage = new CContactInfoPage(&host);
    host.resize(1300, 600);
    host.show();
    const QWidget* pBlock = pPage->findChild<QWidget*>(u"contactBlock"_s);
    QVERIFY(pBlock);
    QVERIFY(pBlock->width() > 300);

    pPage->resize(pageWidth, 500);
    QCOMPARE(pBlock->y(), 11);
    const int nLeftMargin = pBlock->x();
    const int nRightMargin = pageWidth - (pBlock->x() + pBlock->width());
    // The two margins may differ by one pixel when the spare width is odd, as with 901. With a
    // page narrower than the block both margins are negative.
    QVERIFY2(qAbs(nRightMargin - nLeftMargin) <= 1,
             qPrintable(u"%1 | %2"_s.arg(nLeftMargin).arg(nRightMargin)));
    // Resizing the page must only move the block, never stretch or shrink it away from its size
    // hint.
    QCOMPARE(pBlock->size(), pBlock->sizeHint());
}

// QTEST_MAIN creates the application object and runs the slots. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestContactInfoPage)
#include "tst_contactinfopage.moc"
