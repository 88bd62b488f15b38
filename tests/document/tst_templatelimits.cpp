#include "document/TemplateContent.h"
#include "document/TemplateLimits.h"
#include "document/TemplateText.h"

#include <QTest>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace TemplateLimits;
using ELimit = CTemplateLimitBreach::ELimit;

Q_DECLARE_METATYPE(ELimit)

namespace
{
// The template's bytes as the writer makes them, whatever the limits.
QByteArray TemplateBytes(const CTemplateContent& content)
{
    return TemplateBytesFromText(TemplateTextFromContent(content));
}

// A small résumé that every reader takes.
CTemplateContent SmallResume()
{
    CTemplateContent content;
    content.strProfession = u"Nurse"_s;
    content.contact.FirstName = u"Ann"_s;
    content.listSections[u"Skills"_s] = {u"Skills"_s, {u"Triage"_s}};
    content.experience.Title = u"Experience"_s;
    CExperienceItem job;
    job.Company = u"Acme"_s;
    job.Profession = u"Nurse"_s;
    job.Duties = {u"Night shift"_s};
    content.experience.Items = {job};
    content.education.Title = u"Education"_s;
    content.education.Items = {CEducationItem{2017, u"BSN"_s, u"UT"_s, {}, {}, {}, {}}};
    return content;
}

// Every count at its limit: the most elements a template holds, each with a
// short text, which asks the most of the XML tree for the file's size.
CTemplateContent MostElements()
{
    CTemplateContent content = SmallResume();
    content.listSections.clear();
    for (qsizetype i = 0; i < kMaxListSections; ++i)
    {
        QStringList items;
        for (qsizetype j = 0; j < kMaxListItems / kMaxListSections; ++j)
            items << QString::number(j % 10);
        content.listSections[u"S%1"_s.arg(i)] = {u"T"_s, items};
    }
    CExperienceItem job = content.experience.Items.first();
    job.Duties.clear();
    for (qsizetype j = 0; j < kMaxDuties / kMaxJobs; ++j)
        job.Duties << QString::number(j % 10);
    content.experience.Items = QList<CExperienceItem>(kMaxJobs, job);
    content.education.Items = QList<CEducationItem>(kMaxDegrees, content.education.Items.first());
    return content;
}

// Texts of the longest length, of character c, up to the most characters in
// all: texts of c escape to their longest in the file.
CTemplateContent MostCharacters(QChar c)
{
    CTemplateContent content = SmallResume();
    // The small résumé's own texts: profession, first name, the Skills
    // section's key, title and item, the job's company, profession and duty,
    // the two titles, the degree and the school; and the key of the section
    // that takes the long texts.
    const qsizetype nFixed = 5 + 3 + 6 + 6 + 6 + 4 + 5 + 11 + 10 + 9 + 3 + 2 + 7;
    qsizetype nLeft = kMaxTotalCharacters - nFixed;
    QStringList items;
    while (nLeft > 0)
    {
        const qsizetype n = std::min(nLeft, kMaxTextCharacters);
        items << QString(n, c);
        nLeft -= n;
    }
    content.listSections[u"Summary"_s] = {QString(), items};
    return content;
}
} // namespace

// The template limits, written down once, hold for the writer and the reader
// alike: a résumé at every limit is written within the file bound and reads
// back as it was; one past any limit is named and not read.
class TestTemplateLimits : public QObject
{
    Q_OBJECT

private slots:
    void atTheLimitsReadsBack_data();
    void atTheLimitsReadsBack();
    void pastALimitIsRefused_data();
    void pastALimitIsRefused();
    void refusesAFileLargerThanAnyTemplate();
};

void TestTemplateLimits::atTheLimitsReadsBack_data()
{
    QTest::addColumn<CTemplateContent>("content");
    QTest::newRow("small") << SmallResume();
    QTest::newRow("every count at its limit") << MostElements();
    QTest::newRow("the most characters") << MostCharacters(u'a');
    QTest::newRow("the most characters, each escaped") << MostCharacters(u'&');
    QTest::newRow("the most characters, each a quote") << MostCharacters(u'"');
}

void TestTemplateLimits::atTheLimitsReadsBack()
{
    QFETCH(CTemplateContent, content);
    QCOMPARE(CheckTemplateLimits(content), CTemplateLimitBreach());
    const QByteArray bytes = TemplateBytes(content);
    QVERIFY2(bytes.size() <= kMaxFileBytes, QByteArray::number(bytes.size()));
    CTemplateContent read;
    QVERIFY(ReadTemplateBytes(bytes, read));
    QCOMPARE(read.strProfession, content.strProfession);
    QCOMPARE(read.contact, content.contact);
    QCOMPARE(read.listSections, content.listSections);
    QCOMPARE(read.experience, content.experience);
    QCOMPARE(read.education, content.education);
}

void TestTemplateLimits::pastALimitIsRefused_data()
{
    QTest::addColumn<CTemplateContent>("content");
    QTest::addColumn<ELimit>("limit");
    QTest::addColumn<qint64>("nLimit");

    CTemplateContent jobs = SmallResume();
    jobs.experience.Items = QList<CExperienceItem>(kMaxJobs + 1, jobs.experience.Items.first());
    QTest::newRow("jobs") << jobs << ELimit::Jobs << qint64(kMaxJobs);

    CTemplateContent duties = SmallResume();
    duties.experience.Items.first().Duties = QStringList(kMaxDuties, u"d"_s);
    duties.experience.Items << duties.experience.Items.first();
    duties.experience.Items.last().Duties = QStringList{u"d"_s};
    QTest::newRow("duties") << duties << ELimit::Duties << qint64(kMaxDuties);

    CTemplateContent degrees = SmallResume();
    degrees.education.Items =
        QList<CEducationItem>(kMaxDegrees + 1, degrees.education.Items.first());
    QTest::newRow("degrees") << degrees << ELimit::Degrees << qint64(kMaxDegrees);

    CTemplateContent sections = SmallResume();
    for (qsizetype i = 0; i <= kMaxListSections; ++i)
        sections.listSections[u"S%1"_s.arg(i)] = {u"T"_s, {}};
    QTest::newRow("list sections") << sections << ELimit::ListSections << qint64(kMaxListSections);

    CTemplateContent items = SmallResume();
    items.listSections[u"Skills"_s].Items = QStringList(kMaxListItems, u"i"_s);
    items.listSections[u"Hobbies"_s].Items = QStringList{u"Chess"_s};
    QTest::newRow("list items") << items << ELimit::ListItems << qint64(kMaxListItems);

    CTemplateContent text = SmallResume();
    text.contact.Email = QString(kMaxTextCharacters + 1, u'e');
    QTest::newRow("one text") << text << ELimit::TextCharacters << qint64(kMaxTextCharacters);

    CTemplateContent total = MostCharacters(u'a');
    total.experience.Items.first().Duties << u"x"_s;
    QTest::newRow("all texts") << total << ELimit::TotalCharacters << qint64(kMaxTotalCharacters);
}

void TestTemplateLimits::pastALimitIsRefused()
{
    QFETCH(CTemplateContent, content);
    QFETCH(ELimit, limit);
    QFETCH(qint64, nLimit);
    const CTemplateLimitBreach breach = CheckTemplateLimits(content);
    QCOMPARE(breach.limit, limit);
    QCOMPARE(breach.nLimit, nLimit);
    QVERIFY(TemplateLimitText(breach).contains(QString::number(nLimit)));
    // A file written past the limit, by hand or by another program, is not read.
    CTemplateContent read;
    QVERIFY(!ReadTemplateBytes(TemplateBytes(content), read));
}

// A valid template padded with a comment to nBytes.
QByteArray Padded(qint64 nBytes)
{
    QByteArray bytes = TemplateBytes(SmallResume());
    const qsizetype nClose = bytes.lastIndexOf(TemplateBytesFromText(u"</Resume>"_s));
    const qsizetype nMarkup = TemplateBytesFromText(u"<!---->"_s).size();
    const qsizetype nSpaces = (nBytes - bytes.size() - nMarkup) / 2;
    bytes.insert(nClose, TemplateBytesFromText(u"<!--"_s + QString(nSpaces, u' ') + u"-->"_s));
    return bytes;
}

void TestTemplateLimits::refusesAFileLargerThanAnyTemplate()
{
    CTemplateContent read;
    const QByteArray atTheBound = Padded(kMaxFileBytes);
    QCOMPARE(atTheBound.size(), kMaxFileBytes);
    QVERIFY(ReadTemplateBytes(atTheBound, read));
    QCOMPARE(read.contact.FirstName, u"Ann"_s);
    const QByteArray past = Padded(kMaxFileBytes + 2);
    QCOMPARE(past.size(), kMaxFileBytes + 2);
    QVERIFY(!ReadTemplateBytes(past, read));
}

QTEST_MAIN(TestTemplateLimits)
#include "tst_templatelimits.moc"
