#include "DocumentFixture.h"
#include "OdtContents.h"
#include "RichTextMarkup.h"
#include "StyledResume.h"
#include "TestFiles.h"
#include "output/OdtExport.h"
#include "output/ResumeComposer.h"
#include "output/ResumeExport.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextList>
#include <QXmlStreamReader>
#include <quazip.h>
#include <quazipfile.h>

using namespace Qt::Literals::StringLiterals;

namespace
{
const QByteArray kMediaType = "application/vnd.oasis.opendocument.text";

// The bullet's list indent of StyledResume, in points.
constexpr qreal kStyledTextStart = CResumeComposer::kBulletTextIndent * 0.75;

quint16 Little16(const QByteArray& bytes, int nOffset)
{
    return quint16(quint8(bytes.at(nOffset)) | quint8(bytes.at(nOffset + 1)) << 8);
}

COdtPartRead Part(const QByteArray& package, const QString& strName)
{
    return ReadOdtPart(UnzipOdt(package).bytes.value(strName));
}

COdtPartRead Content(const QTextDocument& doc)
{
    return Part(OdtPackageBytes(doc), u"content.xml"_s);
}

COdtPartRead Styles(const QTextDocument& doc)
{
    return Part(OdtPackageBytes(doc), u"styles.xml"_s);
}

// The properties of a paragraph's style; empty when the style is missing.
QMap<QString, QString> StyleOf(const COdtPartRead& part, const COdtParagraphRead& paragraph)
{
    return part.styles.value(paragraph.strStyle).properties;
}

// The paragraphs' texts, "[•]" before each item of a bullet list whose
// list style has the bullet "•", "|" between two lists that follow each other.
QString DescribeParagraphs(const COdtPartRead& part)
{
    QStringList lines;
    int nList = -1;
    for (const COdtParagraphRead& paragraph : part.paragraphs)
    {
        QString strLine = paragraph.strText;
        if (paragraph.nList >= 0)
        {
            const bool bBullet =
                part.listStyles.value(paragraph.strListStyle).value(u"text:bullet-char"_s) ==
                u"\u2022";
            strLine.prepend(bBullet ? u"[•]"_s : u"[?]"_s);
            if (nList >= 0 && paragraph.nList != nList)
                strLine.prepend(u'|');
        }
        nList = paragraph.nList;
        lines.append(strLine);
    }
    return lines.join(u'\n');
}

QString Expected(const QTextDocument& doc)
{
    QStringList lines;
    const QTextList* pPrevious = nullptr;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    {
        const QTextList* pList = block.textList();
        QString strLine = block.text();
        if (pList)
            strLine.prepend(pPrevious && pPrevious != pList ? u"|[•]"_s : u"[•]"_s);
        pPrevious = pList;
        lines.append(strLine);
    }
    return lines.join(u'\n');
}

bool WellFormed(const QByteArray& xml, QString& strError)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    strError = reader.errorString();
    return !reader.hasError();
}
} // namespace

// The résumé as an OpenDocument text package: the package, the text as a
// reader reads it back, and the styles the styled résumé's formats become.
class TestOdtExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_fixture.m_env.IsValid()); }
    void sameResumeSameBytes();
    void packageEntries();
    void textAsWritten_data();
    void textAsWritten();
    void composedResume();
    void charactersXmlCannotHold();
    void paragraphStyles();
    void runStyles();
    void bulletLists();
    void defaultStyleAndFonts();
    void pageAndRunningHeader();
    void pageOfAnUnstyledResume();
    void metadata_data();
    void metadata();
    void writesTheFile();

private:
    CDocumentFixture m_fixture;
    QTemporaryDir m_dir;
};

// Two documents built alike give the same bytes, their styles named by the
// order in which the text uses them.
void TestOdtExport::sameResumeSameBytes()
{
    const QByteArray first = OdtPackageBytes(*StyledResume::Make(3));
    QVERIFY(!first.isEmpty());
    QCOMPARE(OdtPackageBytes(*StyledResume::Make(3)), first);
    QVERIFY(OdtPackageBytes(*StyledResume::Make(2)) != first);

    const COdtPartRead content = Part(first, u"content.xml"_s);
    QStringList paragraphStyles;
    for (const COdtParagraphRead& paragraph : content.paragraphs)
        if (!paragraphStyles.contains(paragraph.strStyle))
            paragraphStyles.append(paragraph.strStyle);
    QStringList expected;
    for (int i = 1; i <= paragraphStyles.size(); ++i)
        expected.append(u"P"_s + QString::number(i));
    QCOMPARE(paragraphStyles, expected);
    // Equal formats share a style: every job line has the same one.
    QCOMPARE(ParagraphStarting(content, StyledResume::JobLine(3)).strStyle,
             ParagraphStarting(content, StyledResume::JobLine(2)).strStyle);
}

// The mimetype entry first, uncompressed and without an extra field, so that
// its text stands at a fixed place; the manifest lists every part; each part
// is well-formed; every entry bears the same date.
void TestOdtExport::packageEntries()
{
    const QByteArray package = OdtPackageBytes(*StyledResume::Make());
    QVERIFY(package.startsWith("PK\x03\x04"));
    QCOMPARE(Little16(package, 8), quint16(0));  // stored
    QCOMPARE(Little16(package, 26), quint16(8)); // the name's length
    QCOMPARE(Little16(package, 28), quint16(0)); // no extra field
    QCOMPARE(package.mid(30, 8), QByteArray("mimetype"));
    QCOMPARE(package.mid(38, kMediaType.size()), kMediaType);

    const COdtEntries entries = UnzipOdt(package);
    QCOMPARE(entries.names.value(0), u"mimetype"_s);
    QCOMPARE(entries.bytes.value(u"mimetype"_s), kMediaType);
    for (const QString& strPart :
         {u"content.xml"_s, u"styles.xml"_s, u"meta.xml"_s, u"META-INF/manifest.xml"_s})
    {
        QVERIFY2(entries.names.contains(strPart), qPrintable(strPart));
        QString strError;
        QVERIFY2(WellFormed(entries.bytes.value(strPart), strError),
                 qPrintable(strPart + u": "_s + strError));
    }

    QXmlStreamReader manifest(entries.bytes.value(u"META-INF/manifest.xml"_s));
    QMap<QString, QString> listed;
    while (manifest.readNextStartElement())
    {
        if (manifest.name() == u"file-entry")
        {
            const QXmlStreamAttributes attributes = manifest.attributes();
            listed.insert(attributes.value(u"manifest:full-path"_s).toString(),
                          attributes.value(u"manifest:media-type"_s).toString());
            manifest.skipCurrentElement();
        }
    }
    QCOMPARE(listed.value(u"/"_s), QString::fromLatin1(kMediaType));
    for (const QString& strName : entries.names)
        if (strName != u"mimetype" && !strName.startsWith(u"META-INF/"))
            QCOMPARE(listed.value(strName), u"text/xml"_s);

    QBuffer buffer;
    buffer.setData(package);
    QuaZip zip(&buffer);
    QVERIFY(zip.open(QuaZip::mdUnzip));
    for (bool bMore = zip.goToFirstFile(); bMore; bMore = zip.goToNextFile())
    {
        QuaZipFileInfo64 info;
        QVERIFY(zip.getCurrentFileInfo(&info));
        QCOMPARE(info.dateTime, QDateTime(QDate(1980, 1, 1), QTime(0, 0)));
    }
}

void TestOdtExport::textAsWritten_data()
{
    QTest::addColumn<QString>("markup");
    QTest::newRow("characters XML escapes") << u"*a<b>&\"c'* d]]> \\[x\\] {\\\\}"_s;
    QTest::newRow("tabs and line breaks") << u"Cell:\t(1) 2-3\u2028next\t\tend\u2028"_s;
    QTest::newRow("runs of blanks")
        << u"  two at the start\nend  \na  b   c\n \n\t after a tab \u2028 after a break"_s;
    QTest::newRow("blanks at the edges of styled runs") << u"a *b* c* d *e/ f /"_s;
    QTest::newRow("bullets between plain paragraphs")
        << u"*HEAD:*\n[•]one\n[•]*bold* item\nplain\n[•]two\n[c][•]centred item"_s;
    QTest::newRow("scripts and astral planes") << u"שלום Жанна Ελένη 😀𝄞 中文"_s;
    QTest::newRow("empty document") << QString();
}

// The paragraphs read back hold the blocks' text, blanks, tabs and line
// breaks included, and the bulleted blocks are items of bullet lists.
void TestOdtExport::textAsWritten()
{
    QFETCH(QString, markup);
    QTextDocument doc;
    CResumeComposer::SetDefaultFormat(doc);
    BuildFromMarkup(doc, markup);
    const COdtPartRead content = Content(doc);
    QVERIFY2(content.strError.isEmpty(), qPrintable(content.strError));
    QCOMPARE(DescribeParagraphs(content), Expected(doc));
}

// Every section of a composed résumé: the same paragraphs and bullet items.
void TestOdtExport::composedResume()
{
    CVitaforgeDoc doc;
    doc.m_contact = SampleContact();
    doc.m_listSections[u"Objective"_s] = {QString(), {u"To heal & <comfort>"_s}};
    doc.m_listSections[u"Summary"_s] = {u"Profile"_s, {u"Caring"_s, u"Calm under \"pressure\""_s}};
    doc.m_listSections[u"Skills"_s] = {QString(), {u"Triage"_s, u"IV therapy"_s}};
    CExperienceItem job;
    job.StartDateMonth = u"May"_s;
    job.StartDateYear = u"2019"_s;
    job.Current = true;
    job.Position = u"Nurse"_s;
    job.Company = u"Mercy"_s;
    job.Duties = {u"Charted"_s, u"Led a team of 5"_s};
    doc.m_experience = {u"Work History"_s, {job, job}};
    doc.m_listSections[u"References"_s] = {QString(), {u"Available upon request"_s}};
    CResumeComposer composer;
    composer.Compose(doc);
    const QString strExpected = Expected(composer.Document());
    QVERIFY(strExpected.contains(u"[•]Led a team of 5"_s));
    const COdtPartRead content = Content(composer.Document());
    QVERIFY2(content.strError.isEmpty(), qPrintable(content.strError));
    QCOMPARE(DescribeParagraphs(content), strExpected);
}

// Control characters and halves of surrogate pairs would make the part no
// XML at all; they are left out, and the rest stays.
void TestOdtExport::charactersXmlCannotHold()
{
    const QString strText =
        u"a\u0001b\u000Bc\u001Fd"_s + QChar(0xD800) + u"e"_s + QChar(0xDC00) + u"f\uFFFEg😀h"_s;
    QTextDocument doc;
    QTextCursor(&doc).insertText(strText);
    QTextFrameFormat root = doc.rootFrame()->frameFormat();
    root.setProperty(ResumeProperty::PersonName, u"N\u0001ame"_s);
    doc.rootFrame()->setFrameFormat(root);
    const QByteArray package = OdtPackageBytes(doc);
    const COdtPartRead content = Part(package, u"content.xml"_s);
    QVERIFY2(content.strError.isEmpty(), qPrintable(content.strError));
    QCOMPARE(content.paragraphs.size(), 1);
    QCOMPARE(content.paragraphs.first().strText, u"abcdefg😀h"_s);
    // The name goes into the header and the metadata.
    for (const QString& strPart : {u"styles.xml"_s, u"meta.xml"_s})
        QVERIFY2(Part(package, strPart).strError.isEmpty(), qPrintable(strPart));
}

// The block formats of the styled résumé as paragraph properties.
void TestOdtExport::paragraphStyles()
{
    using namespace StyledResume;
    const COdtPartRead content = Content(*Make(2));
    QVERIFY2(content.strError.isEmpty(), qPrintable(content.strError));

    const COdtParagraphRead name = ParagraphStarting(content, kPersonName);
    QCOMPARE(StyleOf(content, name).value(u"fo:text-align"_s), u"center"_s);

    const QMap<QString, QString> heading =
        StyleOf(content, ParagraphStarting(content, u"Experience"_s));
    QCOMPARE(heading.value(u"fo:keep-with-next"_s), u"always"_s);
    QCOMPARE(heading.value(u"fo:border-bottom"_s), u"0.75pt solid "_s + kAccent);
    const QString strPadding = heading.value(u"fo:padding-bottom"_s);
    QVERIFY2(strPadding.endsWith(u"pt"_s) && strPadding.chopped(2).toDouble() > 0 &&
                 strPadding.chopped(2).toDouble() <= 4,
             qPrintable(strPadding));
    QCOMPARE(heading.value(u"fo:margin-top"_s), u"12pt"_s);
    QCOMPARE(heading.value(u"fo:margin-bottom"_s), u"3pt"_s);
    QVERIFY(!heading.contains(u"fo:keep-together"_s));

    const COdtParagraphRead job = ParagraphStarting(content, JobLine(1));
    QCOMPARE(content.styles.value(job.strStyle).tabStops, QStringList{u"right 504pt"_s});
    QCOMPARE(StyleOf(content, job).value(u"fo:keep-with-next"_s), u"always"_s);
    // The heading above keeps 4 units below itself: Qt keeps the larger
    // margin between two paragraphs, OpenDocument adds both.
    QCOMPARE(StyleOf(content, job).value(u"fo:margin-top"_s), u"3pt"_s);
    QCOMPARE(StyleOf(content, ParagraphStarting(content, JobLine(2))).value(u"fo:margin-top"_s),
             u"6pt"_s);

    const QMap<QString, QString> duty = StyleOf(content, ParagraphStarting(content, u"Duty 1.1"_s));
    QCOMPARE(duty.value(u"fo:keep-together"_s), u"always"_s);
    QVERIFY(!duty.contains(u"fo:keep-with-next"_s));
    // The list places the item's text and bullet.
    QVERIFY(!duty.contains(u"fo:margin-left"_s));
    QVERIFY(!duty.contains(u"fo:text-indent"_s));

    const QMap<QString, QString> profile =
        StyleOf(content, ParagraphStarting(content, u"Registered"_s));
    QCOMPARE(profile.value(u"fo:margin-left"_s), u"18pt"_s);
    QCOMPARE(profile.value(u"fo:text-indent"_s), u"-9pt"_s);
    QCOMPARE(profile.value(u"fo:line-height"_s), u"115%"_s);
    QVERIFY(!profile.contains(u"fo:margin-top"_s));
}

// The looks of the runs: the paragraph's style carries its block's look,
// and a span each run that looks otherwise; links are text:a.
void TestOdtExport::runStyles()
{
    using namespace StyledResume;
    const COdtPartRead content = Content(*Make());
    QVERIFY2(content.strError.isEmpty(), qPrintable(content.strError));

    const COdtParagraphRead name = ParagraphStarting(content, kPersonName);
    QCOMPARE(name.spans, QStringList()); // the name looks as its paragraph does
    const QMap<QString, QString> nameLook = StyleOf(content, name);
    QCOMPARE(nameLook.value(u"style:font-name"_s), kNameFamily);
    QCOMPARE(nameLook.value(u"fo:font-size"_s), u"20pt"_s);
    QCOMPARE(nameLook.value(u"fo:font-weight"_s), u"bold"_s);
    QCOMPARE(nameLook.value(u"fo:color"_s), kAccent);
    QVERIFY2(content.fontFaces.contains(kNameFamily + u"='"_s + kNameFamily + u'\''),
             qPrintable(content.fontFaces.join(u", ")));

    const QMap<QString, QString> heading =
        StyleOf(content, ParagraphStarting(content, u"Experience"_s));
    QCOMPARE(heading.value(u"fo:font-variant"_s), u"small-caps"_s);
    QCOMPARE(heading.value(u"fo:font-size"_s), u"12pt"_s);

    // Bold and italic runs in a plain paragraph; the plain runs need no span.
    const COdtParagraphRead job = ParagraphStarting(content, JobLine(1));
    QCOMPARE(job.spans.size(), 2);
    const QString strBold = job.spans.at(0).section(u':', 0, 0);
    const QString strItalic = job.spans.at(1).section(u':', 0, 0);
    QCOMPARE(job.spans, (QStringList{strBold + u":Nurse"_s, strItalic + u":Mercy Hospital 1"_s}));
    QCOMPARE(content.styles.value(strBold).properties.value(u"fo:font-weight"_s), u"bold"_s);
    QCOMPARE(content.styles.value(strItalic).properties.value(u"fo:font-style"_s), u"italic"_s);
    QVERIFY(!content.styles.value(strItalic).properties.contains(u"fo:font-weight"_s));

    const COdtParagraphRead contact = ParagraphStarting(content, u"Dayton"_s);
    QCOMPARE(contact.links, (QStringList{u"mailto:jose@example.org:jose@example.org"_s,
                                         u"https://example.org/jose:example.org/jose"_s}));
    QCOMPARE(contact.spans.size(), 2);
    QCOMPARE(content.styles.value(contact.spans.first().section(u':', 0, 0))
                 .properties.value(u"fo:color"_s),
             kAccent);
}

// Each run of bulleted blocks in one list is one text:list of "•" bullets in
// the document's font, the text at the list's indent on every line, the
// bullet hanging before it.
void TestOdtExport::bulletLists()
{
    using namespace StyledResume;
    const COdtPartRead content = Content(*Make(2));
    const COdtParagraphRead first = ParagraphStarting(content, u"Duty 1.1"_s);
    QVERIFY(first.nList >= 0);
    QCOMPARE(ParagraphStarting(content, u"Duty 1.3"_s).nList, first.nList);
    QCOMPARE(ParagraphStarting(content, u"Duty 2.1"_s).nList, first.nList + 1);
    QCOMPARE(ParagraphStarting(content, u"Duty 2.1"_s).strListStyle, first.strListStyle);
    QCOMPARE(ParagraphStarting(content, JobLine(2)).nList, -1);

    const QMap<QString, QString> level = content.listStyles.value(first.strListStyle);
    QCOMPARE(level.value(u"text:bullet-char"_s), u"\u2022"_s);
    QCOMPARE(level.value(u"text:list-level-position-and-space-mode"_s), u"label-alignment"_s);
    QCOMPARE(level.value(u"text:label-followed-by"_s), u"listtab"_s);
    QCOMPARE(level.value(u"fo:margin-left"_s).chopped(2).toDouble(), kStyledTextStart);
    QCOMPARE(level.value(u"text:list-tab-stop-position"_s), level.value(u"fo:margin-left"_s));
    QCOMPARE(level.value(u"fo:text-indent"_s), u"-10.5pt"_s);
    QCOMPARE(level.value(u"style:font-name"_s), CResumeComposer::ResumeFont().family());

    // A list without a hang of its own hangs its bullets by the default.
    QTextDocument doc;
    CResumeComposer::SetDefaultFormat(doc);
    BuildFromMarkup(doc, u"[•]one\n[•]two"_s);
    const COdtPartRead plain = Content(doc);
    QCOMPARE(
        plain.listStyles.value(plain.paragraphs.value(0).strListStyle).value(u"fo:text-indent"_s),
        u"-13pt"_s);
}

// The default paragraph style: the document's font and size, no space
// between paragraphs, widow and orphan control, the default tab distance;
// the fonts declared by their names.
void TestOdtExport::defaultStyleAndFonts()
{
    QTextDocument doc;
    CResumeComposer::SetDefaultFormat(doc);
    BuildFromMarkup(doc, u"*NAME*\n[•]item"_s);
    const QString strFamily = CResumeComposer::ResumeFont().family();
    const COdtPartRead styles = Styles(doc);
    QVERIFY2(styles.strError.isEmpty(), qPrintable(styles.strError));
    const QMap<QString, QString> defaults = styles.styles.value(u"default"_s).properties;
    for (const QString& strName :
         {u"style:font-name"_s, u"style:font-name-asian"_s, u"style:font-name-complex"_s})
        QCOMPARE(defaults.value(strName), strFamily);
    QCOMPARE(defaults.value(u"fo:font-size"_s), u"11pt"_s);
    QCOMPARE(defaults.value(u"fo:widows"_s), u"2"_s);
    QCOMPARE(defaults.value(u"fo:orphans"_s), u"2"_s);
    QCOMPARE(defaults.value(u"fo:margin-top"_s), u"0pt"_s);
    QCOMPARE(defaults.value(u"fo:margin-bottom"_s), u"0pt"_s);
    QCOMPARE(defaults.value(u"style:tab-stop-distance"_s), u"60pt"_s);
    QCOMPARE(styles.fontFaces, QStringList{strFamily + u'=' + strFamily});
    QCOMPARE(Content(doc).fontFaces, styles.fontFaces);

    // A run in a family of its own declares it in both parts.
    QTextCharFormat typed;
    typed.setFontFamilies({u"Courier New"_s});
    QTextCursor(&doc).insertText(u"typed"_s, typed);
    const QStringList expected{strFamily + u'=' + strFamily, u"Courier New='Courier New'"_s};
    QCOMPARE(Styles(doc).fontFaces, expected);
    QCOMPARE(Content(doc).fontFaces, expected);
}

// The paper and margins of the résumé's page. The first page has them and
// no header; the pages after it have the header within the top margin, so
// that the text starts at the same height.
void TestOdtExport::pageAndRunningHeader()
{
    using namespace StyledResume;
    const std::unique_ptr<QTextDocument> pDoc = Make();
    const COdtPartRead styles = Styles(*pDoc);
    QVERIFY2(styles.strError.isEmpty(), qPrintable(styles.strError));

    const QMap<QString, QString> first = styles.masterPages.value(u"First_20_Page"_s);
    QCOMPARE(first.value(u"style:next-style-name"_s), u"Standard"_s);
    const QMap<QString, QString> firstLayout =
        styles.styles.value(first.value(u"style:page-layout-name"_s)).properties;
    QCOMPARE(firstLayout.value(u"fo:page-width"_s), u"612pt"_s);
    QCOMPARE(firstLayout.value(u"fo:page-height"_s), u"792pt"_s);
    QCOMPARE(firstLayout.value(u"fo:margin-left"_s), u"54pt"_s);
    QCOMPARE(firstLayout.value(u"fo:margin-top"_s), u"72pt"_s);
    QCOMPARE(firstLayout.value(u"fo:margin-right"_s), u"54pt"_s);
    QCOMPARE(firstLayout.value(u"fo:margin-bottom"_s), u"54pt"_s);
    QVERIFY(!firstLayout.contains(u"header:fo:min-height"_s));

    const QMap<QString, QString> standard =
        styles.styles
            .value(styles.masterPages.value(u"Standard"_s).value(u"style:page-layout-name"_s))
            .properties;
    for (const QString& strName : {u"fo:page-width"_s, u"fo:page-height"_s, u"fo:margin-left"_s,
                                   u"fo:margin-right"_s, u"fo:margin-bottom"_s})
        QCOMPARE(standard.value(strName), firstLayout.value(strName));
    const qreal rHeader = standard.value(u"header:fo:min-height"_s).chopped(2).toDouble();
    QVERIFY(rHeader > 12);
    QCOMPARE(standard.value(u"fo:margin-top"_s).chopped(2).toDouble() + rHeader, kMarginTop);
    QCOMPARE(standard.value(u"header:fo:margin-bottom"_s), u"0pt"_s);

    // The only paragraph of styles.xml is the header's.
    QCOMPARE(styles.paragraphs.size(), 1);
    const COdtParagraphRead header = styles.paragraphs.first();
    QCOMPARE(header.strText, kPersonName + u"\tPage <N> of <M>"_s);
    QCOMPARE(styles.styles.value(header.strStyle).properties.value(u"fo:font-size"_s), u"8pt"_s);
    QCOMPARE(styles.styles.value(header.strStyle).tabStops, QStringList{u"right 504pt"_s});

    const COdtPartRead content = Content(*pDoc);
    QCOMPARE(content.styles.value(content.paragraphs.value(0).strStyle).strMasterPage,
             u"First_20_Page"_s);
    for (const COdtParagraphRead& paragraph : content.paragraphs.mid(1))
        QCOMPARE(content.styles.value(paragraph.strStyle).strMasterPage, QString());
}

// A document without a page of its own takes the classic page.
void TestOdtExport::pageOfAnUnstyledResume()
{
    QTextDocument doc;
    BuildFromMarkup(doc, u"text"_s);
    const CResumePage page = ResumePageOf(doc);
    const COdtPartRead styles = Styles(doc);
    const QMap<QString, QString> layout =
        styles.styles
            .value(styles.masterPages.value(u"First_20_Page"_s).value(u"style:page-layout-name"_s))
            .properties;
    const QSizeF size = page.paper.size(QPageSize::Point);
    QCOMPARE(layout.value(u"fo:page-width"_s).chopped(2).toDouble(), size.width());
    QCOMPARE(layout.value(u"fo:page-height"_s).chopped(2).toDouble(), size.height());
    QCOMPARE(layout.value(u"fo:margin-left"_s).chopped(2).toDouble(), page.margins.left());
    QCOMPARE(layout.value(u"fo:margin-top"_s).chopped(2).toDouble(), page.margins.top());
    QCOMPARE(layout.value(u"fo:margin-right"_s).chopped(2).toDouble(), page.margins.right());
    QCOMPARE(layout.value(u"fo:margin-bottom"_s).chopped(2).toDouble(), page.margins.bottom());
    // No name: the header holds the page number alone.
    QCOMPARE(styles.paragraphs.value(0).strText, u"\tPage <N> of <M>"_s);
}

void TestOdtExport::metadata_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("named") << u"Ann Lee"_s << u"Ann Lee – Résumé"_s;
    QTest::newRow("no name") << QString() << u"Résumé"_s;
}

// The title, the author when there is one, the program; no dates, which
// would make each export differ.
void TestOdtExport::metadata()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QTextDocument doc;
    BuildFromMarkup(doc, u"text"_s);
    QTextFrameFormat root = doc.rootFrame()->frameFormat();
    root.setProperty(ResumeProperty::PersonName, name);
    doc.rootFrame()->setFrameFormat(root);
    QXmlStreamReader xml(UnzipOdt(OdtPackageBytes(doc)).bytes.value(u"meta.xml"_s));
    QMap<QString, QString> fields;
    while (!xml.atEnd())
    {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() != u"document-meta" &&
            xml.name() != u"meta")
        {
            const QString strName = xml.qualifiedName().toString();
            fields.insert(strName, xml.readElementText());
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QMap<QString, QString> expected{{u"dc:title"_s, title}, {u"meta:generator"_s, u"Vitaforge"_s}};
    if (!name.isEmpty())
    {
        expected.insert(u"dc:creator"_s, name);
        expected.insert(u"meta:initial-creator"_s, name);
    }
    QCOMPARE(fields, expected);
}

// The export writes the package it makes, through the format's name; a
// folder that cannot hold the file fails without leaving anything.
void TestOdtExport::writesTheFile()
{
    const std::unique_ptr<QTextDocument> pDoc = StyledResume::Make();
    const QString strPath = m_dir.filePath(u"resume.odt"_s);
    WriteFileBytes(strPath, "old");
    QVERIFY(ExportResume(*pDoc, strPath, *ResumeFormatForName(u"ODT"_s)));
    const QByteArray written = ReadFileBytes(strPath);
    QCOMPARE(written, OdtPackageBytes(*pDoc));

    const QString strBlocked = WriteFileBytes(m_dir.filePath(u"blocked"_s), "file");
    QVERIFY(!ExportOdt(*pDoc, strBlocked + u"/resume.odt"_s));
    QCOMPARE(ReadFileBytes(strBlocked), QByteArray("file"));
    QCOMPARE(ReadFileBytes(strPath), written);
}

QTEST_MAIN(TestOdtExport)
#include "tst_odtexport.moc"
