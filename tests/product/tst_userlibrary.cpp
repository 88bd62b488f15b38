/*
 * Tests UserLibraryName, which picks the library file to open from a CLibrarySetup: the stored
 * name, the shipped file name, the shipped folder, the user data folder, and whether the shipped
 * folder is writable. Two temporary folders serve as the shipped folder and the user folder. init
 * writes a read-only shipped library and removes the user data folder before each test. The rows
 * show that only the bare shipped name with an unwritable folder leads to a copy. The copy is made
 * in the user data folder, its path is returned, and it can be written. In every other case the
 * stored name comes back unchanged.
 */
#include "TestFiles.h"
#include "product/UserLibrary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Where an installed program's first run puts the library: a copy in the
// user's data folder, made once, when the shipped one cannot be written.
class TestUserLibrary : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void placesLibrary_data();
    void placesLibrary();
    void keepsEditedCopy();
    void readsShippedLibraryWhenNoCopyCanBeMade();

private:
    // Builds the setup in field order; the user data folder is the "data" subfolder, which init
    // removes so each test starts without a copy.
    CLibrarySetup Setup(const QString& strStored, bool bWritable) const
    {
        return {strStored, u"Database.xml"_s, m_shipped.path(), m_user.filePath(u"data"_s),
                bWritable};
    }

    // Both folders live as long as the test object and are shared by all tests, which is why init
    // resets their contents.
    QTemporaryDir m_shipped;
    QTemporaryDir m_user;
};

void TestUserLibrary::init()
{
    const QString strShipped = m_shipped.filePath(u"Database.xml"_s);
    // Restores write access first, since the previous test's init left the file read-only; the
    // result is not checked because on the first run the file does not exist yet.
    QFile::setPermissions(strShipped, QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(TryWriteFileBytes(strShipped, "<database/>"));
    // A read-only shipped file makes any copy's write access come from the copying, not from the
    // source.
    QVERIFY(
        QFile::setPermissions(strShipped, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(QDir(m_user.filePath(u"data"_s)).removeRecursively());
}

void TestUserLibrary::placesLibrary_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("bWritable");
    QTest::addColumn<bool>("bCopied");
    QTest::newRow("shipped, folder writable") << u"Database.xml"_s << true << false;
    QTest::newRow("shipped, installed") << u"Database.xml"_s << false << true;
    QTest::newRow("the user's own, by name") << u"Mine.xml"_s << false << false;
    // A path whose file name matches the shipped one is not copied; only the bare stored name
    // counts as the shipped library.
    QTest::newRow("the user's own, by path") << u"/srv/libs/Database.xml"_s << false << false;
}

void TestUserLibrary::placesLibrary()
{
    QFETCH(QString, stored);
    QFETCH(bool, bWritable);
    QFETCH(bool, bCopied);
    const QString strCopy = m_user.filePath(u"data/Database.xml"_s);
    // The expected name is the copy's full path when a copy is made, otherwise the stored name
    // unchanged.
    QCOMPARE(UserLibraryName(Setup(stored, bWritable)), bCopied ? strCopy : stored);
    QCOMPARE(QFile::exists(strCopy), bCopied);
    if (bCopied)
    {
        QCOMPARE(ReadFileBytes(strCopy), QByteArray("<database/>"));
        // The copy must be writable even though the shipped file is read-only.
        QVERIFY(QFile::permissions(strCopy) & QFile::WriteOwner);
    }
}

// A later start finds the copy and keeps what the user made of it.
void TestUserLibrary::keepsEditedCopy()
{
    // The first call makes the copy; after it is edited, a second call returns the same path
    // without copying the shipped file over it again.
    const QString strCopy = UserLibraryName(Setup(u"Database.xml"_s, false));
    QVERIFY(TryWriteFileBytes(strCopy, "<database>edited</database>"));
    QCOMPARE(UserLibraryName(Setup(u"Database.xml"_s, false)), strCopy);
    QCOMPARE(ReadFileBytes(strCopy), QByteArray("<database>edited</database>"));
}

void TestUserLibrary::readsShippedLibraryWhenNoCopyCanBeMade()
{
    // A file where the user's data folder should be.
    QVERIFY(TryWriteFileBytes(m_user.filePath(u"data"_s), QByteArray()));
    // A plain file blocks the data folder, so no copy can be made and the stored name is used.
    QCOMPARE(UserLibraryName(Setup(u"Database.xml"_s, false)), u"Database.xml"_s);
    // Removes the blocking file so later tests find no file at the data folder's path.
    QVERIFY(QFile::remove(m_user.filePath(u"data"_s)));
}

QTEST_GUILESS_MAIN(TestUserLibrary)
#include "tst_userlibrary.moc"
