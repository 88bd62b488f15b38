#include "TestFiles.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/file.h>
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

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
