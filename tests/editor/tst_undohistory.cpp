#include "CompleteContact.h"
#include "LibraryFixture.h"
#include "RequireChild.h"
#include "document/VitaforgeDoc.h"
#include "document/XmlVitaforgeDocReader.h"
#include "editor/ContactInfoPage.h"
#include "editor/EducationPage.h"
#include "editor/ExperiencePage.h"
#include "editor/ListBuilderPage.h"
#include "editor/VitaforgePropertySheet.h"
#include "editor/VitaforgeView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>

using namespace Qt::Literals::StringLiterals;

// The résumé's undo history over the pages of the view: every change is a
// step that undo takes back and redo makes again, typing into one field is
// one step, a save marks where the résumé matches its file, and a new
// résumé starts an empty history.
class TestUndoHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void undoesEveryPageActionInTurn();
    void cleanPointFollowsSave();
    void newResumeStartsEmptyHistory();
    void changeOutsideHistoryKeepsModified();
    void ownWordsKeepLineBreaksThroughSaveAndOpen();

private:
    // The résumé as it would be saved now.
    QString Snapshot();
    void ShowPage(int nIndex);
    void AddSuggestedSkill();
    template <typename T> static T* Find(const QWidget* pParent, const QString& strName)
    {
        return RequireChild<T>(pParent, strName);
    }

    std::unique_ptr<CLibraryFixture> m_fixture;
    std::unique_ptr<CVitaforgeDoc> m_doc;
    std::unique_ptr<CVitaforgeView> m_view;
    QUndoStack* m_pStack = nullptr;
};

void TestUndoHistory::init()
{
    m_fixture = std::make_unique<CLibraryFixture>();
    QVERIFY(m_fixture->LoadSettings());
    m_doc = std::make_unique<CVitaforgeDoc>();
    m_view = std::make_unique<CVitaforgeView>(*m_doc);
    m_view->resize(900, 640);
    m_view->show();
    m_pStack = m_view->GetUndoStack();
    m_fixture->m_ui.m_professions.push_back(u"Registered Nurse"_s);
    QVERIFY(m_doc->OnNewDocument());
    // A résumé with a complete contact, two schools and a job, as if opened.
    m_doc->m_contact = CompleteContact();
    m_doc->m_education.Items = {
        {2010, u"BSN"_s, u"OHSU"_s, u"Portland"_s, u"OR"_s, u"97201"_s, u"United States"_s},
        {2006, u"ADN"_s, u"PCC"_s, u"Portland"_s, u"OR"_s, u"97219"_s, u"United States"_s}};
    CExperienceItem job;
    job.StartDateMonth = u"May"_s;
    job.StartDateYear = u"2011"_s;
    job.Current = true;
    job.Position = u"Nurse"_s;
    job.Company = u"Providence"_s;
    job.Duties = {u"Gave care"_s, u"Kept charts"_s};
    m_doc->m_experience.Items = {job};
    m_view->OnInitialUpdate();
    QCOMPARE(m_pStack->count(), 0);
}

void TestUndoHistory::cleanup()
{
    m_view.reset();
    m_doc.reset();
    m_fixture.reset();
}

QString TestUndoHistory::Snapshot()
{
    m_doc->CollectFromPages();
    return m_doc->StoreText();
}

void TestUndoHistory::ShowPage(int nIndex)
{
    m_view->GetSheet()->ActivatePage(nIndex);
    QCoreApplication::processEvents();
}

void TestUndoHistory::AddSuggestedSkill()
{
    ShowPage(3);
    auto* pSuggestions = Find<QListWidget>(m_view->GetSkillsPage(), u"suggestionList"_s);
    pSuggestions->setCurrentRow(0);
    Find<QToolButton>(m_view->GetSkillsPage(), u"addButton"_s)->click();
}

// Each action on a page is one step; undoing them one by one gives back
// each earlier résumé in turn, and redoing them all the last one.
void TestUndoHistory::undoesEveryPageActionInTurn()
{
    // The pages load their sections first: a page's first showing fills in
    // its default title, which is no step of the user's.
    for (const int nPage : {3, 4, 5, 0})
        ShowPage(nPage);
    QStringList snapshots{Snapshot()};
    const auto step = [&] { snapshots.append(Snapshot()); };

    CContactInfoPage* pContact = m_view->GetContactPage();
    QTest::keyClicks(Find<QLineEdit>(pContact, u"middleNameEdit"_s), u"Q"_s);
    QTest::keyClicks(Find<QLineEdit>(pContact, u"cityEdit"_s), u" Heights"_s);
    step();                         // typing into one field is one step: two fields, two steps
    snapshots.insert(1, QString()); // (the middle name's own step, not compared)

    AddSuggestedSkill();
    step();
    CListBuilderPage* pSkills = m_view->GetSkillsPage();
    auto* pOwnWords = Find<QPlainTextEdit>(pSkills, u"ownWordsEdit"_s);
    pOwnWords->setPlainText(u"Own words"_s);
    QTest::keyClick(pOwnWords, Qt::Key_Return);
    step();
    Find<QToolButton>(pSkills, u"upButton"_s)->click();
    step();
    auto* pChosen = Find<QListWidget>(pSkills, u"chosenList"_s);
    pChosen->setCurrentRow(0);
    QTest::keyClick(pChosen, Qt::Key_F2);
    auto* pEditor = pChosen->findChild<QPlainTextEdit*>(u"itemEditor"_s);
    QVERIFY(pEditor);
    pEditor->setPlainText(u"Edited"_s);
    QTest::keyClick(pEditor, Qt::Key_Return);
    step();
    auto* pTitle = Find<QComboBox>(pSkills, u"titleCombo"_s);
    QTest::keyClicks(pTitle->lineEdit(), u"!!"_s);
    step();

    ShowPage(4);
    auto* pSchools = Find<QListWidget>(m_view->GetEducationPage(), u"entryList"_s);
    pSchools->setCurrentRow(0);
    Find<QToolButton>(m_view->GetEducationPage(), u"downButton"_s)->click();
    step();
    Find<QPushButton>(m_view->GetEducationPage(), u"deleteItemButton"_s)->click();
    step();

    ShowPage(5);
    auto* pJobs = Find<QTreeWidget>(m_view->GetExperiencePage(), u"experienceTree"_s);
    pJobs->setCurrentItem(pJobs->topLevelItem(0)->child(1));
    Find<QToolButton>(m_view->GetExperiencePage(), u"upButton"_s)->click();
    step();

    QCOMPARE(m_pStack->count(), snapshots.size() - 1);
    QVERIFY(m_doc->IsModified());
    for (qsizetype i = snapshots.size() - 1; i > 0; --i)
    {
        m_pStack->undo();
        if (!snapshots[i - 1].isEmpty())
            QCOMPARE(Snapshot(), snapshots[i - 1]);
    }
    QCOMPARE(Snapshot(), snapshots.front());
    QVERIFY(!m_doc->IsModified()); // back where the résumé started
    while (m_pStack->canRedo())
        m_pStack->redo();
    QCOMPARE(Snapshot(), snapshots.back());
    QVERIFY(m_doc->IsModified());
}

// A save marks the clean point: undoing or redoing back to it clears the
// modified mark, leaving it sets the mark again.
void TestUndoHistory::cleanPointFollowsSave()
{
    AddSuggestedSkill();
    QVERIFY(m_doc->SaveDocument(m_fixture->Path(u"saved.vft"_s)));
    QVERIFY(!m_doc->IsModified());
    QVERIFY(m_pStack->isClean());

    AddSuggestedSkill();
    QVERIFY(m_doc->IsModified());
    m_pStack->undo();
    QVERIFY(!m_doc->IsModified());
    m_pStack->undo();
    QVERIFY(m_doc->IsModified());
    m_pStack->redo();
    QVERIFY(!m_doc->IsModified());
}

void TestUndoHistory::newResumeStartsEmptyHistory()
{
    AddSuggestedSkill();
    QCOMPARE(m_pStack->count(), 1);
    m_fixture->m_ui.m_professions.push_back(u"Registered Nurse"_s);
    QVERIFY(m_doc->OnNewDocument());
    QCOMPARE(m_pStack->count(), 0);
    QVERIFY(!m_pStack->canUndo());
    QVERIFY(!m_doc->IsModified());
}

// A résumé marked modified from outside the history (recovered changes) is
// never taken for its file by undoing back to the start.
void TestUndoHistory::changeOutsideHistoryKeepsModified()
{
    m_doc->SetModifiedFlag(true);
    AddSuggestedSkill();
    m_pStack->undo();
    QVERIFY(m_doc->IsModified());
}

// Own words with a line break and a tab come back the same from the
// template file.
void TestUndoHistory::ownWordsKeepLineBreaksThroughSaveAndOpen()
{
    ShowPage(3);
    auto* pOwnWords = Find<QPlainTextEdit>(m_view->GetSkillsPage(), u"ownWordsEdit"_s);
    const QString strOwn = u"Two lines:\nsecond\twith a tab"_s;
    pOwnWords->setPlainText(strOwn);
    QTest::keyClick(pOwnWords, Qt::Key_Return);
    const QString strPath = m_fixture->Path(u"own.vft"_s);
    QVERIFY(m_doc->SaveDocument(strPath));

    CVitaforgeDoc reopened;
    QVERIFY(reopened.OpenDocument(strPath));
    QVERIFY(reopened.m_listSections[u"Skills"_s].Items.contains(strOwn));
}

QTEST_MAIN(TestUndoHistory)
#include "tst_undohistory.moc"
