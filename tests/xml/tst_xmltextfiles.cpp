#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "XmlDump.h"
#include "xml/XmlTextFiles.h"
#include "xml/XmlWriterImpl.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
    void loadXmlFileReportsEachFailure();
    void writesLittleEndianWithMark();
    void failedWriteLeavesOldFileWhole();
    void writerOpensMissingFileAsEmptyLibrary();
    void writerRefusesUnparsableFile();
    void writerSavesOnlyWhenModified();
    void writerKeepsModifiedWhenSaveFails();

private:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString Write(const QString& name, const QByteArray& bytes) const;

    QTemporaryDir m_dir;
};

namespace
{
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
    QTest::newRow("lone FE, missing byte counts as FF") << "\xfe"_ba << true << true;
}

void TestXmlTextFiles::detectsEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, unicode);
    QFETCH(bool, bigEndian);
    const QString path = Write(u"detect.xml"_s, bytes);
    bool isUnicode = !unicode;
    bool isBigEndian = !bigEndian;
    QVERIFY(DetectTextEncoding(path, isUnicode, isBigEndian));
    QCOMPARE(isUnicode, unicode);
    QCOMPARE(isBigEndian, bigEndian);

    QVERIFY(!DetectTextEncoding(Path(u"missing.xml"_s), isUnicode, isBigEndian));
}

// Each row: the file's bytes and the text read from them (the reader chosen
// by the byte-order mark), or no value when reading fails.
void TestXmlTextFiles::readsText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");

    QTest::newRow("ansi, returns dropped") << "<a>\r\nx\r</a>"_ba << true << u"<a>\nx</a>"_s;
    QTest::newRow("ansi, cut at zero byte") << "<a/>\0<b/>"_ba << true << u"<a/>"_s;
    QTest::newRow("ansi, empty") << QByteArray() << true << QString();
    QTest::newRow("ansi, windows-1252") << "<a>caf\xe9</a>"_ba << true << u"<a>café</a>"_s;
    QTest::newRow("utf-16le") << "\xff\xfe"_ba + Utf16(u"<a>é\r\n</a>"_s, false) << true
                              << u"<a>é\n</a>"_s;
    QTest::newRow("utf-16be") << "\xfe\xff"_ba + Utf16(u"<a>é\r\n</a>"_s, true) << true
                              << u"<a>é\n</a>"_s;
    QTest::newRow("utf-16, cut at zero unit")
        << "\xff\xfe"_ba + Utf16(u"<a/>"_s, false) + QByteArray(2, '\0') + Utf16(u"<b/>"_s, false)
        << true << u"<a/>"_s;
    QTest::newRow("utf-16, odd last byte dropped")
        << "\xff\xfe"_ba + Utf16(u"<a/>"_s, false) + "\x41"_ba << true << u"<a/>"_s;
    QTest::newRow("utf-16, mark alone") << "\xff\xfe"_ba << true << QString();
    QTest::newRow("utf-16, surrogate pair")
        << "\xff\xfe"_ba + Utf16(u"\U0001F600"_s, false) << true << u"\U0001F600"_s;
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
    QString read = u"stale"_s;
    const bool readOk =
        isUnicode ? ReadUnicodeTextFile(read, path, isBigEndian) : ReadAnsiTextFile(read, path);
    QCOMPARE(readOk, ok);
    if (ok)
        QCOMPARE(read, text);

    QVERIFY(!ReadAnsiTextFile(read, Path(u"missing.xml"_s)));
    QVERIFY(!ReadUnicodeTextFile(read, Path(u"missing.xml"_s), false));
}

void TestXmlTextFiles::encodingsGiveSameTree()
{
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
    QCOMPARE(dumps.first(), u"database\"\\n\"{item\"Café & bar\"}"_s);
    QCOMPARE(dumps.count(dumps.first()), dumps.size());
}

void TestXmlTextFiles::loadXmlFileReportsEachFailure()
{
    const QStringList paths = {
        Path(u"missing.xml"_s),
        Write(u"empty.xml"_s, QByteArray()),
        Write(u"mark-only.xml"_s, "\xff\xfe"_ba),
        Write(u"lone-fe.xml"_s, "\xfe"_ba),
        Write(u"words.xml"_s, "no markup here"_ba),
        Write(u"broken.xml"_s, "<a><b></c></a>"_ba),
        m_dir.path(), // a folder, not a file
    };
    for (const QString& path : paths)
    {
        CXmlNode root;
        bool loaded = false;
        QString loadedPath = u"before"_s;
        QVERIFY2(!LoadXmlFile(path, root, loaded, loadedPath), qPrintable(path));
        QVERIFY(!loaded);
        QCOMPARE(loadedPath, u"before"_s);
    }
}

void TestXmlTextFiles::writesLittleEndianWithMark()
{
    const QString path = Path(u"out.xml"_s);
    QVERIFY(WriteUnicodeTextFile(u"<a>é\r\n\U0001F600</a>"_s, path));
    QCOMPARE(ReadFileBytes(path), "\xff\xfe"_ba + Utf16(u"<a>é\r\n\U0001F600</a>"_s, false));

    QVERIFY(WriteUnicodeTextFile(QString(), path));
    QCOMPARE(ReadFileBytes(path), "\xff\xfe"_ba);

    QVERIFY(!WriteUnicodeTextFile(u"<a/>"_s, Path(u"no-such-folder/out.xml"_s)));
}

// The write is made to fail half way by a file-size limit (which holds for
// root too); the old file must still be there, whole, and no temporary left.
void TestXmlTextFiles::failedWriteLeavesOldFileWhole()
{
    QVERIFY(QDir(m_dir.path()).mkpath(u"atomic"_s));
    const QString path = Write(u"atomic/library.xml"_s, "\xff\xfe<\0a\0/\0>\0"_ba);
    const QByteArray before = ReadFileBytes(path);

    bool written = true;
    {
        const CFileSizeLimit limit(4096);
        QVERIFY(limit.IsSet());
        written = WriteUnicodeTextFile(QString(100000, u'x'), path);
    }

    QVERIFY(!written);
    QCOMPARE(ReadFileBytes(path), before);
    QCOMPARE(QDir(Path(u"atomic"_s)).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"library.xml"_s});
}

void TestXmlTextFiles::writerOpensMissingFileAsEmptyLibrary()
{
    CXmlWriterImpl writer;
    const QString path = Path(u"new-library.xml"_s);
    QVERIFY(writer.Open(path));
    QVERIFY(writer.m_bOpen);
    QVERIFY(!writer.m_bModified);
    QCOMPARE(writer.m_strPath, path);
    QCOMPARE(DumpXml(writer.m_root), u"database"_s);

    writer.m_root.AppendChild(CreateNode(u"professions"_s));
    writer.m_bModified = true;
    QVERIFY(writer.Save());
    QVERIFY(!writer.m_bModified);
    QVERIFY(ReadFileBytes(path).startsWith("\xff\xfe\r\0\n\0<\0"_ba));

    CXmlWriterImpl reopened;
    QVERIFY(reopened.Open(path));
    QCOMPARE(DumpXml(reopened.m_root), u"database\"\\n\"{professions}"_s);
}

void TestXmlTextFiles::writerRefusesUnparsableFile()
{
    for (const QByteArray& bytes : {QByteArray(), "\xff\xfe"_ba, "<a><b></c></a>"_ba})
    {
        CXmlWriterImpl writer;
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
    QVERIFY(QFile::remove(path));
    QVERIFY(writer.Save()); // nothing changed: the file is not touched
    QVERIFY(!QFile::exists(path));

    writer.m_bModified = true;
    QVERIFY(writer.Save());
    QCOMPARE(ReadFileBytes(path),
             "\xff\xfe"_ba + Utf16(u"\r\n<database>\r\n\t<item>x</item>\r\n</database>"_s, false));
}

void TestXmlTextFiles::writerKeepsModifiedWhenSaveFails()
{
    CXmlWriterImpl writer;
    QVERIFY(writer.Open(Path(u"no-such-folder/lib.xml"_s)));
    writer.m_bModified = true;
    QVERIFY(!writer.Save());
    QVERIFY(writer.m_bModified);
}

QTEST_GUILESS_MAIN(TestXmlTextFiles)
#include "tst_xmltextfiles.moc"
