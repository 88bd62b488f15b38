#include "DocumentFixture.h"
#include "RichTextMarkup.h"
#include "TestFiles.h"
#include "output/DocxExport.h"
#include "output/ResumeComposer.h"
#include "output/ResumeExport.h"
#include "professions/word/DocxText.h"

#include <QBuffer>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QXmlStreamReader>
#include <quazip.h>
#include <quazipfile.h>

using namespace Qt::Literals::StringLiterals;

namespace
{
const QString kWord = u"http://schemas.openxmlformats.org/wordprocessingml/2006/main"_s;
const QString kRelationships =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"_s;

// Where the bullet list puts its text and hangs its bullet, in twips.
constexpr int kBulletLeft = 520;
constexpr int kBulletHanging = 260;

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

// The numbering instances whose first level is a bullet indented as the
// résumé's bullets are.
QStringList BulletLists(const QByteArray& numbering)
{
    QXmlStreamReader xml(numbering);
    QMap<QString, bool> bulletAbstracts; // abstractNumId: level 0 is such a bullet
    QString strAbstract;
    QString strLevel;
    QString strNum;
    QStringList lists;
    while (!xml.atEnd())
    {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (IsWord(xml, u"abstractNum"))
            strAbstract = WordAttribute(xml, u"abstractNumId");
        else if (IsWord(xml, u"lvl"))
            strLevel = WordAttribute(xml, u"ilvl");
        else if (IsWord(xml, u"numFmt") && strLevel == u"0")
            bulletAbstracts[strAbstract] = WordAttribute(xml, u"val") == u"bullet";
        else if (IsWord(xml, u"ind") && strLevel == u"0")
            bulletAbstracts[strAbstract] =
                bulletAbstracts.value(strAbstract) &&
                WordAttribute(xml, u"left") == QString::number(kBulletLeft) &&
                WordAttribute(xml, u"hanging") == QString::number(kBulletHanging);
        else if (IsWord(xml, u"num"))
            strNum = WordAttribute(xml, u"numId");
        else if (IsWord(xml, u"abstractNumId") && bulletAbstracts.value(WordAttribute(xml, u"val")))
            lists.append(strNum);
    }
    return xml.hasError() ? QStringList{u"error: "_s + xml.errorString()} : lists;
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
    QCOMPARE(BulletLists(entries.value(u"word/numbering.xml"_s)).size(), 1);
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

QTEST_MAIN(TestDocxExport)
#include "tst_docxexport.moc"
