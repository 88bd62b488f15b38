// The files that ship beside the program: the professions library
// resources/Database.xml and the two help texts.

#include "TestFiles.h"
#include "professions/XmlProfessionsReader.h"
#include "professions/XmlProfessionsWriter.h"
#include "professions/XmlSectionTitlesReaderWriter.h"
#include "xml/XmlNode.h"
#include "xml/XmlTextFiles.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace
{
const QString kResources = QStringLiteral(VITAFORGE_RESOURCES_DIR);
const QString kLibrary = kResources + u"/Database.xml"_s;

// The section keys the résumé uses, and the five the profession editor offers.
const QStringList kSectionKeys = {u"Objective"_s,  u"Summary"_s,  u"Skills"_s,    u"Education"_s,
                                  u"Experience"_s, u"Personal"_s, u"References"_s};
const QStringList kProfessionSections = {u"Objective"_s, u"Summary"_s, u"Skills"_s, u"Experience"_s,
                                         u"Personal"_s};

// Whether strLonger holds all of strItem's words in order, and more, with
// the same first word.
bool SaysMoreThan(const QString& strLonger, const QString& strItem)
{
    const QStringList longer = strLonger.toLower().split(u' ');
    const QStringList words = strItem.toLower().split(u' ');
    if (longer.size() <= words.size() || longer.front() != words.front())
        return false;
    auto next = longer.cbegin();
    for (const QString& strWord : words)
    {
        next = std::find(next, longer.cend(), strWord);
        if (next == longer.cend())
            return false;
        ++next;
    }
    return true;
}
} // namespace

class TestShippedLibrary : public QObject
{
    Q_OBJECT

private slots:
    void everyProfessionReads();
    void sharedListsRead();
    void everySectionKeyHasTitles();
    void attributionSurvivesAProgramSave();
    void schoolNamesAreTidy();
    void objectivesAndSummariesReadWhole();
    void generatorMakesTheSameFile();
    void generatorPrintsRepeatableSample();
    void generatorCheckRefusesPlantedItems_data();
    void generatorCheckRefusesPlantedItems();
    void helpTextIsRichText_data();
    void helpTextIsRichText();
};

void TestShippedLibrary::everyProfessionReads()
{
    CXmlProfessionsReader reader;
    QVERIFY(reader.Open(kLibrary));
    QStringList professions;
    QVERIFY(reader.GetProfessions(professions));
    QVERIFY(professions.size() >= 500);
    QCOMPARE(QSet<QString>(professions.begin(), professions.end()).size(), professions.size());

    for (const QString& strProfession : std::as_const(professions))
    {
        QStringList sections;
        QVERIFY2(reader.GetSections(strProfession, sections), qPrintable(strProfession));
        QCOMPARE(sections, kProfessionSections);
        for (const QString& strSection : std::as_const(sections))
        {
            QStringList items;
            QVERIFY(reader.GetItems(strProfession, strSection, items));
            // Enough of each for a real choice: 3 objectives and summaries,
            // 10 skills and duties, 5 qualities.
            const qsizetype nMinimum = strSection == u"Skills" || strSection == u"Experience" ? 10
                                       : strSection == u"Personal"                            ? 5
                                                                                              : 3;
            QVERIFY2(items.size() >= nMinimum, qPrintable(strProfession + u' ' + strSection));
            // No skill says less than another with the same verb
            // ("Examining financial records" beside "... and processes",
            // "Analyzing data" beside "Analyzing health-related data").
            if (strSection == u"Skills")
                for (const QString& strItem : std::as_const(items))
                    for (const QString& strOther : std::as_const(items))
                        QVERIFY2(!SaysMoreThan(strOther, strItem),
                                 qPrintable(strProfession + u": "_s + strItem));
            QCOMPARE(QSet<QString>(items.begin(), items.end()).size(), items.size());
        }
    }
    QVERIFY(reader.Close());
}

void TestShippedLibrary::sharedListsRead()
{
    CXmlProfessionsReader reader;
    QVERIFY(reader.Open(kLibrary));
    QStringList references, degrees, schools;
    QVERIFY(reader.GetReferences(references));
    QVERIFY(reader.GetDegrees(degrees));
    QVERIFY(reader.GetSchools(schools));
    QVERIFY(references.size() >= 3);
    QVERIFY(degrees.size() >= 200);
    QVERIFY(schools.size() >= 1000);
    for (const QStringList* pList : {&references, &degrees, &schools})
        for (const QString& strText : *pList)
            QVERIFY2(!strText.trimmed().isEmpty() && strText == strText.trimmed(),
                     qPrintable(strText));
}

void TestShippedLibrary::everySectionKeyHasTitles()
{
    CXMLSectionTitlesReaderWriter titles;
    QVERIFY(titles.Open(kLibrary));
    CSectionTitlesCollection collection;
    QVERIFY(titles.ReadAll(collection));
    for (const QString& strKey : kSectionKeys)
    {
        const QStringList list = collection.GetTitles(strKey);
        QVERIFY2(!list.isEmpty() && !list.first().isEmpty(), qPrintable(strKey));
    }
    QCOMPARE(collection.GetTitles(u"Summary"_s).first(), u"Professional Summary"_s);
}

// The licence's attribution is the root's first child, where the program's
// own saves keep it; a save keeps the professions and titles as well.
void TestShippedLibrary::attributionSurvivesAProgramSave()
{
    QTemporaryDir dir;
    const QString strCopy = dir.filePath(u"Database.xml"_s);
    QVERIFY(QFile::copy(kLibrary, strCopy));
    QStringList references, professions;
    {
        CXmlProfessionsReader reader;
        QVERIFY(reader.Open(kLibrary) && reader.GetReferences(references));
        QVERIFY(reader.GetProfessions(professions));
    }
    {
        CXmlProfessionsWriter writer;
        QVERIFY(writer.Open(strCopy, false));
        writer.AddReference(references.first()); // already there: only marks the file modified
        QVERIFY(writer.Save());
        QVERIFY(writer.Close());
    }
    for (const QString& strPath : {kLibrary, strCopy})
    {
        CXmlNode root;
        bool bLoaded = false;
        QString strLoaded;
        QVERIFY(LoadXmlFile(strPath, root, bLoaded, strLoaded));
        QVERIFY(!root.Children().empty());
        const CXmlNode& first = *root.Children().front();
        QCOMPARE(first.GetKind(), CXmlNode::Kind::Comment);
        QVERIFY(first.GetText().contains(u"O*NET 26.3 Database"_s));
        QVERIFY(first.GetText().contains(u"CC BY 4.0"_s));
    }
    CXmlProfessionsReader saved;
    QStringList savedProfessions;
    QVERIFY(saved.Open(strCopy) && saved.GetProfessions(savedProfessions));
    QCOMPARE(savedProfessions, professions);
}

// School names as a résumé writes them: periods after initials and "St.",
// no branch number of the directory, no word cut short, no company form.
void TestShippedLibrary::schoolNamesAreTidy()
{
    CXmlProfessionsReader reader;
    QVERIFY(reader.Open(kLibrary));
    QStringList schools;
    QVERIFY(reader.GetSchools(schools));
    const QRegularExpression untidy(
        uR"((^|[ -])St [A-Z]|(?<!&)(^| )[A-WZ] [A-Z]| [0-9]+$| Med$| (Inc|LLC)\b)"_s);
    for (const QString& strSchool : schools)
        QVERIFY2(!untidy.match(strSchool).hasMatch(), qPrintable(strSchool));
    // Where a period would be a guess, the name stays as the school writes it.
    QVERIFY(schools.contains(u"City Colleges of Chicago-Malcolm X College"_s));
    QVERIFY(schools.contains(u"Alabama A & M University"_s));
    QVERIFY(schools.contains(u"Charles R. Drew University of Medicine and Science"_s));
}

// The activities an objective or a summary names are whole phrases: none
// stops on a word that needs more ("analyzing risks related", "between
// departments and."), none is said twice in one sentence ("examining
// financial records and examining financial records and processes"), no
// sentence opens two activities with the same verb ("directing vehicle
// traffic and directing emergency management activities"), and none comes
// in more than two of a profession's sentences.
void TestShippedLibrary::objectivesAndSummariesReadWhole()
{
    CXmlProfessionsReader reader;
    QVERIFY(reader.Open(kLibrary));
    QStringList professions;
    QVERIFY(reader.GetProfessions(professions));
    const QRegularExpression dangling(
        uR"(\b(of|to|for|in|on|at|by|with|from|and|or|related|between|the|a|an|into|about|)"
        uR"(including|in order|accordance)( and a reputation|, and a reputation|\. [A-Z]| will be put|, [a-z]+ing ))"_s);
    const QRegularExpression activityHead(uR"(\b[a-z]+ing [a-z]+ [a-z]+\b)"_s);
    const QRegularExpression activityVerb(uR"((?:\bin|\bat|\band|,) ([a-z]{3,}ing)\b)"_s);
    for (const QString& strProfession : professions)
    {
        // How many of the profession's sentences name each activity; the
        // profession's own name ("bonding machine operator") is no activity.
        QHash<QString, int> sentencesNaming;
        for (const QString& strSection : {u"Objective"_s, u"Summary"_s})
        {
            QStringList items;
            QVERIFY(reader.GetItems(strProfession, strSection, items));
            for (const QString& strItem : items)
            {
                QVERIFY2(!dangling.match(strItem).hasMatch(), qPrintable(strItem));
                QStringList heads;
                const QString strWithoutName =
                    QString(strItem).replace(strProfession.toLower(), u"#"_s);
                for (const QRegularExpressionMatch& match :
                     activityHead.globalMatch(strWithoutName))
                    heads.append(match.captured());
                QVERIFY2(heads.removeDuplicates() == 0, qPrintable(strItem));
                QStringList verbs;
                for (const QRegularExpressionMatch& match : activityVerb.globalMatch(strItem))
                    if (match.captured(1) != u"doing") // "takes pride in doing the job right"
                        verbs.append(match.captured(1));
                QVERIFY2(verbs.removeDuplicates() == 0, qPrintable(strItem));
                for (const QString& strHead : heads)
                    ++sentencesNaming[strHead];
            }
        }
        // A reader choosing among them meets an activity twice at the most.
        for (auto it = sentencesNaming.cbegin(); it != sentencesNaming.cend(); ++it)
            QVERIFY2(it.value() <= 2, qPrintable(strProfession + u": "_s + it.key()));
    }
}

// The committed library is what tools/make_library makes from the data.
void TestShippedLibrary::generatorMakesTheSameFile()
{
    const QString strData = QStringLiteral(VITAFORGE_DATA_DIR);
    if (!QDir(strData).exists(u"onet-26.3"_s))
        QSKIP("the source data (../shared/data beside the repository) is not here");

    QTemporaryDir dir;
    const QString strOutput = dir.filePath(u"Database.xml"_s);
    QProcess process;
    process.start(QStringLiteral(VITAFORGE_MAKE_LIBRARY), {strData, strOutput});
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             process.readAllStandardError().constData());
    QVERIFY2(ReadFileBytes(strOutput) == ReadFileBytes(kLibrary),
             "resources/Database.xml differs from what make_library writes; run it again");
}

// The review sample: N items a section and of the schools, the same for the
// same seed, so that two readers can grade the same items.
void TestShippedLibrary::generatorPrintsRepeatableSample()
{
    const QString strData = QStringLiteral(VITAFORGE_DATA_DIR);
    if (!QDir(strData).exists(u"onet-26.3"_s))
        QSKIP("the source data (../shared/data beside the repository) is not here");

    QTemporaryDir dir;
    const auto sample = [&](const QString& strSeed)
    {
        QProcess process;
        process.start(QStringLiteral(VITAFORGE_MAKE_LIBRARY),
                      {strData, dir.filePath(u"Database.xml"_s), u"--sample"_s, u"2"_s, u"--seed"_s,
                       strSeed});
        process.waitForFinished(60000);
        QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
        lines.removeFirst(); // the count of professions written
        lines.removeAll(QString());
        return lines;
    };
    const QStringList first = sample(u"5"_s);
    QCOMPARE(first.size(), 12); // six sections, two items each
    for (const QString& strLine : first)
        QCOMPARE(strLine.count(u'\t'), 2);
    QCOMPARE(sample(u"5"_s), first);
    QVERIFY(sample(u"6"_s) != first);
}

// The generator's final check, run on a library with one planted item: an
// item a reader would have to rewrite fails the check, which names it; the
// shipped library passes.
void TestShippedLibrary::generatorCheckRefusesPlantedItems_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("refused");

    QTest::newRow("cut at 'to'") << u"Summary"_s
                                 << u"Seasoned welder skilled in analyzing risks related to."_s
                                 << true;
    QTest::newRow("cut at 'and'")
        << u"Objective"_s
        << u"Welder seeking a role in developing relationships between departments and."_s << true;
    QTest::newRow("activity twice")
        << u"Objective"_s
        << u"Welder with experience in examining welded joints and examining welded joints "
           u"and seams."_s
        << true;
    QTest::newRow("skill cut") << u"Skills"_s << u"Reading blueprints for"_s << true;
    QTest::newRow("writer as 'they'")
        << u"Experience"_s << u"Kept abreast of developments in their field."_s << true;
    QTest::newRow("others' pronoun")
        << u"Experience"_s << u"Taught patients and their families about care."_s << false;
    QTest::newRow("idiom") << u"Personal"_s << u"Pleasant and easy to work with"_s << false;
    QTest::newRow("whole") << u"Summary"_s
                           << u"Careful welder skilled in joining metal parts. Known for "
                              u"accuracy."_s
                           << false;
    // Tenses, checked with the verbs of the source data.
    QTest::newRow("base verb in a past series")
        << u"Experience"_s << u"Started engines, operate controls, and piloted airplanes."_s
        << true;
    QTest::newRow("past verb after 'to'")
        << u"Experience"_s << u"Portrayed roles to entertain, inform, or instructed audiences."_s
        << true;
    QTest::newRow("past partner of an infinitive")
        << u"Experience"_s << u"Prescribed therapeutic procedures to correct or conserved vision."_s
        << true;
    QTest::newRow("noun list") << u"Experience"_s
                               << u"Compiled information from flight plans, pilot reports, "
                                  u"radar, or observations."_s
                               << false;
    QTest::newRow("infinitive series")
        << u"Experience"_s << u"Operated machines to cut, bend, or shape metal."_s << false;
}

void TestShippedLibrary::generatorCheckRefusesPlantedItems()
{
    QFETCH(QString, section);
    QFETCH(QString, item);
    QFETCH(bool, refused);
    const QString strData = QStringLiteral(VITAFORGE_DATA_DIR);
    const bool bWithData = QDir(strData).exists(u"onet-26.3"_s);
    if (section == u"Experience" && !bWithData)
        QSKIP("the tense check needs the source data (../shared/data beside the repository)");
    QTemporaryDir dir;
    const QString strPath = dir.filePath(u"planted.xml"_s);
    {
        CXmlProfessionsWriter writer;
        QVERIFY(writer.Open(strPath, true));
        writer.AddProfession(u"Welder"_s);
        QVERIFY(writer.AddItems(u"Welder"_s, section, {item}));
        QVERIFY(writer.Close());
    }
    const auto check = [&](const QString& strLibrary, QByteArray& error)
    {
        QStringList args = {u"--check"_s, strLibrary};
        if (bWithData)
            args.append(strData);
        QProcess process;
        process.start(QStringLiteral(VITAFORGE_MAKE_LIBRARY), args);
        process.waitForFinished(60000);
        error = process.readAllStandardError();
        return process.exitCode();
    };
    QByteArray error;
    QCOMPARE(check(strPath, error), refused ? 1 : 0);
    QCOMPARE(error.contains(item.toUtf8()), refused);
    QCOMPARE(check(kLibrary, error), 0);
}

void TestShippedLibrary::helpTextIsRichText_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("how to use") << u"Help How-to-use.rtf"_s;
    QTest::newRow("contribute") << u"Help Contribute.rtf"_s;
}

// Plain RTF that any reader takes: the header, braces that balance, and
// nothing but ASCII (other characters are written as \uN? escapes).
void TestShippedLibrary::helpTextIsRichText()
{
    QFETCH(QString, file);
    const QByteArray bytes = ReadFileBytes(kResources + u'/' + file);
    QVERIFY(bytes.startsWith("{\\rtf1\\ansi"));
    QVERIFY(bytes.size() > 2000);
    int nDepth = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i)
    {
        const char ch = bytes[i];
        QVERIFY2(static_cast<unsigned char>(ch) < 0x80, "a byte outside ASCII");
        if (ch == '\\')
            ++i; // an escaped brace or backslash, or the first letter of a control word
        else if (ch == '{')
            ++nDepth;
        else if (ch == '}')
            QVERIFY2(--nDepth >= 0, "a closing brace without its opening one");
        if (nDepth == 0 && i + 1 < bytes.size() && bytes.mid(i + 1).trimmed().size() > 0 &&
            ch == '}')
            QFAIL("text after the closing brace of the document");
    }
    QCOMPARE(nDepth, 0);
}

QTEST_GUILESS_MAIN(TestShippedLibrary)
#include "tst_shippedlibrary.moc"
