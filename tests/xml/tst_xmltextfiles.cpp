/*
 * Tests the XML text file layer end to end: finding the byte-order mark, reading ANSI and UTF-16
 * text into a QString, loading a file into a CXmlNode tree with a CXmlFileFault kind and line,
 * writing UTF-16LE with a mark, and the CXmlWriterImpl open and save cycle. Each slot writes its
 * input bytes into the shared temporary folder through Write, then checks what the function under
 * test returns and fills in. Data-driven slots follow the QTest pattern: the _data slot declares
 * columns and rows, and the slot of the same name fetches them. Outputs are often preset ("stale",
 * "before") so an untouched output can be told apart from an assigned one.
 */
#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "XmlDump.h"
#include "platform/ReadFile.h"
#include "xml/XmlTextFiles.h"
#include "xml/XmlWriterImpl.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

class TestXmlTextFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void detectsEncoding_data();
    void detectsEncoding();
    void readsText_data();
    void readsText();
    void encodingsGiveSameTree();
    void loadXmlFileReportsEachFailure_data();
    void loadXmlFileReportsEachFailure();
    void cutFileIsRefusedAtEveryLength();
    void filesThatNeverEndAreRefused();
    void writesLittleEndianWithMark();
    void failedWriteLeavesOldFileWhole();
    void writerOpensMissingFileAsEmptyLibrary();
    void writerRefusesUnparsableFile();
    void writerSavesOnlyWhenModified();
    void writerKeepsModifiedWhenSaveFails();

private:
    // Only joins the name onto the temporary folder; no file is created.
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // Returns the path WriteFileBytes gives back, which callers then use as the file's path.
    QString Write(const QString& name, const QByteArray& bytes) const;

    // One folder for the whole test object, created with it and removed with it, so files from
    // earlier slots stay and fixed names such as "read.xml" are overwritten row by row.
    QTemporaryDir m_dir;
};

namespace
{
// Emits two bytes per UTF-16 code unit with no mark: high then low for big-endian, low then high
// otherwise; for example é (U+00E9) gives E9 00 little-endian, and a character outside the BMP
// arrives as two QChars, so it becomes a surrogate pair.
QByteArray Utf16(const QString& text, bool bigEndian)
{
    QByteArray bytes;
    for (const QChar c : text)
    {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}
} // namespace

// Runs before every slot and only checks that the folder could be made.
void TestXmlTextFiles::init()
{
    QVERIFY(m_dir.isValid());
}

QString TestXmlTextFiles::Write(const QString& name, const QByteArray& bytes) const
{
    return WriteFileBytes(Path(name), bytes);
}

void TestXmlTextFiles::detectsEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("unicode");
    QTest::addColumn<bool>("bigEndian");
    QTest::newRow("little-endian mark") << "\xff\xfe<\0"_ba << true << false;
    QTest::newRow("big-endian mark") << "\xfe\xff\0<"_ba << true << true;
    QTest::newRow("ansi") << "<a/>"_ba << false << false;
    QTest::newRow("empty file") << QByteArray() << false << false;
    QTest::newRow("lone FF") << "\xff"_ba << false << false;
    // A single FE byte is expected to be reported as big-endian Unicode, while a single FF is not
    // reported as Unicode at all.
    QTest::newRow("lone FE, missing byte counts as FF") << "\xfe"_ba << true << true;
}

void TestXmlTextFiles::detectsEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, unicode);
    QFETCH(bool, bigEndian);
    const QString path = Write(u"detect.xml"_s, bytes);
    // Both outputs start as the opposite of the expected values, so the comparisons fail unless
    // DetectTextEncoding assigns each of them.
    bool isUnicode = !unicode;
    bool isBigEndian = !bigEndian;
    QVERIFY(DetectTextEncoding(path, isUnicode, isBigEndian));
    QCOMPARE(isUnicode, unicode);
    QCOMPARE(isBigEndian, bigEndian);

    // A file that does not exist makes detection fail.
    QVERIFY(!DetectTextEncoding(Path(u"missing.xml"_s), isUnicode, isBigEndian));
}

// Each row: the file's bytes and the text read from them (the reader chosen
// by the byte-order mark), or no value when reading fails.
void TestXmlTextFiles::readsText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");

    // A "\r\n" pair becomes "\n" and a lone "\r" is dropped; ANSI text stops at the first zero
    // byte.
    QTest::newRow("ansi, returns dropped") << "<a>\r\nx\r</a>"_ba << true << u"<a>\nx</a>"_s;
    QTest::newRow("ansi, cut at zero byte") << "<a/>\0<b/>"_ba << true << u"<a/>"_s;
    QTest::newRow("ansi, empty") << QByteArray() << true << QString();
    // Byte E9 must come back as é, so bytes above 7F are read as windows-1252.
    QTest::newRow("ansi, windows-1252") << "<a>caf\xe9</a>"_ba << true << u"<a>café</a>"_s;
    QTest::newRow("utf-16le") << "\xff\xfe"_ba + Utf16(u"<a>é\r\n</a>"_s, false) << true
                              << u"<a>é\n</a>"_s;
    QTest::newRow("utf-16be") << "\xfe\xff"_ba + Utf16(u"<a>é\r\n</a>"_s, true) << true
                              << u"<a>é\n</a>"_s;
    QTest::newRow("utf-16, returns everywhere")
        << "\xff\xfe"_ba + Utf16(u"\r\r<a>\r\n\r\nx\r"_s, false) << true << u"<a>\n\nx"_s;
    QTest::newRow("utf-16, cut at zero unit")
        << "\xff\xfe"_ba + Utf16(u"<a/>"_s, false) + QByteArray(2, '\0') + Utf16(u"<b/>"_s, false)
        << true << u"<a/>"_s;
    // A trailing byte that cannot make a whole code unit is ignored.
    QTest::newRow("utf-16, odd last byte dropped")
        << "\xff\xfe"_ba + Utf16(u"<a/>"_s, false) + "\x41"_ba << true << u"<a/>"_s;
    QTest::newRow("utf-16, mark alone") << "\xff\xfe"_ba << true << QString();
    QTest::newRow("utf-16, surrogate pair")
        << "\xff\xfe"_ba + Utf16(u"\U0001F600"_s, false) << true << u"\U0001F600"_s;
    // Detection succeeds (big-endian Unicode) but the Unicode read fails; ReadXmlText is still
    // expected to succeed with empty text.
    QTest::newRow("lone FE byte") << "\xfe"_ba << false << QString();
}

void TestXmlTextFiles::readsText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    const QString path = Write(u"read.xml"_s, bytes);
    bool isUnicode = false;
    bool isBigEndian = false;
    QVERIFY(DetectTextEncoding(path, isUnicode, isBigEndian));
    // Preset so the comparison proves the reader replaced the contents.
    QString read = u"stale"_s;
    const bool readOk =
        isUnicode ? ReadUnicodeTextFile(read, path, isBigEndian) : ReadAnsiTextFile(read, path);
    QCOMPARE(readOk, ok);
    // When the read is expected to fail, what is left in read is not checked.
    if (ok)
        QCOMPARE(read, text);
    // Libraries and templates are read through their own path, in place.
    QString xml = u"stale"_s;
    CXmlFileFault fault;
    // ReadXmlText must succeed for every row, including the lone FE one, giving the text column
    // (empty where the plain read failed).
    QVERIFY(ReadXmlText(path, xml, fault));
    QCOMPARE(xml, text);

    QVERIFY(!ReadAnsiTextFile(read, Path(u"missing.xml"_s)));
    QVERIFY(!ReadUnicodeTextFile(read, Path(u"missing.xml"_s), false));
}

void TestXmlTextFiles::encodingsGiveSameTree()
{
    // Carries CRLF, a tab, an entity and é, so the four encodings below exercise returns, layout
    // text, entity decoding and non-ASCII text.
    const QString text = u"<?xml version=\"1.0\"?>\r\n<database>\r\n\t<item>Caf\u00e9 &amp; "
                         u"bar</item>\r\n</database>\r\n"_s;
    QStringList dumps;
    const QList<QByteArray> files = {
        "\xfe\xff"_ba + Utf16(text, true), "\xff\xfe"_ba + Utf16(text, false), text.toUtf8(),
        QByteArray(text.toLatin1()), // é is E9 in windows-1252 too
    };
    for (const QByteArray& bytes : files)
    {
        CXmlNode root;
        bool loaded = false;
        QString loadedPath;
        const QString path = Write(u"same.xml"_s, bytes);
        QVERIFY(LoadXmlFile(path, root, loaded, loadedPath));
        QVERIFY(loaded);
        QCOMPARE(loadedPath, path);
        dumps << DumpXml(root);
    }
    // The entity is decoded to "&" and é survives in every encoding.
    QCOMPARE(dumps.first(), u"database\"\\n\"{item\"Café & bar\"}"_s);
    // Every dump must equal the first one.
    QCOMPARE(dumps.count(dumps.first()), dumps.size());
}

// Needed so EKind can be used as a QTest column type.
Q_DECLARE_METATYPE(CXmlFileFault::EKind)

void TestXmlTextFiles::loadXmlFileReportsEachFailure_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<CXmlFileFault::EKind>("kind");
    QTest::addColumn<int>("line");
    using EKind = CXmlFileFault::EKind;

    QTest::newRow("missing") << Path(u"missing.xml"_s) << EKind::Missing << 0;
    QTest::newRow("empty") << Write(u"empty.xml"_s, QByteArray()) << EKind::Malformed << 0;
    QTest::newRow("mark only") << Write(u"mark-only.xml"_s, "\xff\xfe"_ba) << EKind::Malformed << 0;
    QTest::newRow("lone FE") << Write(u"lone-fe.xml"_s, "\xfe"_ba) << EKind::Malformed << 0;
    QTest::newRow("words") << Write(u"words.xml"_s, "no markup here"_ba) << EKind::Malformed << 0;
    QTest::newRow("mismatch on line 2")
        << Write(u"broken.xml"_s, "<a>\r\n<b></c></a>"_ba) << EKind::Malformed << 2;
    QTest::newRow("root left open") << Write(u"open.xml"_s, "<a><b/>"_ba) << EKind::Unfinished << 0;
    QTest::newRow("folder") << m_dir.path() << EKind::NotRegular << 0;
    QTest::newRow("device") << u"/dev/zero"_s << EKind::NotRegular << 0;
}

void TestXmlTextFiles::loadXmlFileReportsEachFailure()
{
    QFETCH(QString, path);
    QFETCH(CXmlFileFault::EKind, kind);
    QFETCH(int, line);
    CXmlNode root;
    bool loaded = false;
    QString loadedPath = u"before"_s;
    CXmlFileFault fault;
    // Besides the fault, a failed load must leave loaded false and loadedPath untouched.
    QVERIFY(!LoadXmlFile(path, root, loaded, loadedPath, &fault));
    QVERIFY(!loaded);
    QCOMPARE(loadedPath, u"before"_s);
    QCOMPARE(fault.kind, kind);
    QCOMPARE(fault.nLine, line);
}

// A library cut off anywhere before the end of its root element (a copy
// that stopped, a full disk) is refused, never read as a smaller library;
// from the end tag on it is whole. The same goes for a zero byte, where the
// text stops.
void TestXmlTextFiles::cutFileIsRefusedAtEveryLength()
{
    const QByteArray whole = ReadFileBytes(FixturePath(u"library-small.xml"_s));
    // The length just past "</database>", which is 11 characters; if the tag were absent
    // lastIndexOf gives -1 and this gives 10, so the check below confirms it was found.
    const qsizetype nWholeFrom = whole.lastIndexOf("</database>") + 11;
    QVERIFY(nWholeFrom > 11);
    const QString path = Path(u"cut.xml"_s);
    // Every prefix from zero bytes up to the whole file is written and loaded.
    for (qsizetype nLength = 0; nLength <= whole.size(); ++nLength)
    {
        Write(u"cut.xml"_s, whole.left(nLength));
        CXmlNode root;
        bool loaded = false;
        QString loadedPath;
        CXmlFileFault fault;
        const bool bLoaded = LoadXmlFile(path, root, loaded, loadedPath, &fault);
        // A load must succeed exactly for lengths from nWholeFrom on; the failing length is
        // printed.
        QVERIFY2(bLoaded == (nLength >= nWholeFrom), qPrintable(QString::number(nLength)));
        QVERIFY(bLoaded || fault.kind == CXmlFileFault::EKind::Unfinished ||
                fault.kind == CXmlFileFault::EKind::Malformed);
    }

    QByteArray zeroed = whole;
    // The zero byte goes just after the first "</profession>" (13 characters), so the text ends
    // with the root still open and the load reports Unfinished.
    zeroed.insert(whole.indexOf("</profession>") + 13, '\0');
    CXmlNode root;
    bool loaded = false;
    QString loadedPath;
    CXmlFileFault fault;
    QVERIFY(!LoadXmlFile(Write(u"zero.xml"_s, zeroed), root, loaded, loadedPath, &fault));
    QCOMPARE(fault.kind, CXmlFileFault::EKind::Unfinished);
}

// Paths come from the settings, the command line and the recent files: a
// pipe must not block the program and a huge file must not exhaust memory.
void TestXmlTextFiles::filesThatNeverEndAreRefused()
{
    const QString fifo = Path(u"pipe.xml"_s);
    // mkfifo returns 0 on success; opening a FIFO for reading waits for a writer, so the slot
    // would hang if the code opened it.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = Path(u"huge.xml"_s);
    {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The ten bytes of "<database>" start the file; the rest becomes a hole.
        QVERIFY(file.write("<database>") == 10);
        // Sparse: no disk space is used for the hole.
        QVERIFY(file.resize(kMaxReadFileBytes + 1));
    }
    // Both the loader and the writer's Open must refuse each path with the same kind, the writer
    // keeping it in m_fault.
    const QList<std::pair<QString, CXmlFileFault::EKind>> cases = {
        {fifo, CXmlFileFault::EKind::NotRegular},
        {huge, CXmlFileFault::EKind::TooLarge},
    };
    for (const auto& [path, kind] : cases)
    {
        CXmlNode root;
        bool loaded = false;
        QString loadedPath;
        CXmlFileFault fault;
        QVERIFY(!LoadXmlFile(path, root, loaded, loadedPath, &fault));
        QCOMPARE(fault.kind, kind);
        CXmlWriterImpl writer;
        QVERIFY(!writer.Open(path));
        QCOMPARE(writer.m_fault.kind, kind);
    }
}

void TestXmlTextFiles::writesLittleEndianWithMark()
{
    const QString path = Path(u"out.xml"_s);
    // The file is FF FE then little-endian code units; CRLF is kept as given and the emoji is
    // written as a surrogate pair.
    QVERIFY(WriteUnicodeTextFile(u"<a>é\r\n\U0001F600</a>"_s, path));
    QCOMPARE(ReadFileBytes(path), "\xff\xfe"_ba + Utf16(u"<a>é\r\n\U0001F600</a>"_s, false));

    // Empty text still writes the mark alone.
    QVERIFY(WriteUnicodeTextFile(QString(), path));
    QCOMPARE(ReadFileBytes(path), "\xff\xfe"_ba);

    // The missing folder is not created and the write fails.
    QVERIFY(!WriteUnicodeTextFile(u"<a/>"_s, Path(u"no-such-folder/out.xml"_s)));
}

// The write is made to fail half way by a file-size limit (which holds for
// root too); the old file must still be there, whole, and no temporary left.
void TestXmlTextFiles::failedWriteLeavesOldFileWhole()
{
    QVERIFY(QDir(m_dir.path()).mkpath(u"atomic"_s));
    // The existing file holds "<a/>" in UTF-16LE with its mark.
    const QString path = Write(u"atomic/library.xml"_s, "\xff\xfe<\0a\0/\0>\0"_ba);
    const QByteArray before = ReadFileBytes(path);

    bool written = true;
    {
        // The limit holds only inside this block; 100000 characters need 200002 bytes with the
        // mark, far over 4096.
        const CFileSizeLimit limit(4096);
        QVERIFY(limit.IsSet());
        written = WriteUnicodeTextFile(QString(100000, u'x'), path);
    }

    QVERIFY(!written);
    QCOMPARE(ReadFileBytes(path), before);
    // Hidden is included so a dot-named temporary would also be listed; only library.xml may
    // remain.
    QCOMPARE(QDir(Path(u"atomic"_s)).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"library.xml"_s});
}

void TestXmlTextFiles::writerOpensMissingFileAsEmptyLibrary()
{
    CXmlWriterImpl writer;
    const QString path = Path(u"new-library.xml"_s);
    // A missing file opens as an empty database root, not modified, with the path kept.
    QVERIFY(writer.Open(path));
    QVERIFY(writer.m_bOpen);
    QVERIFY(!writer.m_bModified);
    QCOMPARE(writer.m_strPath, path);
    QCOMPARE(DumpXml(writer.m_root), u"database"_s);

    writer.m_root.AppendChild(CreateNode(u"professions"_s));
    // Save writes only when m_bModified is set and clears it after a successful write.
    writer.m_bModified = true;
    QVERIFY(writer.Save());
    QVERIFY(!writer.m_bModified);
    // The file starts with the mark and then CRLF, because GetXml begins each element with a line
    // break.
    QVERIFY(ReadFileBytes(path).startsWith("\xff\xfe\r\0\n\0<\0"_ba));

    CXmlWriterImpl reopened;
    QVERIFY(reopened.Open(path));
    QCOMPARE(DumpXml(reopened.m_root), u"database\"\\n\"{professions}"_s);
}

void TestXmlTextFiles::writerRefusesUnparsableFile()
{
    // A file cut off would lose its tail for good at the next save.
    for (const QByteArray& bytes :
         {QByteArray(), "\xff\xfe"_ba, "<a><b></c></a>"_ba, "<database><item>x</it"_ba})
    {
        CXmlWriterImpl writer;
        // Empty, mark-only, mismatched and cut-off files are all refused, leaving the writer
        // closed so Save also fails.
        QVERIFY(!writer.Open(Write(u"bad.xml"_s, bytes)));
        QVERIFY(!writer.m_bOpen);
        QVERIFY(!writer.Save());
    }
}

void TestXmlTextFiles::writerSavesOnlyWhenModified()
{
    const QString path = Write(u"lib.xml"_s, "<database><item>x</item></database>"_ba);
    CXmlWriterImpl writer;
    QVERIFY(writer.Open(path));
    // The file is removed behind the writer's back so that Save can be seen not to write when
    // nothing changed, while still returning true.
    QVERIFY(QFile::remove(path));
    QVERIFY(writer.Save()); // nothing changed: the file is not touched
    QVERIFY(!QFile::exists(path));

    writer.m_bModified = true;
    QVERIFY(writer.Save());
    // The saved layout is UTF-16LE with mark, a leading CRLF and tab indents.
    QCOMPARE(ReadFileBytes(path),
             "\xff\xfe"_ba + Utf16(u"\r\n<database>\r\n\t<item>x</item>\r\n</database>"_s, false));
}

void TestXmlTextFiles::writerKeepsModifiedWhenSaveFails()
{
    CXmlWriterImpl writer;
    // The path opens as a missing file, but Save cannot create it in a missing folder; m_bModified
    // stays set so the changes are not marked as saved.
    QVERIFY(writer.Open(Path(u"no-such-folder/lib.xml"_s)));
    writer.m_bModified = true;
    QVERIFY(!writer.Save());
    QVERIFY(writer.m_bModified);
}

QTEST_GUILESS_MAIN(TestXmlTextFiles)
#include "tst_xmltextfiles.moc"
