#include "platform/FileLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// The lock every writer of a library or a template takes: a second writer
// waits and is refused while the first holds it, gets it once the first is
// done, and takes over at once the lock of a process that died.
class TestFileLock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void heldLockKeepsOthersOut();
    void releasedLockIsTaken();
    void deadOwnersLockIsTakenOver();
    void ownerlessLeftoverIsTakenOver();
    void linksShareTheirTargetsLock();
    void folderWithoutWriteAccessIsDenied();

private:
    std::unique_ptr<QTemporaryDir> m_pDir;
    QString m_strFile;
};

void TestFileLock::init()
{
    m_pDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pDir->isValid());
    m_strFile = m_pDir->filePath(u"library.xml"_s);
    QFile file(m_strFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TestFileLock::heldLockKeepsOthersOut()
{
    CFileWriteLock first(m_strFile);
    QCOMPARE(first.Lock(0ms), CFileWriteLock::EResult::Locked);
    QVERIFY(QFile::exists(m_pDir->filePath(u".library.xml.lock"_s)));

    CFileWriteLock second(m_strFile);
    int nBusy = 0;
    QCOMPARE(second.Lock(300ms, [&nBusy] { ++nBusy; }), CFileWriteLock::EResult::Busy);
    QVERIFY(nBusy >= 1); // told at least once, and again between tries
    QVERIFY(!second.IsLocked());
    QVERIFY(first.IsLocked());
}

void TestFileLock::releasedLockIsTaken()
{
    auto pFirst = std::make_unique<CFileWriteLock>(m_strFile);
    QCOMPARE(pFirst->Lock(0ms), CFileWriteLock::EResult::Locked);
    // The first lets go while the second waits.
    QTimer::singleShot(150ms, this, [&pFirst] { pFirst.reset(); });
    CFileWriteLock second(m_strFile);
    QCOMPARE(second.Lock(10s, [] { QCoreApplication::processEvents(); }),
             CFileWriteLock::EResult::Locked);
    second.Unlock();
    QVERIFY(!QFile::exists(second.LockPath()));
}

// A writer killed while it held the lock leaves the lock file behind; the
// process it names is gone, so the next writer takes the lock at once.
void TestFileLock::deadOwnersLockIsTakenOver()
{
    QProcess gone;
    gone.start(u"true"_s);
    QVERIFY(gone.waitForStarted());
    const qint64 nPid = gone.processId();
    QVERIFY(gone.waitForFinished());
    QFile stale(WriteLockPath(m_strFile));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(nPid) + "\nvitaforge-cli\n" +
                QSysInfo::machineHostName().toUtf8() + '\n');
    stale.close();

    CFileWriteLock lock(m_strFile);
    QCOMPARE(lock.Lock(0ms), CFileWriteLock::EResult::Locked);
}

// Killed between making the lock file and writing its owner into it: an
// empty lock file. A fresh one may be a writer about to fill it in; an old
// one is nobody's.
void TestFileLock::ownerlessLeftoverIsTakenOver()
{
    QFile empty(WriteLockPath(m_strFile));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    CFileWriteLock lock(m_strFile);
    QCOMPARE(lock.Lock(0ms), CFileWriteLock::EResult::Busy);
    QVERIFY(empty.open(QIODevice::Append));
    QVERIFY(empty.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                              QFileDevice::FileModificationTime));
    empty.close();
    QCOMPARE(lock.Lock(0ms), CFileWriteLock::EResult::Locked);
}

void TestFileLock::linksShareTheirTargetsLock()
{
    const QString strLink = m_pDir->filePath(u"link.xml"_s);
    QVERIFY(QFile::link(m_strFile, strLink));
    QCOMPARE(WriteLockPath(strLink), WriteLockPath(m_strFile));
    CFileWriteLock viaFile(m_strFile);
    QCOMPARE(viaFile.Lock(0ms), CFileWriteLock::EResult::Locked);
    CFileWriteLock viaLink(strLink);
    QCOMPARE(viaLink.Lock(0ms), CFileWriteLock::EResult::Busy);
}

void TestFileLock::folderWithoutWriteAccessIsDenied()
{
    if (::geteuid() == 0)
        QSKIP("the superuser may write into any folder");
    const QString strFolder = m_pDir->filePath(u"locked"_s);
    QVERIFY(QDir().mkdir(strFolder));
    QVERIFY(QFile::setPermissions(strFolder, QFile::ReadOwner | QFile::ExeOwner));
    CFileWriteLock lock(strFolder + u"/library.xml"_s);
    QCOMPARE(lock.Lock(1s), CFileWriteLock::EResult::Denied);
    QFile::setPermissions(strFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_GUILESS_MAIN(TestFileLock)
#include "tst_filelock.moc"
