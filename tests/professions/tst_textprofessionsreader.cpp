/*
 * Checks how CTextProfessionsReader cuts lines of text into professions, sections, items and three
 * shared lists, and that files in four encodings read the same. Dump flattens everything an import
 * asks the reader for into one line, so each layout row states its whole expected result. In the
 * rows, a profession's name is followed by one blank line, its sections are separated by one,
 * professions by two, and three blank lines start the shared part, where only blocks headed
 * References, Degrees or Schools, in any case, are read.
 */
#include "professions/import/TextProfessionsReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace
{
QString Listed(bool bRead, const QStringList& texts)
{
    // A successful read prints its entries between brackets joined by bars, so an empty list gives
    // [] and a failed read gives -.
    return bRead ? u"["_s + texts.join(u'|') + u']' : u"-"_s;
}

// All that an import reads from the reader, in one line: each profession
// with its sections and items, then the three shared lists ("-" for a read
// that failed).
QString Dump(CTextProfessionsReader& reader)
{
    QStringList professions;
    // Without professions nothing else is asked, and the whole dump is this phrase.
    if (!reader.GetProfessions(professions))
        return u"no professions"_s;
    QStringList parts;
    for (const QString& strProfession : std::as_const(professions))
    {
        QStringList sections;
        QString strPart = strProfession + u':';
        // A failed section read appends a dash, and sections then stays empty, so the loop adds
        // nothing; a profession that reads no sections shows only its name and colon.
        if (!reader.GetSections(strProfession, sections))
            strPart += u" -"_s;
        for (const QString& strSection : std::as_const(sections))
        {
            QStringList items;
            const bool bRead = reader.GetItems(strProfession, strSection, items);
            strPart += u' ' + strSection + Listed(bRead, items);
        }
        parts.append(strPart);
    }
    QStringList shared;
    const bool bReferences = reader.GetReferences(shared);
    parts.append(u"references"_s + Listed(bReferences, shared));
    // Cleared between reads so that no list shows entries left by the one before.
    shared.clear();
    const bool bDegrees = reader.GetDegrees(shared);
    parts.append(u"degrees"_s + Listed(bDegrees, shared));
    shared.clear();
    const bool bSchools = reader.GetSchools(shared);
    parts.append(u"schools"_s + Listed(bSchools, shared));
    return parts.join(u"; "_s);
}
} // namespace

class TestTextProfessionsReader : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void encodingsReadAlike_data();
    void encodingsReadAlike();
    void unreadableSourceFailsToOpen();
};

void TestTextProfessionsReader::layout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");

    QTest::newRow("two professions and the shared part")
        << u"Nurse\n\nSkills\nTriage\nCharting\n\nObjective\nTo heal\n\n\nChef\n\nSkills\nSauces"
           u"\n\n\n\nReferences\nOn request\n\nSCHOOLS\nOHSU\nPCC"_s
        << u"Nurse: Skills[Triage|Charting] Objective[To heal]; Chef: Skills[Sauces]; "
           u"references[On request]; degrees-; schools[OHSU|PCC]"_s;
    QTest::newRow("lines are trimmed")
        << u"  Nurse \r\n \t\r\n Skills\r\n  Triage  \r\n"_s
        << u"Nurse: Skills[Triage]; references-; degrees-; schools-"_s;
    QTest::newRow("a blank first line is no library")
        << u"\nNurse\n\nSkills\nTriage"_s << u"no professions"_s;
    QTest::newRow("an empty source is no library") << QString() << u"no professions"_s;
    // Right below the name, a line is neither a section nor an item.
    QTest::newRow("section name under the profession's name")
        << u"Nurse\nSkills\nTriage\n\nObjective\nTo heal"_s
        << u"Nurse: Objective[To heal]; references-; degrees-; schools-"_s;
    QTest::newRow("a name after three blank lines starts the shared part")
        << u"Nurse\n\nSkills\nTriage\n\n\n\nChef\n\nSkills\nSauces"_s
        << u"Nurse: Skills[Triage]; references-; degrees-; schools-"_s;
    QTest::newRow("a name after a single blank line is a section")
        << u"Nurse\n\nSkills\nTriage\n\nChef\nSauces"_s
        << u"Nurse: Skills[Triage] Chef[Sauces]; references-; degrees-; schools-"_s;
    // Both occurrences read the sections of the first.
    QTest::newRow("a profession twice")
        << u"Nurse\n\nSkills\nTriage\n\n\nNurse\n\nObjective\nTo heal"_s
        << u"Nurse: Skills[Triage]; Nurse: Skills[Triage]; references-; degrees-; schools-"_s;
    QTest::newRow("headers of the shared part in any case, other blocks ignored")
        << u"Nurse\n\nSkills\nTriage\n\n\n\nNotes\nignored\n\nreferences\nOn file\n\n\nDegrees"
           u"\nBSN"_s
        << u"Nurse: Skills[Triage]; references[On file]; degrees[BSN]; schools-"_s;
    QTest::newRow("names match only exactly")
        << u"Nurse\n\nskills\nTriage\n\n\nnurse\n\nSkills\nCare"_s
        << u"Nurse: skills[Triage]; nurse: Skills[Care]; references-; degrees-; schools-"_s;
    QTest::newRow("a section without items")
        << u"Nurse\n\nSkills\n\nObjective\nTo heal"_s
        << u"Nurse: Skills[] Objective[To heal]; references-; degrees-; schools-"_s;
    QTest::newRow("a profession without sections")
        << u"Nurse\n\n\nChef\n\nSkills\nSauces"_s
        << u"Nurse:; Chef: Skills[Sauces]; references-; degrees-; schools-"_s;
    QTest::newRow("three blank lines at the very end")
        << u"Nurse\n\nSkills\nTriage\n\n\n\n"_s
        << u"Nurse: Skills[Triage]; references-; degrees-; schools-"_s;
}

// The text layout, read the way an import reads it.
void TestTextProfessionsReader::layout()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    CTextProfessionsReader reader;
    // Empty text becomes an empty list, because splitting an empty QString yields one empty line
    // rather than none; lines keep any carriage return, which the reader must trim.
    reader.SetLines(text.isEmpty() ? QStringList() : text.split(u'\n'));
    // Lines given directly make the reader open without a file.
    QVERIFY(reader.IsOpen());
    QCOMPARE(Dump(reader), read);
}

void TestTextProfessionsReader::encodingsReadAlike_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Carriage-return line endings and accented letters, each of which fits in one byte of
    // Latin-1, so every row encodes the same characters.
    const QString strText = u"Café Chef\r\n\r\nSkills\r\nCrème brûlée\r\n\r\n\r\n\r\nSchools\r\n"
                            u"École Ferrandi"_s;
    // Each UTF-16 code unit is split into its low and high bytes, low first for little-endian and
    // high first for big-endian, after the two-byte order mark for that order.
    QByteArray little("\xFF\xFE");
    QByteArray big("\xFE\xFF");
    for (const QChar ch : strText)
    {
        little.append(char(ch.unicode() & 0xFF)).append(char(ch.unicode() >> 8));
        big.append(char(ch.unicode() >> 8)).append(char(ch.unicode() & 0xFF));
    }
    QTest::newRow("UTF-16 little-endian") << little;
    QTest::newRow("UTF-16 big-endian") << big;
    QTest::newRow("ANSI (UTF-8)") << strText.toUtf8();
    // toLatin1 keeps each character here, since all of them fit in Latin-1, where they also match
    // Windows-1252.
    QTest::newRow("ANSI (Windows-1252)") << strText.toLatin1();
}

// The same text gives the same professions in every encoding the reader
// takes.
void TestTextProfessionsReader::encodingsReadAlike()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString strPath = dir.filePath(u"chef.txt"_s);
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    CTextProfessionsReader reader;
    // The file carries no other hint of its encoding, so one expected dump for all four rows
    // requires Open to decode each form alike.
    QVERIFY(reader.Open(strPath));
    QCOMPARE(Dump(reader), u"Café Chef: Skills[Crème brûlée]; references-; degrees-; "
                           u"schools[École Ferrandi]"_s);
    QVERIFY(reader.Close());
    QVERIFY(!reader.IsOpen());
}

void TestTextProfessionsReader::unreadableSourceFailsToOpen()
{
    QTemporaryDir dir;
    CTextProfessionsReader reader;
    QVERIFY(!reader.Open(dir.filePath(u"missing.txt"_s)));
    // A folder fails as a missing file does, and both failures leave the reader closed.
    QVERIFY(!reader.Open(dir.path())); // a folder
    QVERIFY(!reader.IsOpen());
}

QTEST_GUILESS_MAIN(TestTextProfessionsReader)
#include "tst_textprofessionsreader.moc"
