/*
 * Tests the program's text lookups: LoadString, LoadMenuText and LoadCaption by numeric id, and
 * FormatMessage. One table pins exact texts, including real line feeds, tabs, trailing blanks and
 * the markers left unfilled. A second table lists named ids and states which of the three lookups
 * must give text for each, so no text turns up in a lookup it does not belong to. A third lists
 * ids that must be empty in all three. The last checks that FormatMessage puts an argument in
 * place of a marker and leaves a marker that has no argument as it is.
 */
#include "product/Strings.h"
#include "product/UserInterface.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Which lookup a text comes from.
enum class ETextKind
{
    String,
    MenuText,
    Caption,
};
// Registers ETextKind so it can be a QTest column type in exactTexts_data.
Q_DECLARE_METATYPE(ETextKind)

namespace
{
// Routes a row's kind to the matching lookup, so a single table can mix strings, menu texts and
// captions.
QString Lookup(ETextKind kind, int nId)
{
    switch (kind)
    {
    case ETextKind::String:
        return LoadString(nId);
    case ETextKind::MenuText:
        return LoadMenuText(nId);
    case ETextKind::Caption:
        return LoadCaption(nId);
    }
    // Reached only for a value outside the enum; the empty text then fails any comparison with a
    // real text.
    return {};
}
} // namespace

class TestStrings : public QObject
{
    Q_OBJECT

private slots:
    void exactTexts_data();
    void exactTexts();
    void everyNumberHasItsTexts_data();
    void everyNumberHasItsTexts();
    void otherNumbersHaveNoText_data();
    void otherNumbersHaveNoText();
    void formatMessageFillsMarkers_data();
    void formatMessageFillsMarkers();
};

void TestStrings::exactTexts_data()
{
    QTest::addColumn<ETextKind>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");

    // Short alias so the string rows stay on one line.
    const auto S = ETextKind::String;
    QTest::newRow("137") << S << 137 << u"The application settings are corrupted"_s;
    QTest::newRow("138") << S << 138 << u"Professions database file is not found."_s;
    QTest::newRow("139") << S << 139
                         << u"Professions database file is corrupted or has invalid format."_s;
    QTest::newRow("141") << S << 141
                         << u"An error occurred while reading the resume template file. The file "
                            u"could not be read or has invalid format."_s;
    // LoadString returns the template unfilled: markers such as %s and %d come back literally.
    QTest::newRow("146") << S << 146 << u"File '%s' cannot be written to the disk."_s;
    QTest::newRow("147") << S << 147 << u"Save changes to %s?"_s;
    // Escapes are real characters, blanks around them and the original spelling stay.
    QTest::newRow("144 line feed and blank")
        << S << 144
        << u"The operation cannot be completed.\n It requires LibreOffice or antiword to be "
           u"installed on your system."_s;
    // The marker and the odd "(/s)" wording must come back exactly as stored.
    QTest::newRow("136 count and spelling")
        << S << 136 << u"%d profession(/s) were imported/updated successfully."_s;
    // One string made of several parts separated by line feeds, including an empty second part;
    // every part and separator must match exactly.
    QTest::newRow("128 empty document name")
        << S << 128
        << u"Vitaforge\n\nTemplate\nVitaforge Template (*.vft)\n.vft\nVitaforge.Template\n"
           u"Vitaforge Template"_s;
    // The blank before the line feed is part of the text and must not be trimmed.
    QTest::newRow("32772 prompt keeps its blank")
        << S << 32772
        << u"Create a new or edit existing library with professions \nCreate/Edit a Professions "
           u"Library"_s;
    // A menu text keeps its & marker and a real tab before the shortcut.
    QTest::newRow("57600 menu text with shortcut")
        << ETextKind::MenuText << 57600 << u"&New\tCtrl+N"_s;
    // A caption comes from its own lookup; the same id must not answer through LoadString, as the
    // other table checks.
    QTest::newRow("1730 help window caption")
        << ETextKind::Caption << 1730 << u"How To Use Kavello Vitaforge"_s;
}

void TestStrings::exactTexts()
{
    QFETCH(ETextKind, kind);
    QFETCH(int, id);
    QFETCH(QString, text);
    QCOMPARE(Lookup(kind, id), text);
}

void TestStrings::everyNumberHasItsTexts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("hasString");
    QTest::addColumn<bool>("hasMenuText");
    QTest::addColumn<bool>("hasCaption");

    // add writes one row with its three flags; the helpers below fix the flags for the common
    // cases, for example addPrompted means a string plus a menu text and no caption.
    const auto add = [](const char* name, int nId, bool bString, bool bMenu, bool bCaption)
    { QTest::newRow(name) << nId << bString << bMenu << bCaption; };
    const auto addString = [&](const char* name, int nId) { add(name, nId, true, false, false); };
    const auto addPrompted = [&](const char* name, int nId) { add(name, nId, true, true, false); };
    const auto addMenuOnly = [&](const char* name, int nId) { add(name, nId, false, true, false); };
    const auto addCaption = [&](const char* name, int nId) { add(name, nId, false, false, true); };

    addString("IDS_TOOLBAR_STANDARD", IDS_TOOLBAR_STANDARD);
    addString("IDS_TOOLBAR_CUSTOMIZE", IDS_TOOLBAR_CUSTOMIZE);
    addString("IDR_MAINFRAME", IDR_MAINFRAME);
    addString("IDS_EDIT_MENU", IDS_EDIT_MENU);
    addString("IDS_UNITED_STATES", IDS_UNITED_STATES);
    addString("IDS_APP_TITLE", IDS_APP_TITLE);
    addString("IDS_TAB_SUMMARY", IDS_TAB_SUMMARY);
    addString("IDS_TAB_OBJECTIVE", IDS_TAB_OBJECTIVE);
    addString("IDS_TAB_SKILLS", IDS_TAB_SKILLS);
    addString("IDS_TAB_PERSONAL_INFO", IDS_TAB_PERSONAL_INFO);
    addString("IDS_TAB_REFERENCES", IDS_TAB_REFERENCES);
    addString("IDS_TAB_EDUCATION", IDS_TAB_EDUCATION);
    addString("IDS_TAB_EXPERIENCE", IDS_TAB_EXPERIENCE);
    addString("IDS_TAB_PREVIEW", IDS_TAB_PREVIEW);
    addString("IDS_ONLY_ONE_ITEM", IDS_ONLY_ONE_ITEM);
    addString("IDS_PROFESSIONS_IMPORTED", IDS_PROFESSIONS_IMPORTED);
    addString("IDS_SETTINGS_CORRUPTED", IDS_SETTINGS_CORRUPTED);
    addString("IDS_DATABASE_NOT_FOUND", IDS_DATABASE_NOT_FOUND);
    addString("IDS_DATABASE_CORRUPTED", IDS_DATABASE_CORRUPTED);
    addString("IDS_RESUME_WRITE_ERROR", IDS_RESUME_WRITE_ERROR);
    addString("IDS_TEMPLATE_READ_ERROR", IDS_TEMPLATE_READ_ERROR);
    addString("IDS_IMPORT_FILE_NOT_FOUND", IDS_IMPORT_FILE_NOT_FOUND);
    addString("IDS_IMPORT_FILE_INVALID", IDS_IMPORT_FILE_INVALID);
    addString("IDS_WORD_REQUIRED", IDS_WORD_REQUIRED);
    addString("IDS_LIBRARY_READ_ERROR", IDS_LIBRARY_READ_ERROR);
    addString("IDS_LIBRARY_WRITE_ERROR", IDS_LIBRARY_WRITE_ERROR);
    addString("IDS_SAVE_CHANGES", IDS_SAVE_CHANGES);
    addString("IDS_REMOVE_PROFESSION", IDS_REMOVE_PROFESSION);
    addString("ID_INDICATOR_CAPS", ID_INDICATOR_CAPS);
    addString("ID_INDICATOR_NUM", ID_INDICATOR_NUM);
    addString("ID_INDICATOR_SCRL", ID_INDICATOR_SCRL);

    addPrompted("ID_FILE_NEW", ID_FILE_NEW);
    addPrompted("ID_FILE_OPEN", ID_FILE_OPEN);
    addPrompted("ID_FILE_SAVE", ID_FILE_SAVE);
    addPrompted("ID_FILE_SAVE_AS", ID_FILE_SAVE_AS);
    addPrompted("ID_FILE_SAVE_RESUME", ID_FILE_SAVE_RESUME);
    addPrompted("ID_FILE_PRINT", ID_FILE_PRINT);
    addPrompted("ID_FILE_MRU_FILE1", ID_FILE_MRU_FILE1);
    addPrompted("ID_APP_EXIT", ID_APP_EXIT);
    addPrompted("ID_VIEW_TOOLBAR", ID_VIEW_TOOLBAR);
    addPrompted("ID_VIEW_STATUS_BAR", ID_VIEW_STATUS_BAR);
    addPrompted("ID_PROFESSIONS_LIBRARY", ID_PROFESSIONS_LIBRARY);
    addPrompted("ID_PROFESSIONS_IMPORT", ID_PROFESSIONS_IMPORT);
    addPrompted("ID_PROFESSIONS_EDITOR", ID_PROFESSIONS_EDITOR);
    addPrompted("ID_APP_ABOUT", ID_APP_ABOUT);

    addMenuOnly("ID_TOOLS_OPTIONS", ID_TOOLS_OPTIONS);
    addMenuOnly("ID_TOOLS_UPDATE", ID_TOOLS_UPDATE);
    // These two ids have both a menu text and a caption but no string, a mix none of the helpers
    // covers.
    add("ID_HELP_HOW_TO_USE", ID_HELP_HOW_TO_USE, false, true, true);
    add("ID_HELP_CONTRIBUTE", ID_HELP_CONTRIBUTE, false, true, true);
    addMenuOnly("ID_LINKS_PLACEHOLDER", ID_LINKS_PLACEHOLDER);
    addMenuOnly("ID_EDITOR_FILE_NEW", ID_EDITOR_FILE_NEW);
    addMenuOnly("ID_EDITOR_FILE_OPEN", ID_EDITOR_FILE_OPEN);
    addMenuOnly("ID_EDITOR_FILE_SAVE", ID_EDITOR_FILE_SAVE);
    addMenuOnly("ID_EDITOR_FILE_SAVE_AS", ID_EDITOR_FILE_SAVE_AS);
    addMenuOnly("ID_EDITOR_FILE_EXIT", ID_EDITOR_FILE_EXIT);
    addMenuOnly("ID_EDITOR_EDIT_CUT", ID_EDITOR_EDIT_CUT);
    addMenuOnly("ID_EDITOR_EDIT_COPY", ID_EDITOR_EDIT_COPY);
    addMenuOnly("ID_EDITOR_EDIT_PASTE", ID_EDITOR_EDIT_PASTE);
    addMenuOnly("ID_EDITOR_EDIT_DELETE", ID_EDITOR_EDIT_DELETE);

    // Dialog ids have only a caption.
    addCaption("IDD_ABOUTBOX", IDD_ABOUTBOX);
    addCaption("IDD_CONTACT_INFO", IDD_CONTACT_INFO);
    addCaption("IDD_SELECT_PROFESSION", IDD_SELECT_PROFESSION);
    addCaption("IDD_ADD_EDUCATION", IDD_ADD_EDUCATION);
    addCaption("IDD_ADD_EXPERIENCE", IDD_ADD_EXPERIENCE);
    addCaption("IDD_OPTIONS", IDD_OPTIONS);
    addCaption("IDD_PROFESSION_EDITOR", IDD_PROFESSION_EDITOR);
    addCaption("IDD_ADD_NEW_PROFESSION", IDD_ADD_NEW_PROFESSION);
}

// Each number has a text exactly in the lookups it belongs to: a command without
// a prompt must not show its menu text or a caption as status-bar text.
void TestStrings::everyNumberHasItsTexts()
{
    // Each flag is compared with whether that lookup returns non-empty text; an absent text reads
    // as an empty string, as otherNumbersHaveNoText shows.
    QFETCH(int, id);
    QFETCH(bool, hasString);
    QFETCH(bool, hasMenuText);
    QFETCH(bool, hasCaption);

    // Each lookup is checked both ways, so an unexpected text fails just as a missing one does.
    QCOMPARE(!LoadString(id).isEmpty(), hasString);
    QCOMPARE(!LoadMenuText(id).isEmpty(), hasMenuText);
    QCOMPARE(!LoadCaption(id).isEmpty(), hasCaption);

    // No text of the program holds a backslash: "\n" and "\t" are line feed and tab.
    for (const QString& strText : {LoadString(id), LoadMenuText(id), LoadCaption(id)})
        QVERIFY2(!strText.contains(u'\\'), qPrintable(strText));

    // A prompt is the status-bar text, optionally a line feed and the tooltip.
    if (hasString && hasMenuText)
        QVERIFY(LoadString(id).count(u'\n') <= 1);
}

void TestStrings::otherNumbersHaveNoText_data()
{
    QTest::addColumn<int>("id");

    // Ids below, between and above the known ones, plus ids of resources that carry none of the
    // three texts; every lookup must be empty for each of them.
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -1;
    QTest::newRow("below the strings") << 123;
    QTest::newRow("after the messages") << 150;
    QTest::newRow("form view template") << 101;
    QTest::newRow("help dialog, captioned at run time") << 335;
    QTest::newRow("look command") << 210;
    QTest::newRow("link command") << 1707;
    QTest::newRow("control") << 1000;
    // The top of the 16-bit range must be handled like any other unknown id.
    QTest::newRow("largest") << 65535;
}

void TestStrings::otherNumbersHaveNoText()
{
    // All three lookups are checked for each id, so a text in any one of them fails the row.
    QFETCH(int, id);
    QVERIFY(LoadString(id).isEmpty());
    QVERIFY(LoadMenuText(id).isEmpty());
    QVERIFY(LoadCaption(id).isEmpty());
}

void TestStrings::formatMessageFillsMarkers_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("text");

    // The enumerators are converted with int() to match the column type; backslashes in an
    // argument pass through unchanged, because the no-backslash rule covers only stored texts.
    QTest::newRow("146 with a path")
        << int(IDS_LIBRARY_WRITE_ERROR) << QStringList{u"C:\\Libs\\my.xml"_s}
        << u"File 'C:\\Libs\\my.xml' cannot be written to the disk."_s;
    QTest::newRow("145 with a file name")
        << int(IDS_LIBRARY_READ_ERROR) << QStringList{u"Database.xml"_s}
        << u"File 'Database.xml' cannot be read or has invalid format."_s;
    // The single %s is replaced, and the text around it is kept as stored.
    QTest::newRow("147 untitled") << int(IDS_SAVE_CHANGES) << QStringList{u"Untitled"_s}
                                  << u"Save changes to Untitled?"_s;
    // A %d marker is filled from a string argument like a %s marker.
    QTest::newRow("136 with a count") << int(IDS_PROFESSIONS_IMPORTED) << QStringList{u"12"_s}
                                      << u"12 profession(/s) were imported/updated successfully."_s;
    // With no arguments the marker stays, so the result equals the raw template.
    QTest::newRow("marker without argument stays")
        << int(IDS_SAVE_CHANGES) << QStringList() << u"Save changes to %s?"_s;
}

void TestStrings::formatMessageFillsMarkers()
{
    QFETCH(int, id);
    QFETCH(QStringList, args);
    QFETCH(QString, text);
    // FormatMessage looks up the template by id itself; the test passes only the id and the
    // arguments.
    QCOMPARE(FormatMessage(id, args), text);
}

QTEST_GUILESS_MAIN(TestStrings)
#include "tst_strings.moc"
