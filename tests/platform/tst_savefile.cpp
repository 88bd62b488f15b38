#include "TestFiles.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

class TestSaveFile : public QObject
{
    Q_OBJECT

private slots:
    void replacesKeepingPermissions();
    void followsLink();
    void removesTemporariesOfKilledSavesOnly();
    void failureLeavesOldFileAndNoTemporary();
    void followsChainOfLinks();
    void danglingLinkMakesItsTarget();
    void leavesWhatIsNoFile_data();
    void leavesWhatIsNoFile();

private:
    static QStringList Entries(const QTemporaryDir& dir)
    {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }
};

void TestSaveFile::replacesKeepingPermissions()
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath(u"resume.vft"_s);
    QString strError;
    QVERIFY(WriteFileAtomically(strPath, "first", &strError));
    QCOMPARE(ReadFileBytes(strPath), QByteArray("first"));

    const auto kPrivate = QFile::ReadOwner | QFile::WriteOwner;
    QVERIFY(QFile::setPermissions(strPath, kPrivate));
    QVERIFY(WriteFileAtomically(strPath, "second", &strError));
    QCOMPARE(ReadFileBytes(strPath), QByteArray("second"));
    // Owner, group and others; the user's bits repeat the owner's.
    const QFileDevice::Permissions kEveryone(0x7077);
    QCOMPARE(QFile::permissions(strPath) & kEveryone, kPrivate);
    QCOMPARE(Entries(dir), QStringList{u"resume.vft"_s});
}

void TestSaveFile::followsLink()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"real"_s));
    const QString strTarget = dir.filePath(u"real/Database.xml"_s);
    const QString strLink = dir.filePath(u"Database.xml"_s);
    QVERIFY(TryWriteFileBytes(strTarget, "old"));
    QVERIFY(QFile::link(strTarget, strLink));

    QVERIFY(WriteFileAtomically(strLink, "new"));
    QVERIFY(QFileInfo(strLink).isSymLink());
    QCOMPARE(ReadFileBytes(strTarget), QByteArray("new"));
    QCOMPARE(QDir(dir.filePath(u"real"_s)).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"Database.xml"_s});
}

// A save killed half-way leaves its temporary unlocked; one still running
// holds its lock. Files of other names, or not made by a save, stay.
void TestSaveFile::removesTemporariesOfKilledSavesOnly()
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath(u"resume.vft"_s);
    const QString strKilled = dir.filePath(SaveTemporaryPrefix(u"resume.vft"_s) + u"killed"_s);
    const QString strRunning = dir.filePath(SaveTemporaryPrefix(u"resume.vft"_s) + u"running"_s);
    const QString strOther = dir.filePath(SaveTemporaryPrefix(u"other.vft"_s) + u"killed"_s);
    for (const QString& strFile :
         {strPath, strKilled, strRunning, strOther, dir.filePath(u"resume.vft.saving-1"_s)})
        QVERIFY(TryWriteFileBytes(strFile, "x"));

    const int nRunning = ::open(QFile::encodeName(strRunning).constData(), O_RDONLY);
    QVERIFY(nRunning >= 0);
    QCOMPARE(::flock(nRunning, LOCK_EX), 0);
    QVERIFY(WriteFileAtomically(strPath, "saved"));
    ::close(nRunning);

    QCOMPARE(Entries(dir), (QStringList{SaveTemporaryPrefix(u"other.vft"_s) + u"killed"_s,
                                        SaveTemporaryPrefix(u"resume.vft"_s) + u"running"_s,
                                        u"resume.vft"_s, u"resume.vft.saving-1"_s}));

    // Once that save is gone too, the next one removes its temporary.
    QVERIFY(WriteFileAtomically(strPath, "again"));
    QVERIFY(!QFile::exists(strRunning));
    QCOMPARE(ReadFileBytes(strPath), QByteArray("again"));
}

void TestSaveFile::failureLeavesOldFileAndNoTemporary()
{
    QTemporaryDir dir;
    // A folder where the file should be: the new content cannot take its place.
    QVERIFY(QDir(dir.path()).mkpath(u"resume.vft/inside"_s));
    QString strError;
    QVERIFY(!WriteFileAtomically(dir.filePath(u"resume.vft"_s), "new", &strError));
    QVERIFY(!strError.isEmpty());
    QCOMPARE(Entries(dir), QStringList{u"resume.vft"_s});

    QVERIFY(!WriteFileAtomically(dir.filePath(u"missing/resume.vft"_s), "new", &strError));
    QVERIFY(!strError.isEmpty());
}

// Every link of the chain stays a link, whatever folder it is in; only the
// file at its end is replaced, and no temporary is left in any folder.
void TestSaveFile::followsChainOfLinks()
{
    QTemporaryDir dir;
    const QString strFile = WriteFileBytes(dir.filePath(u"real/resume.rtf"_s), "old");
    QVERIFY(QDir(dir.path()).mkdir(u"links"_s));
    QVERIFY(QFile::link(u"../real/resume.rtf"_s, dir.filePath(u"links/middle"_s)));
    QVERIFY(QFile::link(u"links/middle"_s, dir.filePath(u"first"_s)));

    QString strError;
    QVERIFY2(WriteFileAtomically(dir.filePath(u"first"_s), "new", &strError), qPrintable(strError));
    QCOMPARE(ReadFileBytes(strFile), QByteArray("new"));
    QCOMPARE(QFileInfo(dir.filePath(u"first"_s)).symLinkTarget(), dir.filePath(u"links/middle"_s));
    QVERIFY(QFileInfo(dir.filePath(u"links/middle"_s)).isSymLink());
    QCOMPARE(Entries(dir), (QStringList{u"first"_s, u"links"_s, u"real"_s}));
    QCOMPARE(QDir(dir.filePath(u"links"_s))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{u"middle"_s});
    QCOMPARE(QDir(dir.filePath(u"real"_s))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"resume.rtf"_s});
}

// A link that leads nowhere yet names the file to make, as the shell's ">"
// does: nothing is there to lose, and the link then leads to the new file.
void TestSaveFile::danglingLinkMakesItsTarget()
{
    QTemporaryDir dir;
    QVERIFY(QFile::link(u"made.txt"_s, dir.filePath(u"link"_s)));
    QVERIFY(WriteFileAtomically(dir.filePath(u"link"_s), "made"));
    QVERIFY(QFileInfo(dir.filePath(u"link"_s)).isSymLink());
    QCOMPARE(ReadFileBytes(dir.filePath(u"made.txt"_s)), QByteArray("made"));
    QCOMPARE(Entries(dir), (QStringList{u"link"_s, u"made.txt"_s}));
}

void TestSaveFile::leavesWhatIsNoFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("end"); // what the name leads to, as the test made it
    // The nodes are the test's own: a fault could not replace a device of
    // the system (the check before every output is tested on /dev/null and
    // /dev/full).
    QTest::newRow("fifo") << u"fifo"_s << u"fifo"_s;
    QTest::newRow("socket") << u"socket"_s << u"socket"_s;
    QTest::newRow("folder") << u"folder"_s << u"folder"_s;
    QTest::newRow("link to a folder") << u"to-folder"_s << u"folder"_s;
    QTest::newRow("chain of links to a fifo") << u"chain"_s << u"fifo"_s;
    QTest::newRow("loop of links") << u"loop-a"_s << QString();
}

// The write fails with a reason, and the node, the links and the folder are
// as they were.
void TestSaveFile::leavesWhatIsNoFile()
{
    QFETCH(QString, name);
    QFETCH(QString, end);
    QTemporaryDir dir;
    const auto path = [&](const QString& strName)
    { return QFile::encodeName(dir.filePath(strName)); };
    QCOMPARE(::mkfifo(path(u"fifo"_s).constData(), 0644), 0);
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
    const int nSocket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(nSocket >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path(u"socket"_s).constData(), sizeof(address.sun_path));
    QCOMPARE(::bind(nSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    for (const auto& [strTarget, strLink] :
         {std::pair{u"folder"_s, u"to-folder"_s}, std::pair{u"to-fifo"_s, u"chain"_s},
          std::pair{u"fifo"_s, u"to-fifo"_s}, std::pair{u"loop-b"_s, u"loop-a"_s},
          std::pair{u"loop-a"_s, u"loop-b"_s}})
        QVERIFY(QFile::link(strTarget, dir.filePath(strLink)));
    const QStringList before = Entries(dir);

    QString strError;
    QVERIFY(!WriteFileAtomically(dir.filePath(name), "new", &strError));
    ::close(nSocket);
    QVERIFY(!strError.isEmpty());
    QCOMPARE(Entries(dir), before);
    if (!end.isEmpty())
    {
        struct stat node;
        QCOMPARE(::lstat(path(end).constData(), &node), 0);
        QVERIFY(!S_ISREG(node.st_mode));
    }
    QVERIFY(QDir(dir.filePath(u"folder"_s)).isEmpty());
}

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
