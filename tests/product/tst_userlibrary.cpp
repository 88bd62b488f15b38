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
    CLibrarySetup Setup(const QString& strStored, bool bWritable) const
    {
        return {strStored, u"Database.xml"_s, m_shipped.path(), m_user.filePath(u"data"_s),
                bWritable};
    }
    static QByteArray Read(const QString& strPath)
    {
        QFile file(strPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_shipped;
    QTemporaryDir m_user;
};

void TestUserLibrary::init()
{
    QFile shipped(m_shipped.filePath(u"Database.xml"_s));
    QVERIFY(shipped.open(QIODevice::WriteOnly | QIODevice::Truncate));
    shipped.write("<database/>");
    shipped.close();
    QVERIFY(shipped.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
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
    QTest::newRow("the user's own, by path") << u"/srv/libs/Database.xml"_s << false << false;
}

void TestUserLibrary::placesLibrary()
{
    QFETCH(QString, stored);
    QFETCH(bool, bWritable);
    QFETCH(bool, bCopied);
    const QString strCopy = m_user.filePath(u"data/Database.xml"_s);
    QCOMPARE(UserLibraryName(Setup(stored, bWritable)), bCopied ? strCopy : stored);
    QCOMPARE(QFile::exists(strCopy), bCopied);
    if (bCopied)
    {
        QCOMPARE(Read(strCopy), QByteArray("<database/>"));
        QVERIFY(QFile::permissions(strCopy) & QFile::WriteOwner);
    }
}

// A later start finds the copy and keeps what the user made of it.
void TestUserLibrary::keepsEditedCopy()
{
    const QString strCopy = UserLibraryName(Setup(u"Database.xml"_s, false));
    QFile copy(strCopy);
    QVERIFY(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
    copy.write("<database>edited</database>");
    copy.close();
    QCOMPARE(UserLibraryName(Setup(u"Database.xml"_s, false)), strCopy);
    QCOMPARE(Read(strCopy), QByteArray("<database>edited</database>"));
}

void TestUserLibrary::readsShippedLibraryWhenNoCopyCanBeMade()
{
    // A file where the user's data folder should be.
    QFile blocker(m_user.filePath(u"data"_s));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QCOMPARE(UserLibraryName(Setup(u"Database.xml"_s, false)), u"Database.xml"_s);
    QVERIFY(QFile::remove(m_user.filePath(u"data"_s)));
}

QTEST_GUILESS_MAIN(TestUserLibrary)
#include "tst_userlibrary.moc"
