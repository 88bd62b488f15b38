#include "LibraryFixture.h"
#include "RequireChild.h"
#include "document/VitaforgeDoc.h"
#include "editor/ListBuilderPage.h"
#include "product/Strings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

class TestListBuilderPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadsAtFirstActivation();
    void movesMarkModified();
    void oneItemPageRefusesSecond();
    void enterMovesItems();
    void refreshKeepsChoices();
    void referencesPageHasNoTitle();

private:
    std::unique_ptr<CListBuilderPage> MakePage(const QString& strKey, bool bOneItem = false);
    template <typename T> T* Find(const CListBuilderPage& page, const QString& strName)
    {
        return RequireChild<T>(&page, strName);
    }
    static QStringList Texts(const QListWidget* pList)
    {
        return IVitaforgeViewPage::ReadListBox(pList);
    }

    std::unique_ptr<CLibraryFixture> m_fixture;
    std::unique_ptr<CVitaforgeDoc> m_doc;
};

void TestListBuilderPage::init()
{
    m_fixture = std::make_unique<CLibraryFixture>();
    QVERIFY(m_fixture->LoadSettings());
    m_doc = std::make_unique<CVitaforgeDoc>();
    m_doc->m_suggestions[u"Skills"_s] = {u"wound care"_s, u"Triage"_s, u"Charting"_s, u"Triage"_s};
    m_doc->m_listSections[u"Skills"_s] = {u"Core Competencies"_s, {u"Triage"_s, u"Own skill"_s}};
    m_doc->m_suggestions[u"References"_s] = {u"Available upon request."_s, u"On file"_s};
}

void TestListBuilderPage::cleanup()
{
    m_doc.reset();
    m_fixture.reset();
}

std::unique_ptr<CListBuilderPage> TestListBuilderPage::MakePage(const QString& strKey,
                                                                bool bOneItem)
{
    auto page = std::make_unique<CListBuilderPage>(strKey, strKey, bOneItem);
    page->m_pDoc = m_doc.get();
    page->resize(660, 420);
    return page;
}

void TestListBuilderPage::loadsAtFirstActivation()
{
    const auto page = MakePage(u"Skills"_s);
    QString title;
    QStringList items;
    QVERIFY(!page->ReadSection(title, items));
    QVERIFY(page->OnSetActive());
    QCOMPARE(Texts(Find<QListWidget>(*page, u"chosenList"_s)),
             (QStringList{u"Triage"_s, u"Own skill"_s}));
    QCOMPARE(Texts(Find<QListWidget>(*page, u"suggestionList"_s)),
             (QStringList{u"Charting"_s, u"Triage"_s, u"wound care"_s}));
    QVERIFY(page->ReadSection(title, items));
    QCOMPARE(title, u"Core Competencies"_s);
    QVERIFY(!m_doc->IsModified());
}

void TestListBuilderPage::movesMarkModified()
{
    const auto page = MakePage(u"Skills"_s);
    page->OnSetActive();
    auto* pSuggestions = Find<QListWidget>(*page, u"suggestionList"_s);
    pSuggestions->setCurrentRow(0);
    QVERIFY(Find<QToolButton>(*page, u"addButton"_s)->isEnabled());
    Find<QToolButton>(*page, u"addButton"_s)->click();
    QVERIFY(m_doc->IsModified());
    QString title;
    QStringList items;
    page->ReadSection(title, items);
    QCOMPARE(items.last(), u"Charting"_s);

    m_doc->SetModifiedFlag(false);
    auto* pChosen = Find<QListWidget>(*page, u"chosenList"_s);
    pChosen->setCurrentRow(0);                         // a double click selects the item first
    emit pChosen->itemDoubleClicked(pChosen->item(0)); // "Triage" goes back up
    QVERIFY(m_doc->IsModified());
    QCOMPARE(Texts(pChosen), (QStringList{u"Own skill"_s, u"Charting"_s}));

    m_doc->SetModifiedFlag(false);
    Find<QComboBox>(*page, u"titleCombo"_s)->lineEdit()->setText(u"x"_s); // not typed
    QVERIFY(!m_doc->IsModified());
    QTest::keyClick(Find<QComboBox>(*page, u"titleCombo"_s)->lineEdit(), Qt::Key_A);
    QVERIFY(m_doc->IsModified());
}

void TestListBuilderPage::oneItemPageRefusesSecond()
{
    m_doc->m_listSections[u"Objective"_s] = {QString(), {u"To help"_s}};
    m_doc->m_suggestions[u"Objective"_s] = {u"To lead"_s};
    const auto page = MakePage(u"Objective"_s, true);
    page->OnSetActive();
    auto* pSuggestions = Find<QListWidget>(*page, u"suggestionList"_s);
    pSuggestions->setCurrentRow(0);
    emit pSuggestions->itemDoubleClicked(pSuggestions->item(0));
    QCOMPARE(m_fixture->m_ui.MessageIds(), QList<int>{IDS_ONLY_ONE_ITEM});
    QCOMPARE(Texts(Find<QListWidget>(*page, u"chosenList"_s)), QStringList{u"To help"_s});
    QCOMPARE(Texts(pSuggestions), QStringList{u"To lead"_s});
}

void TestListBuilderPage::enterMovesItems()
{
    const auto page = MakePage(u"Skills"_s);
    page->OnSetActive();
    auto* pChosen = Find<QListWidget>(*page, u"chosenList"_s);
    pChosen->setCurrentRow(0);
    QTest::keyClick(pChosen, Qt::Key_Return);
    QCOMPARE(Texts(pChosen), QStringList{u"Own skill"_s});
    QCOMPARE(pChosen->currentRow(), 0); // the same index stays selected
    QVERIFY(m_doc->IsModified());
}

void TestListBuilderPage::refreshKeepsChoices()
{
    const auto page = MakePage(u"Skills"_s);
    page->RefreshSuggestions(); // not loaded: nothing happens
    page->OnSetActive();
    m_doc->m_suggestions[u"Skills"_s] = {u"Own skill"_s, u"Suturing"_s};
    page->RefreshSuggestions();
    QCOMPARE(Texts(Find<QListWidget>(*page, u"suggestionList"_s)), QStringList{u"Suturing"_s});
    QString title;
    QStringList items;
    page->ReadSection(title, items);
    QCOMPARE(items, (QStringList{u"Triage"_s, u"Own skill"_s}));
    QCOMPARE(title, u"Core Competencies"_s);
}

void TestListBuilderPage::referencesPageHasNoTitle()
{
    const auto page = MakePage(u"References"_s, true);
    page->SetShowTitle(false);
    page->OnSetActive();
    QVERIFY(Find<QComboBox>(*page, u"titleCombo"_s)->isHidden());
    QString title = u"stale"_s;
    QStringList items;
    QVERIFY(page->ReadSection(title, items));
    QCOMPARE(title, QString());
}

QTEST_MAIN(TestListBuilderPage)
#include "tst_listbuilderpage.moc"
