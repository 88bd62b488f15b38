/*
 * Checks CheckOutputPath, which resolves a path meant for output through links and .. segments. It
 * reports the kind of node reached, the final target path, and the index of the given source file
 * it matches, if any. initTestCase builds one temporary folder with the following nodes: files, a
 * read-only file, folders, a FIFO and a bound Unix socket, relative and absolute symbolic links in
 * chains and loops, and a hard link. The socket descriptor stays open until cleanupTestCase. Each
 * data row gives a path, the expected kind, target and source index, with paths taken from that
 * folder unless absolute.
 */
#include "TestFiles.h"
#include "platform/OutputPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

// This lets EOutputPath values be stored in the data columns.
Q_DECLARE_METATYPE(EOutputPath)

// What a path named as an output leads to: every kind of node, links in
// chains and loops, and the files an output is made from by any path.
class TestOutputPath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void kinds_data();
    void kinds();
    void relativePathIsFromTheCurrentFolder();

private:
    QString Path(const QString& strName) const { return m_strRoot + u'/' + strName; }

    QTemporaryDir m_dir;
    QString m_strRoot; // m_dir's canonical path
    // Stays -1 until the socket is made, and is closed in cleanupTestCase only when it is valid.
    int m_nSocket = -1;
};

// One folder holds a node of every kind the rows name.
void TestOutputPath::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The canonical path has links in the temporary folder's own path resolved, so resolved
    // targets compare equal to Path(...).
    m_strRoot = QFileInfo(m_dir.path()).canonicalFilePath();
    QDir root(m_strRoot);
    WriteFileBytes(Path(u"file.txt"_s), "file");
    WriteFileBytes(Path(u"read-only.txt"_s), "mine");
    // With no write bits, the file is expected to be reported as ReadOnly.
    QVERIFY(QFile::setPermissions(Path(u"read-only.txt"_s),
                                  QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    WriteFileBytes(Path(u"template.vft"_s), "template");
    WriteFileBytes(Path(u"Database.xml"_s), "library");
    WriteFileBytes(Path(u"sub/deeper/inner.txt"_s), "inner");
    WriteFileBytes(Path(u"sub/beside.txt"_s), "beside");
    QVERIFY(root.mkdir(u"folder"_s));
    QCOMPARE(::mkfifo(QFile::encodeName(Path(u"fifo"_s)).constData(), 0644), 0);

    // Binding creates the socket's node in the folder, and the open descriptor keeps the socket
    // bound for the whole test case.
    m_nSocket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(m_nSocket >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(Path(u"socket"_s));
    // sun_path must hold the path and its terminating null, so a long temporary path fails here
    // instead of being cut short.
    QVERIFY(size_t(socketPath.size()) < sizeof(address.sun_path));
    qstrcpy(address.sun_path, socketPath.constData());
    QCOMPARE(::bind(m_nSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);

    // Targets are stored as given, so a relative target is read from the link's own folder.
    const auto link = [&](const QString& strTarget, const QString& strLink)
    {
        return ::symlink(QFile::encodeName(strTarget).constData(),
                         QFile::encodeName(Path(strLink)).constData()) == 0;
    };
    QVERIFY(link(u"folder"_s, u"to-folder"_s));
    QVERIFY(link(u"to-folder"_s, u"chain-to-folder"_s));
    // A chain through another folder, each link relative to its own folder.
    QVERIFY(link(u"sub/up"_s, u"chain-1"_s));
    // chain-1 leads to sub/up, whose ../chain-3 is read from sub and so reaches chain-3 in the
    // root, which leads to file.txt.
    QVERIFY(link(u"../chain-3"_s, u"sub/up"_s));
    QVERIFY(link(u"file.txt"_s, u"chain-3"_s));
    QVERIFY(link(u"missing.txt"_s, u"dangling"_s));
    QVERIFY(link(u"loop-b"_s, u"loop-a"_s));
    QVERIFY(link(u"loop-a"_s, u"loop-b"_s));
    QVERIFY(link(u"fifo"_s, u"to-fifo"_s));
    QVERIFY(link(u"/dev/null"_s, u"to-device"_s));
    // This target is absolute, unlike the other links.
    QVERIFY(link(m_strRoot + u"/template.vft"_s, u"to-template"_s));
    QVERIFY(link(u"Database.xml"_s, u"to-library"_s));
    QVERIFY(link(u"sub/deeper"_s, u"to-deeper"_s));
    QVERIFY(QFile::link(u"read-only.txt"_s, Path(u"to-read-only"_s)));
    // The hard link shares the template's file, so it counts as the template even though its path
    // differs.
    QCOMPARE(::link(QFile::encodeName(Path(u"template.vft"_s)).constData(),
                    QFile::encodeName(Path(u"hard-template.vft"_s)).constData()),
             0);
}

void TestOutputPath::cleanupTestCase()
{
    if (m_nSocket >= 0)
        ::close(m_nSocket);
}

void TestOutputPath::kinds_data()
{
    QTest::addColumn<QString>("path"); // in the test's folder, unless absolute
    QTest::addColumn<EOutputPath>("kind");
    QTest::addColumn<QString>("target"); // in the test's folder, unless absolute
    QTest::addColumn<int>("source");     // the index of the source, -1 for none
    using K = EOutputPath;
    QTest::newRow("new file") << u"new.txt"_s << K::NewFile << u"new.txt"_s << -1;
    // A path under a folder that does not exist still counts as a new file, with the path itself
    // as the target.
    QTest::newRow("in a missing folder")
        << u"missing/new.txt"_s << K::NewFile << u"missing/new.txt"_s << -1;
    QTest::newRow("regular file") << u"file.txt"_s << K::File << u"file.txt"_s << -1;
    QTest::newRow("read-only file")
        << u"read-only.txt"_s << K::ReadOnly << u"read-only.txt"_s << -1;
    QTest::newRow("link to a read-only file")
        << u"to-read-only"_s << K::ReadOnly << u"read-only.txt"_s << -1;
    QTest::newRow("null device") << u"/dev/null"_s << K::Special << u"/dev/null"_s << -1;
    QTest::newRow("full device") << u"/dev/full"_s << K::Special << u"/dev/full"_s << -1;
    QTest::newRow("link to a device") << u"to-device"_s << K::Special << u"/dev/null"_s << -1;
    QTest::newRow("fifo") << u"fifo"_s << K::Special << u"fifo"_s << -1;
    QTest::newRow("link to a fifo") << u"to-fifo"_s << K::Special << u"fifo"_s << -1;
    QTest::newRow("socket") << u"socket"_s << K::Special << u"socket"_s << -1;
    QTest::newRow("folder") << u"folder"_s << K::Directory << u"folder"_s << -1;
    QTest::newRow("folder with a slash") << u"folder/"_s << K::Directory << u"folder"_s << -1;
    QTest::newRow("link to a folder") << u"to-folder"_s << K::Directory << u"folder"_s << -1;
    QTest::newRow("chain of links to a folder")
        << u"chain-to-folder"_s << K::Directory << u"folder"_s << -1;
    QTest::newRow("chain of links to a file") << u"chain-1"_s << K::File << u"file.txt"_s << -1;
    // A dangling link names where the new file goes: the link stays and
    // then leads to it.
    QTest::newRow("dangling link") << u"dangling"_s << K::NewFile << u"missing.txt"_s << -1;
    // A loop has no end, so the target stays the path given.
    QTest::newRow("loop of links") << u"loop-a"_s << K::LinkLoop << u"loop-a"_s << -1;
    QTest::newRow("in a folder that is a loop")
        << u"loop-a/new.txt"_s << K::LinkLoop << u"loop-a/new.txt"_s << -1;
    QTest::newRow("the template") << u"template.vft"_s << K::SourceFile << u"template.vft"_s << 0;
    QTest::newRow("the template through a link")
        << u"to-template"_s << K::SourceFile << u"template.vft"_s << 0;
    QTest::newRow("the template through ..")
        << u"folder/../template.vft"_s << K::SourceFile << u"template.vft"_s << 0;
    // Sources are matched by file identity rather than by name: the hard link is source 0, yet the
    // target keeps its own path.
    QTest::newRow("the template's other hard link")
        << u"hard-template.vft"_s << K::SourceFile << u"hard-template.vft"_s << 0;
    QTest::newRow("the library through a link")
        << u"to-library"_s << K::SourceFile << u"Database.xml"_s << 1;
    // ".." after a link to a folder goes up from where the link leads, as
    // the system reads it, not back to the link's own folder.
    QTest::newRow(".. after a link to a folder")
        << u"to-deeper/../beside.txt"_s << K::File << u"sub/beside.txt"_s << -1;
}

void TestOutputPath::kinds()
{
    QFETCH(QString, path);
    QFETCH(EOutputPath, kind);
    QFETCH(QString, target);
    QFETCH(int, source);
    const auto inFolder = [this](const QString& strName)
    { return QDir::isAbsolutePath(strName) ? strName : Path(strName); };
    // The template is source 0 and the library source 1, the indices the rows use.
    const QStringList sources{Path(u"template.vft"_s), Path(u"Database.xml"_s)};
    // Relative row paths are made absolute first, so the current folder plays no part here.
    const COutputTarget found = CheckOutputPath(inFolder(path), sources);
    QCOMPARE(found.kind, kind);
    QCOMPARE(found.strTarget, inFolder(target));
    QCOMPARE(found.nSource, qsizetype(source));
}

void TestOutputPath::relativePathIsFromTheCurrentFolder()
{
    // Relative paths are read from the process's current folder, which is changed here and
    // restored before the comparisons.
    const QString strOld = QDir::currentPath();
    QVERIFY(QDir::setCurrent(Path(u"sub"_s)));
    const COutputTarget found = CheckOutputPath(u"../chain-1"_s);
    const COutputTarget missing = CheckOutputPath(u"deeper/new.txt"_s);
    QVERIFY(QDir::setCurrent(strOld));
    QCOMPARE(found.kind, EOutputPath::File);
    QCOMPARE(found.strTarget, Path(u"file.txt"_s));
    QCOMPARE(missing.kind, EOutputPath::NewFile);
    QCOMPARE(missing.strTarget, Path(u"sub/deeper/new.txt"_s));
}

QTEST_GUILESS_MAIN(TestOutputPath)
#include "tst_outputpath.moc"
