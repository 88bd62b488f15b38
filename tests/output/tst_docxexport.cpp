#include "DocumentFixture.h"
#include "RichTextMarkup.h"
#include "TestFiles.h"
#include "WordStyledResume.h"
#include "output/DocxExport.h"
#include "output/ResumeComposer.h"
#include "output/ResumeExport.h"
#include "output/ResumePageLayout.h"
#include "output/ResumeStyle.h"
#include "professions/word/DocxText.h"

#include <QBuffer>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextList>
#include <QUrl>
#include <QXmlStreamReader>
#include <optional>
#include <quazip.h>
#include <quazipfile.h>

using namespace Qt::Literals::StringLiterals;

namespace
{
const QString kWord = u"http://schemas.openxmlformats.org/wordprocessingml/2006/main"_s;
const QString kRelationships =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"_s;

// Where the composed résumé's bullet lists put their text (its indent width)
// and hang their bullets (kDefaultBulletHang), in twips.
const QString kComposedBulletIndent = u"780 260"_s;

// The package's entries by name; empty when it is no zip archive.
QMap<QString, QByteArray> Unzip(const QByteArray& package)
{
    QByteArray bytes = package;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    QMap<QString, QByteArray> entries;
    if (!zip.open(QuaZip::mdUnzip))
        return entries;
    for (bool bMore = zip.goToFirstFile(); bMore; bMore = zip.goToNextFile())
    {
        QuaZipFile entry(&zip);
        if (entry.open(QIODevice::ReadOnly))
            entries.insert(zip.getCurrentFileName(), entry.readAll());
    }
    return entries;
}

bool IsWord(const QXmlStreamReader& xml, QStringView name)
{
    return xml.namespaceUri() == kWord && xml.name() == name;
}

QString WordAttribute(const QXmlStreamReader& xml, QStringView name)
{
    return xml.attributes().value(kWord, name.toString()).toString();
}

// A toggle property is on unless its value says off.
bool IsOn(const QXmlStreamReader& xml)
{
    const QString strValue = WordAttribute(xml, u"val");
    return strValue != u"0" && strValue != u"false" && strValue != u"none";
}

// The numbering instances whose first level is a "•" bullet, and that
// level's indent ("left hanging", in twips).
QMap<QString, QString> BulletIndents(const QByteArray& numbering)
{
    QXmlStreamReader xml(numbering);
    QMap<QString, QString> abstractIndents; // abstractNumId: indent, if a bullet
    QString strAbstract;
    QString strLevel;
    QString strNum;
    QMap<QString, QString> lists;
    while (!xml.atEnd())
    {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (IsWord(xml, u"abstractNum"))
            strAbstract = WordAttribute(xml, u"abstractNumId");
        else if (IsWord(xml, u"lvl"))
            strLevel = WordAttribute(xml, u"ilvl");
        else if (IsWord(xml, u"lvlText") && strLevel == u"0" &&
                 WordAttribute(xml, u"val") == u"\u2022")
            abstractIndents[strAbstract] = QString();
        else if (IsWord(xml, u"ind") && strLevel == u"0" && abstractIndents.contains(strAbstract))
            abstractIndents[strAbstract] =
                WordAttribute(xml, u"left") + u' ' + WordAttribute(xml, u"hanging");
        else if (IsWord(xml, u"num"))
            strNum = WordAttribute(xml, u"numId");
        else if (IsWord(xml, u"abstractNumId") &&
                 abstractIndents.contains(WordAttribute(xml, u"val")))
            lists.insert(strNum, abstractIndents.value(WordAttribute(xml, u"val")));
    }
    if (xml.hasError())
        lists.insert(u"error"_s, xml.errorString());
    return lists;
}

// The numbering instances that are bullet lists as the résumé's are.
QStringList BulletLists(const QByteArray& numbering)
{
    return BulletIndents(numbering).keys();
}

// One paragraph of word/document.xml as it is read.
struct CParagraph
{
    QString strJustification;
    QString strNumId;
    QString strLine; // the runs, in the notation of DescribeDocument
    bool bBold = false;
    bool bItalic = false;
    bool bUnderline = false;

    // Switches the styles as DescribeDocument does between two fragments.
    void SwitchTo(bool bNewBold, bool bNewItalic, bool bNewUnderline)
    {
        if (bNewBold != bBold)
            strLine += u'*';
        if (bNewItalic != bItalic)
            strLine += u'/';
        if (bNewUnderline != bUnderline)
            strLine += u'_';
        bBold = bNewBold;
        bItalic = bNewItalic;
        bUnderline = bNewUnderline;
    }

    QString Described(const QStringList& bulletLists) const
    {
        QString strTags;
        if (strJustification == u"center")
            strTags += u"[c]"_s;
        else if (strJustification == u"both")
            strTags += u"[j]"_s;
        else if (strJustification == u"right")
            strTags += u"[r]"_s;
        if (!strNumId.isEmpty())
            strTags += bulletLists.contains(strNumId) ? u"[•]"_s : u"[#]"_s;
        return strTags + strLine;
    }
};

// Reads one run: its properties switch the styles, then its text, tabs and
// breaks follow.
void ReadRun(QXmlStreamReader& xml, CParagraph& paragraph)
{
    bool bBold = false;
    bool bItalic = false;
    bool bUnderline = false;
    bool bSwitched = false;
    const auto switchOnce = [&]
    {
        if (!bSwitched)
            paragraph.SwitchTo(bBold, bItalic, bUnderline);
        bSwitched = true;
    };
    while (xml.readNextStartElement())
    {
        if (IsWord(xml, u"rPr"))
        {
            while (xml.readNextStartElement())
            {
                if (IsWord(xml, u"b"))
                    bBold = IsOn(xml);
                else if (IsWord(xml, u"i"))
                    bItalic = IsOn(xml);
                else if (IsWord(xml, u"u"))
                    bUnderline = IsOn(xml);
                xml.skipCurrentElement();
            }
            continue;
        }
        switchOnce();
        // Word takes a tab or line separator inside w:t for a blank, so one
        // there shows as a difference.
        if (IsWord(xml, u"t"))
            paragraph.strLine += EscapeMarkup(xml.readElementText())
                                     .replace(u'\t', u"<t:tab>"_s)
                                     .replace(QChar::LineSeparator, u"<t:br>"_s);
        else
        {
            if (IsWord(xml, u"tab"))
                paragraph.strLine += u'\t';
            else if (IsWord(xml, u"br"))
                paragraph.strLine += QChar::LineSeparator;
            else
                paragraph.strLine += u"<"_s + xml.name().toString() + u">"_s; // unexpected: shows
            xml.skipCurrentElement();
        }
    }
}

// The main document in the notation of DescribeDocument: [c], [j] and [r] for
// the alignment, [•] for an item of a list that is a bullet list as the
// résumé's are, [#] for any other list, and the styles of the runs.
QString DescribeDocx(const QByteArray& package)
{
    const QMap<QString, QByteArray> entries = Unzip(package);
    const QStringList bulletLists = BulletLists(entries.value(u"word/numbering.xml"_s));
    QXmlStreamReader xml(entries.value(u"word/document.xml"_s));
    QStringList lines;
    while (!xml.atEnd())
    {
        xml.readNext();
        if (!xml.isStartElement() || !IsWord(xml, u"p"))
            continue;
        CParagraph paragraph;
        while (xml.readNextStartElement())
        {
            if (IsWord(xml, u"r"))
            {
                ReadRun(xml, paragraph);
                continue;
            }
            // A link's runs read as the runs around them.
            if (IsWord(xml, u"hyperlink"))
            {
                while (xml.readNextStartElement())
                {
                    if (IsWord(xml, u"r"))
                        ReadRun(xml, paragraph);
                    else
                        xml.skipCurrentElement();
                }
                continue;
            }
            if (!IsWord(xml, u"pPr"))
            {
                xml.skipCurrentElement();
                continue;
            }
            while (xml.readNextStartElement())
            {
                if (IsWord(xml, u"jc"))
                    paragraph.strJustification = WordAttribute(xml, u"val");
                else if (IsWord(xml, u"numPr"))
                {
                    while (xml.readNextStartElement())
                    {
                        if (IsWord(xml, u"numId"))
                            paragraph.strNumId = WordAttribute(xml, u"val");
                        xml.skipCurrentElement();
                    }
                    continue;
                }
                xml.skipCurrentElement();
            }
        }
        paragraph.SwitchTo(false, false, false);
        lines.append(paragraph.Described(bulletLists));
    }
    if (xml.hasError())
        return u"error: "_s + xml.errorString();
    return lines.join(u'\n');
}

// The blocks' lines as a reader of the document sees them: a line separator
// starts a new one.
QStringList ReaderLines(const QTextDocument& doc)
{
    QStringList lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        lines += block.text().split(QChar::LineSeparator);
    return lines;
}

// Every start element of a part: "name attribute=value ..." for the attributes
// asked for, in the order of the part.
QStringList Elements(const QByteArray& part, const QString& strNamespace, QStringView name,
                     const QStringList& attributes)
{
    QXmlStreamReader xml(part);
    QStringList found;
    while (!xml.atEnd())
    {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != name || xml.namespaceUri() != strNamespace)
            continue;
        QStringList values;
        for (const QString& strAttribute : attributes)
            values.append(xml.attributes().value(strAttribute).toString());
        found.append(values.join(u' '));
    }
    if (xml.hasError())
        found.append(u"error: "_s + xml.errorString());
    return found;
}

// An element and all it holds, compactly: its local name, its attributes as
// "(name=value ...)" and its child elements in brackets. The reader stands at
// the element's start and ends at its end.
QString Compact(QXmlStreamReader& xml)
{
    QString strElement = xml.name().toString();
    QStringList attributes;
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        attributes.append(attribute.name().toString() + u'=' + attribute.value().toString());
    if (!attributes.isEmpty())
        strElement += u'(' + attributes.join(u' ') + u')';
    QStringList children;
    while (xml.readNextStartElement())
        children.append(Compact(xml));
    if (!children.isEmpty())
        strElement += u'[' + children.join(u' ') + u']';
    return strElement;
}

// A run: its properties compactly, then its text in quotes, "⇥" for a tab and
// "↵" for a break.
QString DescribeRun(QXmlStreamReader& xml)
{
    QString strRun;
    while (xml.readNextStartElement())
    {
        if (xml.name() == u"rPr")
            strRun += Compact(xml);
        else if (xml.name() == u"t")
            strRun += u'\'' + xml.readElementText() + u'\'';
        else
            strRun += xml.name() == u"tab" ? u"⇥"_s : xml.name() == u"br" ? u"↵"_s : Compact(xml);
        if (xml.isStartElement())
            xml.skipCurrentElement();
    }
    return strRun;
}

// What a paragraph holds, joined by " | ": its properties compactly, its runs
// (DescribeRun), and what wraps runs (a link, a field) as
// "name(attributes)[runs]".
QString DescribeParagraph(QXmlStreamReader& xml)
{
    QStringList parts;
    while (xml.readNextStartElement())
    {
        if (xml.name() == u"pPr")
            parts.append(Compact(xml));
        else if (xml.name() == u"r")
            parts.append(DescribeRun(xml));
        else
        {
            QString strWrapper = xml.name().toString();
            QStringList attributes;
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                attributes.append(attribute.name().toString() + u'=' +
                                  attribute.value().toString());
            QStringList runs;
            while (xml.readNextStartElement())
                runs.append(DescribeRun(xml));
            parts.append(strWrapper + u'(' + attributes.join(u' ') + u")["_s + runs.join(u' ') +
                         u']');
        }
    }
    return parts.join(u" | "_s);
}

// Every paragraph of a part (the main document, a header) as
// DescribeParagraph gives it.
QStringList DescribeParagraphs(const QByteArray& part)
{
    QXmlStreamReader xml(part);
    QStringList paragraphs;
    while (!xml.atEnd())
    {
        xml.readNext();
        if (xml.isStartElement() && IsWord(xml, u"p"))
            paragraphs.append(DescribeParagraph(xml));
    }
    if (xml.hasError())
        paragraphs.append(u"error: "_s + xml.errorString());
    return paragraphs;
}

// The first element of that name in a part, compactly; empty when none.
QString CompactElement(const QByteArray& part, QStringView name)
{
    QXmlStreamReader xml(part);
    while (!xml.atEnd())
    {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == name)
            return Compact(xml);
    }
    return QString();
}

// The relationships of a part: "Id Type-after-the-last-slash Target TargetMode".
QStringList RelationshipsOf(const QByteArray& relationships)
{
    QStringList found;
    for (const QString& strRelationship :
         Elements(relationships, u"http://schemas.openxmlformats.org/package/2006/relationships"_s,
                  u"Relationship", {u"Id"_s, u"Type"_s, u"Target"_s, u"TargetMode"_s}))
    {
        QStringList fields = strRelationship.split(u' ');
        fields[1] = fields[1].section(u'/', -1);
        found.append(fields.join(u' ').trimmed());
    }
    return found;
}

} // namespace

// The résumé as a Word document: the package's parts and how they refer to
// each other, and the paragraphs and runs read back against the document.
class TestDocxExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_fixture.m_env.IsValid()); }
    void composedResume();
    void paragraphsAndRuns_data();
    void paragraphsAndRuns();
    void charactersXmlCannotHold();
    void packageIsComplete();
    void fontsOfTheRuns();
    void writesTheFile();
    void styledParagraphs_data();
    void styledParagraphs();
    void linksAndTheirRelationships();
    void bulletListsByIndent();
    void runningHeader();
    void pageOfTheResume_data();
    void pageOfTheResume();
    void documentProperties_data();
    void documentProperties();
    void sameBytesEachTime();

private:
    CDocumentFixture m_fixture;
    QTemporaryDir m_dir;
};

// Every section of a composed résumé: the same paragraphs, bold runs,
// bulleted items and centred line, and the same text for the package reader.
void TestDocxExport::composedResume()
{
    CVitaforgeDoc doc;
    doc.m_contact = SampleContact();
    doc.m_contact.AltPhone1 = u"937"_s;
    doc.m_contact.AltPhone2 = u"555"_s;
    doc.m_contact.AltPhone3 = u"0102"_s;
    doc.m_contact.AltPhoneType = u"Work"_s;
    doc.m_listSections[u"Objective"_s] = {QString(), {u"To heal & <comfort>"_s}};
    doc.m_listSections[u"Summary"_s] = {u"Profile"_s, {u"Caring"_s, u"Calm under \"pressure\""_s}};
    doc.m_listSections[u"Skills"_s] = {QString(), {u"Triage"_s, u"IV therapy"_s}};
    CExperienceItem job;
    job.StartDateMonth = u"May"_s;
    job.StartDateYear = u"2019"_s;
    job.Current = true;
    job.Position = u"Nurse"_s;
    job.Company = u"Mercy"_s;
    job.City = u"Dayton"_s;
    job.State = u"OH"_s;
    job.Duties = {u"Charted"_s, u"Led a team of 5"_s};
    doc.m_experience = {u"Work History"_s, {job, job}};
    doc.m_education = {
        QString(),
        {{2018, u"BSN"_s, u"Ohio State"_s, u"Columbus"_s, u"OH"_s, u"43210"_s, u"USA"_s}}};
    doc.m_listSections[u"Personal"_s] = {QString(), {u"Patient"_s}};
    doc.m_listSections[u"References"_s] = {QString(), {u"Available upon request"_s}};
    CResumeComposer composer;
    composer.Compose(doc);
    const QString strExpected = DescribeDocument(composer.Document());
    // What the comparison is about must be there to compare.
    for (const QString& strPiece : {u"[•]"_s, u"[c]*"_s, u":*"_s, u"\t"_s})
        QVERIFY2(strExpected.contains(strPiece), qPrintable(strPiece));

    const QByteArray package = DocxPackageBytes(composer.Document());
    QCOMPARE(DescribeDocx(package), strExpected);
    // Every bulleted section in one list, indented as the layout indents it.
    QCOMPARE(BulletIndents(Unzip(package).value(u"word/numbering.xml"_s)).values(),
             QStringList{kComposedBulletIndent});
    QStringList paragraphs;
    QVERIFY(ReadDocxParagraphs(package, paragraphs));
    QCOMPARE(paragraphs, ReaderLines(composer.Document()));
}

void TestDocxExport::paragraphsAndRuns_data()
{
    QTest::addColumn<QString>("markup");
    QTest::newRow("characters XML escapes") << u"*a<b>&\"c'* d]]> \\[x\\] {\\\\}"_s;
    QTest::newRow("tabs and line breaks") << u"Cell:\t(1) 2-3\u2028next\t\tend\u2028"_s;
    QTest::newRow("alignments") << u"[c]centre\n[r]right\n[j]justified\nleft"_s;
    QTest::newRow("bullets between plain paragraphs")
        << u"*HEAD:*\n[•]one\n[•]*bold* item\nplain\n[•]two\n[c][•]centred item"_s;
    QTest::newRow("styles overlapping") << u"a*b/c_d_/e*f /g/ _h_"_s;
    QTest::newRow("blanks at the ends of runs") << u"  lead *and* trail  \n\n\t\n "_s;
    QTest::newRow("scripts and astral planes") << u"שלום Жанна Ελένη 😀𝄞 中文"_s;
    QTest::newRow("empty document") << QString();
}

void TestDocxExport::paragraphsAndRuns()
{
    QFETCH(QString, markup);
    QTextDocument doc;
    CResumeComposer::SetDefaultFormat(doc);
    BuildFromMarkup(doc, markup);
    const QByteArray package = DocxPackageBytes(doc);
    QCOMPARE(DescribeDocx(package), DescribeDocument(doc));
    QStringList paragraphs;
    QVERIFY(ReadDocxParagraphs(package, paragraphs));
    QCOMPARE(paragraphs, ReaderLines(doc));
}

// Control characters and halves of surrogate pairs would make the part no
// XML at all; they are left out and the rest stays.
void TestDocxExport::charactersXmlCannotHold()
{
    const QString strText =
        u"a\u0001b\u000Bc\u001Fd"_s + QChar(0xD800) + u"e"_s + QChar(0xDC00) + u"f\uFFFEg😀h"_s;
    QTextDocument doc;
    QTextCursor(&doc).insertText(strText);
    QString strKept = strText;
    strKept.remove(QChar(0x01)).remove(QChar(0x0B)).remove(QChar(0x1F));
    strKept.remove(QChar(0xD800)).remove(QChar(0xDC00)).remove(QChar(0xFFFE));
    // The astral character is a surrogate pair, which stays.
    QVERIFY(strKept.contains(u"😀"_s));
    QStringList paragraphs;
    QVERIFY(ReadDocxParagraphs(DocxPackageBytes(doc), paragraphs));
    QCOMPARE(paragraphs, QStringList{strKept});
}

// Every part has its content type and is well-formed XML, every relationship
// points at a part that is there, and the styles, fonts and numbering the
// document relies on are declared: the résumé's font as the default.
void TestDocxExport::packageIsComplete()
{
    QTextDocument doc;
    CResumeComposer::SetDefaultFormat(doc);
    BuildFromMarkup(doc, u"*NAME*\n[•]item"_s);
    const QMap<QString, QByteArray> entries = Unzip(DocxPackageBytes(doc));
    const QString strTypes = u"http://schemas.openxmlformats.org/package/2006/content-types"_s;
    const QByteArray types = entries.value(u"[Content_Types].xml"_s);
    const QStringList defaults =
        Elements(types, strTypes, u"Default", {u"Extension"_s, u"ContentType"_s});
    const QStringList overrides =
        Elements(types, strTypes, u"Override", {u"PartName"_s, u"ContentType"_s});
    for (const QString& strName : entries.keys())
    {
        if (strName == u"[Content_Types].xml")
            continue;
        const bool bOverridden =
            std::any_of(overrides.begin(), overrides.end(),
                        [&](const QString& strEntry)
                        { return strEntry.section(u' ', 0, 0) == u'/' + strName; });
        const QString strExtension = strName.section(u'.', -1);
        const bool bDefault = std::any_of(defaults.begin(), defaults.end(),
                                          [&](const QString& strEntry)
                                          { return strEntry.section(u' ', 0, 0) == strExtension; });
        QVERIFY2(bOverridden || bDefault, qPrintable(strName));
        QXmlStreamReader xml(entries.value(strName));
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(strName + u": "_s + xml.errorString()));
    }
    QVERIFY(overrides.contains(
        u"/word/document.xml "
        u"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"_s));

    // The relationships, and that each points at a part of the package.
    const QString strRelationships =
        u"http://schemas.openxmlformats.org/package/2006/relationships"_s;
    const QStringList package = Elements(entries.value(u"_rels/.rels"_s), strRelationships,
                                         u"Relationship", {u"Type"_s, u"Target"_s});
    QVERIFY(package.contains(kRelationships + u"officeDocument word/document.xml"_s));
    const QStringList document =
        Elements(entries.value(u"word/_rels/document.xml.rels"_s), strRelationships,
                 u"Relationship", {u"Type"_s, u"Target"_s});
    QStringList documentTypes;
    for (const QString& strRelationship : document)
    {
        documentTypes.append(strRelationship.section(u' ', 0, 0).section(u'/', -1));
        QVERIFY2(entries.contains(u"word/"_s + strRelationship.section(u' ', 1)),
                 qPrintable(strRelationship));
    }
    for (const QString& strRelationship : package)
        QVERIFY2(entries.contains(strRelationship.section(u' ', 1)), qPrintable(strRelationship));
    for (const QString& strType : {u"styles"_s, u"numbering"_s, u"fontTable"_s})
        QVERIFY2(documentTypes.contains(strType), qPrintable(strType));

    // The résumé's font as the default run font, and declared.
    const QFont font = CResumeComposer::ResumeFont();
    const QByteArray styles = entries.value(u"word/styles.xml"_s);
    QCOMPARE(Elements(styles, kWord, u"rFonts", {u"w:ascii"_s, u"w:hAnsi"_s}),
             QStringList{font.family() + u' ' + font.family()});
    QCOMPARE(Elements(styles, kWord, u"sz", {u"w:val"_s}),
             QStringList{QString::number(font.pointSize() * 2)});
    QCOMPARE(Elements(entries.value(u"word/fontTable.xml"_s), kWord, u"font", {u"w:name"_s}),
             QStringList{font.family()});
    // One bullet list, as the document's bulleted paragraph uses it.
    QCOMPARE(BulletIndents(entries.value(u"word/numbering.xml"_s)).values(),
             QStringList{kComposedBulletIndent});
    QCOMPARE(DescribeDocx(DocxPackageBytes(doc)), u"*NAME*\n[•]item"_s);
}

// A run in a family or size of its own names it, and the font table declares
// the family; runs in the default font name neither.
void TestDocxExport::fontsOfTheRuns()
{
    QTextDocument doc;
    CResumeComposer::SetDefaultFormat(doc);
    QTextCursor cursor(&doc);
    QTextCharFormat own;
    own.setFontFamilies({u"Courier New"_s});
    own.setFontPointSize(14);
    cursor.insertText(u"plain "_s);
    cursor.insertText(u"typed"_s, own);
    cursor.insertText(u" plain"_s, QTextCharFormat());
    const QMap<QString, QByteArray> entries = Unzip(DocxPackageBytes(doc));
    const QByteArray document = entries.value(u"word/document.xml"_s);
    QCOMPARE(Elements(document, kWord, u"rFonts", {u"w:ascii"_s}), QStringList{u"Courier New"_s});
    QCOMPARE(Elements(document, kWord, u"sz", {u"w:val"_s}), QStringList{u"28"_s});
    QCOMPARE(Elements(entries.value(u"word/fontTable.xml"_s), kWord, u"font", {u"w:name"_s}),
             (QStringList{CResumeComposer::ResumeFont().family(), u"Courier New"_s}));
}

// The export writes the package it makes, through the format's name; a
// folder that cannot hold the file fails without leaving anything.
void TestDocxExport::writesTheFile()
{
    QTextDocument doc;
    BuildFromMarkup(doc, u"*NAME*\n[•]item"_s);
    const QString strPath = m_dir.filePath(u"resume.docx"_s);
    WriteFileBytes(strPath, "old");
    QVERIFY(ExportResume(doc, strPath, *ResumeFormatForName(u"DOCX"_s)));
    const QByteArray written = ReadFileBytes(strPath);
    QCOMPARE(DescribeDocx(written), DescribeDocument(doc));

    // A file stands where the folder should be: no user may write there.
    const QString strBlocked = WriteFileBytes(m_dir.filePath(u"blocked"_s), "file");
    QVERIFY(!ExportResume(doc, strBlocked + u"/resume.docx"_s, EResumeFormat::Docx));
    QCOMPARE(ReadFileBytes(strBlocked), QByteArray("file"));
    QCOMPARE(ReadFileBytes(strPath), written);
}

void TestDocxExport::styledParagraphs_data()
{
    QTest::addColumn<int>("paragraph");
    QTest::addColumn<QString>("expected");
    const QString strLinkRun = u"rPr[color(val=0563C1) u(val=single)]'ann@example.org'"_s;
    QTest::newRow("name: centred, the first block's top margin taken in by the page")
        << 0
        << u"pPr[spacing(before=0 after=60) jc(val=center)] | "
           u"rPr[b bCs color(val=1F4E79) sz(val=40) szCs(val=40)]'Ann Lee'"_s;
    QTest::newRow("links styled as their runs, the second target once")
        << 1
        << u"pPr[jc(val=center)] | hyperlink(id=rIdLink1)["_s + strLinkRun +
               u"] | ' · ' | hyperlink(id=rIdLink2)['example.org/ann']"_s;
    QTest::newRow("heading: keeps with the next, rule below, spacing")
        << 2
        << u"pPr[keepNext pBdr[bottom(val=single sz=6 space=1 color=1F4E79)] "
           u"spacing(before=240 after=90)] | rPr[b bCs smallCaps color(val=1F4E79)]'Experience'"_s;
    QTest::newRow("job line: right tab at the right margin, margins collapsed")
        << 3
        << u"pPr[keepNext tabs[tab(val=right pos=10080)] spacing(before=0 after=30)] | "
           u"rPr[b bCs]'Nurse, Mercy Hospital' | ⇥'May 2019 – Present'"_s;
    QTest::newRow("first list, kept together")
        << 4 << u"pPr[keepLines numPr[ilvl(val=0) numId(val=1)]] | 'Led a team of 5'"_s;
    QTest::newRow("first list, second item")
        << 5 << u"pPr[keepLines numPr[ilvl(val=0) numId(val=1)]] | 'Charted'"_s;
    QTest::newRow("hanging indent, left tab from the first line's start, taller lines")
        << 6
        << u"pPr[tabs[tab(val=left pos=1620)] spacing(before=0 after=0 line=360 lineRule=auto) "
           u"ind(left=360 right=0 hanging=180)] | 'Calm'⇥'under pressure'"_s;
    QTest::newRow("deeper list of the default hang")
        << 7 << u"pPr[numPr[ilvl(val=0) numId(val=2)]] | 'Deep item'"_s;
    QTest::newRow("a list indented as the first, bullet in the item's size")
        << 8
        << u"pPr[numPr[ilvl(val=0) numId(val=1)] rPr[sz(val=18) szCs(val=18)]] | "
           u"rPr[sz(val=18) szCs(val=18)]'Again'"_s;
    QTest::newRow("right tab of an indented paragraph at the right margin")
        << 9
        << u"pPr[tabs[tab(val=right pos=10080)] ind(left=360 right=0 firstLine=0)] | "
           u"hyperlink(id=rIdLink2)['Portfolio'] | ⇥'2024'"_s;
}

// Each paragraph of the styled résumé carries what its design set: the
// properties as Word names them, lengths in twips (a layout unit is 15).
void TestDocxExport::styledParagraphs()
{
    QFETCH(int, paragraph);
    QFETCH(QString, expected);
    QTextDocument doc;
    BuildStyledResume(doc);
    const QStringList paragraphs =
        DescribeParagraphs(Unzip(DocxPackageBytes(doc)).value(u"word/document.xml"_s));
    QCOMPARE(paragraphs.size(), doc.blockCount());
    QCOMPARE(paragraphs.at(paragraph), expected);
}

// Each distinct target once, external, in the order of first use; a reader
// of the package still sees the links' text.
void TestDocxExport::linksAndTheirRelationships()
{
    QTextDocument doc;
    BuildStyledResume(doc);
    const QByteArray package = DocxPackageBytes(doc);
    const QStringList relationships =
        RelationshipsOf(Unzip(package).value(u"word/_rels/document.xml.rels"_s));
    QCOMPARE(relationships.filter(u"hyperlink"_s),
             (QStringList{u"rIdLink1 hyperlink mailto:ann@example.org External"_s,
                          u"rIdLink2 hyperlink https://example.org/ann External"_s}));
    QStringList paragraphs;
    QVERIFY(ReadDocxParagraphs(package, paragraphs));
    QCOMPARE(paragraphs, ReaderLines(doc));
}

// One numbering instance for each indent, "•" in the text's own font (no
// Symbol font and its private-use bullet).
void TestDocxExport::bulletListsByIndent()
{
    QTextDocument doc;
    BuildStyledResume(doc);
    const QByteArray numbering = Unzip(DocxPackageBytes(doc)).value(u"word/numbering.xml"_s);
    const QMap<QString, QString> indents = BulletIndents(numbering);
    QCOMPARE(indents.keys(), (QStringList{u"1"_s, u"2"_s}));
    QCOMPARE(indents.value(u"1"_s), u"360 180"_s);
    QCOMPARE(indents.value(u"2"_s), u"720 260"_s);
    QVERIFY(Elements(numbering, kWord, u"rFonts", {}).isEmpty());
    QVERIFY(!numbering.contains("\xEF\x82\xB7")); // U+F0B7 in UTF-8
}

// Page 1 has an empty header of its own, the others the name and the page
// number with its fields, small, the number at a right tab on the margin.
void TestDocxExport::runningHeader()
{
    QTextDocument doc;
    BuildStyledResume(doc);
    const QMap<QString, QByteArray> entries = Unzip(DocxPackageBytes(doc));
    const QString strSection = CompactElement(entries.value(u"word/document.xml"_s), u"sectPr");
    QVERIFY2(strSection.startsWith(u"sectPr[headerReference(type=default id=rIdHeader) "
                                   u"headerReference(type=first id=rIdFirstHeader) pgSz"_s),
             qPrintable(strSection));
    QVERIFY2(strSection.endsWith(u" titlePg]"_s), qPrintable(strSection));
    const QStringList relationships =
        RelationshipsOf(entries.value(u"word/_rels/document.xml.rels"_s));
    QVERIFY(relationships.contains(u"rIdHeader header header1.xml"_s));
    QVERIFY(relationships.contains(u"rIdFirstHeader header header2.xml"_s));

    const QString strSmall = u"rPr[sz(val=16) szCs(val=16)]"_s;
    const QStringList expected{u"pPr[tabs[tab(val=right pos=10080)] "_s + strSmall + u"] | "_s +
                               strSmall + u"'Ann Lee' | "_s + strSmall + u"⇥ | "_s + strSmall +
                               u"'Page ' | fldSimple(instr= PAGE )["_s + strSmall + u"'2'] | "_s +
                               strSmall + u"' of ' | fldSimple(instr= NUMPAGES )["_s + strSmall +
                               u"'2']"_s};
    QCOMPARE(DescribeParagraphs(entries.value(u"word/header1.xml"_s)), expected);
    QCOMPARE(DescribeParagraphs(entries.value(u"word/header2.xml"_s)),
             QStringList{u"pPr["_s + strSmall + u']'});
}

void TestDocxExport::pageOfTheResume_data()
{
    QTest::addColumn<bool>("hasPage");
    QTest::addColumn<QSizeF>("paper");      // points
    QTest::addColumn<QMarginsF>("margins"); // points
    QTest::newRow("none: the classic printout's") << false << QSizeF() << QMarginsF();
    QTest::newRow("A5, margins of their own")
        << true << QSizeF(420, 595) << QMarginsF(36, 90, 45, 54);
    QTest::newRow("Letter, a narrow top margin")
        << true << QSizeF(612, 792) << QMarginsF(54, 18, 54, 9);
}

// The section has the résumé's paper and margins in twips, and the header
// stands within the top margin, so that the text begins where it would
// without one.
void TestDocxExport::pageOfTheResume()
{
    QFETCH(bool, hasPage);
    QFETCH(QSizeF, paper);
    QFETCH(QMarginsF, margins);
    QTextDocument doc;
    doc.setPlainText(u"text"_s);
    QString strSize;
    QString strMargins;
    if (hasPage)
    {
        SetResumePage(doc, {QPageSize(paper, QPageSize::Point), margins});
        strSize = u"%1 %2"_s.arg(qRound(paper.width() * 20)).arg(qRound(paper.height() * 20));
        strMargins = u"%1 %2 %3 %4"_s.arg(qRound(margins.top() * 20))
                         .arg(qRound(margins.right() * 20))
                         .arg(qRound(margins.bottom() * 20))
                         .arg(qRound(margins.left() * 20));
    }
    else
    {
        // The paper of the files, and the printout's text area on it.
        const QSizeF local = LocalResumePaper().size(QPageSize::Point);
        const int nWidth = qRound(local.width() * 20);
        const int nHeight = qRound(local.height() * 20);
        const QRectF text = ResumeTextArea(nWidth, nHeight, kTwipsPerInch, kTwipsPerInch);
        strSize = u"%1 %2"_s.arg(nWidth).arg(nHeight);
        strMargins = u"%1 %2 %3 %4"_s.arg(qRound(text.top()))
                         .arg(nWidth - qRound(text.right()))
                         .arg(nHeight - qRound(text.bottom()))
                         .arg(qRound(text.left()));
    }
    const QByteArray document = Unzip(DocxPackageBytes(doc)).value(u"word/document.xml"_s);
    QCOMPARE(Elements(document, kWord, u"pgSz", {u"w:w"_s, u"w:h"_s}), QStringList{strSize});
    QCOMPARE(
        Elements(document, kWord, u"pgMar", {u"w:top"_s, u"w:right"_s, u"w:bottom"_s, u"w:left"_s}),
        QStringList{strMargins});
    // The header's line of 8 points, single spaced, in twips.
    constexpr int kHeaderLine = 8 * 20 * 115 / 100;
    const QStringList header = Elements(document, kWord, u"pgMar", {u"w:header"_s});
    QCOMPARE(header.size(), 1);
    const int nHeader = header.first().toInt();
    const int nTop = strMargins.section(u' ', 0, 0).toInt();
    QVERIFY2(nHeader >= 0 && nHeader + kHeaderLine <= nTop,
             qPrintable(u"header %1, top margin %2"_s.arg(nHeader).arg(nTop)));
}

void TestDocxExport::documentProperties_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected"); // the core properties' elements
    QTest::newRow("a name") << u"José Núñez-García"_s
                            << QStringList{u"title José Núñez-García – Résumé"_s,
                                           u"creator José Núñez-García"_s};
    QTest::newRow("no name") << QString() << QStringList{u"title Résumé"_s};
}

// The title every file of the résumé has, its author when there is a name,
// and no date, which would change with every export.
void TestDocxExport::documentProperties()
{
    QFETCH(QString, name);
    QFETCH(QStringList, expected);
    QTextDocument doc;
    doc.setPlainText(u"text"_s);
    QTextFrameFormat root = doc.rootFrame()->frameFormat();
    root.setProperty(ResumeProperty::PersonName, name);
    doc.rootFrame()->setFrameFormat(root);
    QXmlStreamReader xml(Unzip(DocxPackageBytes(doc)).value(u"docProps/core.xml"_s));
    QStringList found;
    while (xml.readNextStartElement())
    {
        if (xml.name() == u"coreProperties")
            continue;
        found.append(xml.name().toString() + u' ' + xml.readElementText());
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(found, expected);
}

// The same résumé gives the same bytes: no part and no entry of the archive
// carries the time of the export.
void TestDocxExport::sameBytesEachTime()
{
    QTextDocument first;
    BuildStyledResume(first);
    QTextDocument second;
    BuildStyledResume(second);
    const QByteArray package = DocxPackageBytes(first);
    QCOMPARE(DocxPackageBytes(second), package);
    QCOMPARE(DocxPackageBytes(first), package);

    QByteArray bytes = package;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    QVERIFY(zip.open(QuaZip::mdUnzip));
    const QList<QuaZipFileInfo64> infos = zip.getFileInfoList64();
    QCOMPARE(infos.size(), 12);
    for (const QuaZipFileInfo64& info : infos)
        QVERIFY2(info.dateTime == QDateTime(QDate(1980, 1, 1), QTime(0, 0)),
                 qPrintable(info.name + u": "_s + info.dateTime.toString(Qt::ISODate)));
}

QTEST_MAIN(TestDocxExport)
#include "tst_docxexport.moc"
