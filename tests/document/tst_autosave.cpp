/*
 * Checks that CAutosave keeps a copy of a modified résumé in a recovery folder under the fixture
 * root and removes that copy once it is no longer needed. init builds a fixture, a document, a
 * lifecycle and an autosave in that order, the last two made from the document, and starts a new
 * résumé. cleanup destroys them in reverse, so the objects made from the document go before it.
 * The tests cover the timer, a résumé never flagged as modified, writing only after a change, the
 * recorded original path, and each way a run can end that makes the kept files unneeded.
 */
#include "DocumentFixture.h"
#include "document/Autosave.h"
#include "document/DocumentLifecycle.h"
#include "document/RecoveryEntry.h"
#include "document/TemplateText.h"

#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// How a run stops needing its kept changes.
enum class EEnd
{
    Saved,
    // Declining means answering No when asked about the changes, before a new or opened résumé
    // replaces this one.
    NewAfterDeclining,
    OpenAfterDeclining,
    NormalEnd,
};
Q_DECLARE_METATYPE(EEnd)

class TestAutosave : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writesModifiedResumeWhenTimerFires();
    void leavesUnmodifiedResumeAlone();
    void writesOnlyWhatChanged();
    void keepsOriginalPath();
    void removesEntryWhenNoLongerNeeded_data();
    void removesEntryWhenNoLongerNeeded();

private:
    QString Folder() const { return m_pFixture->m_env.Root() + u"/recovery"_s; }
    QString KeptText() const
    {
        return TemplateTextFromBytes(ReadFileBytes(m_pAutosave->TemplatePath()));
    }
    // The résumé's text as a template file gives it back.
    QString StoredText() const
    {
        return TemplateTextFromBytes(TemplateBytesFromText(m_pDoc->StoreText()));
    }

    std::unique_ptr<CDocumentFixture> m_pFixture;
    std::unique_ptr<CVitaforgeDoc> m_pDoc;
    std::unique_ptr<CDocumentLifecycle> m_pLifecycle;
    std::unique_ptr<CAutosave> m_pAutosave;
};

void TestAutosave::init()
{
    m_pFixture = std::make_unique<CDocumentFixture>();
    m_pDoc = std::make_unique<CVitaforgeDoc>();
    m_pLifecycle = std::make_unique<CDocumentLifecycle>(*m_pDoc);
    m_pAutosave = std::make_unique<CAutosave>(*m_pDoc, *m_pLifecycle, Folder());
    // NewDocument takes its profession from the fake interface, so one is queued first.
    m_pFixture->m_ui.m_professions.push_back(u"Registered Nurse"_s);
    QCOMPARE(m_pLifecycle->NewDocument(), CDocumentLifecycle::EResult::Done);
}

void TestAutosave::cleanup()
{
    m_pAutosave.reset();
    m_pLifecycle.reset();
    m_pDoc.reset();
    m_pFixture.reset();
}

void TestAutosave::writesModifiedResumeWhenTimerFires()
{
    QCOMPARE(m_pAutosave->Interval(), 60 * 1000);
    // The default interval is a minute; 20 ms lets QTRY_VERIFY see the write within its wait.
    m_pAutosave->SetInterval(20);
    // The timer runs only once the résumé is flagged as modified.
    QVERIFY(!m_pAutosave->IsActive());
    m_pDoc->m_contact = SampleContact();
    m_pDoc->SetModifiedFlag();
    QVERIFY(m_pAutosave->IsActive());
    // The recovery info file beside the kept template shows that a write took place.
    QTRY_VERIFY(QFile::exists(RecoveryInfoPath(m_pAutosave->TemplatePath())));
    QCOMPARE(KeptText(), StoredText());
    QVERIFY(KeptText().contains(u"Dayton"_s));
}

void TestAutosave::leavesUnmodifiedResumeAlone()
{
    m_pDoc->m_contact = SampleContact();
    // The fields changed but the modified flag was never set, so nothing is written and the folder
    // is never made.
    QVERIFY(!m_pAutosave->WriteNow());
    QVERIFY(!QFile::exists(m_pAutosave->TemplatePath()));
    QVERIFY(!QDir(Folder()).exists());
}

// The pages hold the live data: what they hold is what is kept.
void TestAutosave::writesOnlyWhatChanged()
{
    CFakePages pages;
    // With a page query set, the document takes its data from the pages rather than from its own
    // fields.
    m_pDoc->SetPageQuery(&pages);
    pages.m_contact = SampleContact();
    m_pDoc->SetModifiedFlag();
    QVERIFY(m_pAutosave->WriteNow());
    QVERIFY(KeptText().contains(u"Dayton"_s));

    // Nothing changed: nothing is written (the file taken away stays away).
    QVERIFY(QFile::remove(m_pAutosave->TemplatePath()));
    // WriteNow still succeeds, yet it writes nothing, because nothing changed since the last
    // write.
    QVERIFY(m_pAutosave->WriteNow());
    QVERIFY(!QFile::exists(m_pAutosave->TemplatePath()));

    // A change on a page makes the next WriteNow write again.
    pages.m_contact->City = u"Akron"_s;
    QVERIFY(m_pAutosave->WriteNow());
    QVERIFY(KeptText().contains(u"Akron"_s));
    QCOMPARE(KeptText(), StoredText());
}

void TestAutosave::keepsOriginalPath()
{
    const QString path = m_pFixture->Path(u"ann.vft"_s);
    m_pFixture->m_ui.m_fileNames.push_back(path);
    // SaveDocumentAs takes its path from the queued file name.
    QCOMPARE(m_pLifecycle->SaveDocumentAs(), CDocumentLifecycle::EResult::Done);
    m_pDoc->m_contact.FirstName = u"Ann"_s;
    m_pDoc->SetModifiedFlag();
    QVERIFY(m_pAutosave->WriteNow());
    CRecoveryEntry entry;
    entry.strTemplatePath = m_pAutosave->TemplatePath();
    // ReadRecoveryInfo fills the entry from the info file of the kept template.
    QVERIFY(ReadRecoveryInfo(entry));
    QCOMPARE(entry.strOriginalPath, path);
    QCOMPARE(entry.nFormat, CRecoveryEntry::kFormat);
}

void TestAutosave::removesEntryWhenNoLongerNeeded_data()
{
    QTest::addColumn<EEnd>("end");
    QTest::newRow("saved") << EEnd::Saved;
    QTest::newRow("new after declining") << EEnd::NewAfterDeclining;
    QTest::newRow("open after declining") << EEnd::OpenAfterDeclining;
    QTest::newRow("normal end") << EEnd::NormalEnd;
}

void TestAutosave::removesEntryWhenNoLongerNeeded()
{
    QFETCH(EEnd, end);
    CFakeUserInterface& ui = m_pFixture->m_ui;
    const QString other = m_pFixture->Path(u"other.vft"_s);
    {
        // A saved résumé for the open case, made and destroyed in its own scope.
        CVitaforgeDoc saved;
        saved.m_profession = u"Registered Nurse"_s;
        QVERIFY(saved.SaveDocument(other));
    }
    m_pDoc->m_contact = SampleContact();
    m_pDoc->SetModifiedFlag();
    QVERIFY(m_pAutosave->WriteNow());
    const QString kept = m_pAutosave->TemplatePath();
    QVERIFY(QFile::exists(kept));

    switch (end)
    {
    case EEnd::Saved:
        ui.m_fileNames.push_back(m_pFixture->Path(u"ann.vft"_s));
        QCOMPARE(m_pLifecycle->SaveDocument(), CDocumentLifecycle::EResult::Done);
        break;
    case EEnd::NewAfterDeclining:
        ui.m_answers.push_back(EMessageAnswer::No);
        ui.m_professions.push_back(u"Registered Nurse"_s);
        QCOMPARE(m_pLifecycle->NewDocument(), CDocumentLifecycle::EResult::Done);
        break;
    case EEnd::OpenAfterDeclining:
        ui.m_answers.push_back(EMessageAnswer::No);
        QCOMPARE(m_pLifecycle->OpenDocument(other), CDocumentLifecycle::EResult::Done);
        break;
    case EEnd::NormalEnd:
        // Destroying the autosave is the normal end of a run.
        m_pAutosave.reset();
        break;
    }
    QVERIFY(!QFile::exists(kept));
    QVERIFY(!QFile::exists(RecoveryInfoPath(kept)));
    // If it is still alive, the autosave is idle and writes nothing; if it was destroyed, it must
    // also have left no lock file behind.
    if (m_pAutosave)
    {
        QVERIFY(!m_pAutosave->IsActive());
        QVERIFY(!m_pAutosave->WriteNow());
    }
    else
        QVERIFY(!QFile::exists(RecoveryLockPath(kept)));
}

QTEST_GUILESS_MAIN(TestAutosave)
#include "tst_autosave.moc"
