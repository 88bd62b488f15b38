/*
 * Exercises the experience page through its slots, tree and buttons; its tree holds jobs as
 * top-level items and their duties as children. The tests check the page's items, the tree's texts
 * and selection, which buttons are enabled and when the document is marked modified. Each test
 * gets a library fixture loaded from an experience library, a fixed clock and a document with
 * three jobs holding three, one and no duties. Dialogs run through the page's m_runDialog
 * function. MakePage installs one that aborts, so every test that opens a dialog must script its
 * own. The layout is checked both against the layout arithmetic and against the frame of the
 * education page.
 */
#include "LibraryFixture.h"
#include "LineEditStart.h"
#include "RequireChild.h"
#include "document/VitaforgeDoc.h"
#include "editor/AddEditExperienceDlg.h"
#include "editor/EducationPage.h"
#include "editor/ExperiencePage.h"
#include "editor/ItemPageLayout.h"
#include "editor/ListBuilderPage.h"
#include "platform/Clock.h"
#include "product/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Every job has the same dates, company and place; only position and duties vary. Duties are not
// part of the formatted line, so jobs with the same position format alike.
CExperienceItem Job(const QString& strPosition, const QStringList& duties)
{
    CExperienceItem job;
    job.StartDateMonth = u"March"_s;
    job.StartDateYear = u"2005"_s;
    job.EndDateMonth = u"June"_s;
    job.EndDateYear = u"2010"_s;
    job.Profession = u"Registered Nurse"_s;
    job.Position = strPosition;
    job.Company = u"Mercy"_s;
    job.City = u"Dayton"_s;
    job.State = u"OH"_s;
    job.Zip = u"45402"_s;
    job.Country = u"United States"_s;
    job.Duties = duties;
    return job;
}

// Collects the column-0 text of each direct child, in order, which is how a job's duties appear in
// the tree.
QStringList Children(const QTreeWidgetItem* pItem)
{
    QStringList texts;
    for (int i = 0; i < pItem->childCount(); ++i)
        texts.append(pItem->child(i)->text(0));
    return texts;
}
} // namespace

class TestExperiencePage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formatExperienceItem_data();
    void formatExperienceItem();
    void loadsAtFirstActivation();
    void buttonsFollowSelection_data();
    void buttonsFollowSelection();
    void moveDutyUpAndDown();
    void moveJobDownAndUp();
    void deleteSelectsFollowingItem_data();
    void deleteSelectsFollowingItem();
    void deleteOnlyJobLeavesEmptyTree();
    void addRunsDialog();
    void cancelledOrFailedDialogChangesNothing();
    void editTakesNewProfessionAndDuties();
    void editJobWithoutProfessionUsesResumes();
    void titleChoiceMarksModified();
    void longTitleShowsItsStart();
    void layout_data();
    void layout();
    void sameFrameAsOtherPages();

private:
    std::unique_ptr<CExperiencePage> MakePage();
    template <typename T> static T* Find(const CExperiencePage& page, const QString& strName)
    {
        return RequireChild<T>(&page, strName);
    }
    static QTreeWidget* Tree(const CExperiencePage& page)
    {
        return Find<QTreeWidget>(page, u"experienceTree"_s);
    }
    static QTreeWidgetItem* ItemAt(const CExperiencePage& page, int nJob, int nDuty)
    {
        QTreeWidgetItem* pJob = Tree(page)->topLevelItem(nJob);
        // A negative duty index selects the job itself rather than one of its duties.
        return nDuty < 0 ? pJob : pJob->child(nDuty);
    }
    static QList<CExperienceItem> Items(const CExperiencePage& page)
    {
        QString strTitle;
        QList<CExperienceItem> items;
        // ReadSection's result is ignored here, so an unloaded page yields an empty list.
        page.ReadSection(strTitle, items);
        return items;
    }

    std::unique_ptr<CLibraryFixture> m_fixture;
    std::unique_ptr<CVitaforgeDoc> m_doc;
};

void TestExperiencePage::init()
{
    // LoadSettings must succeed, or the library the dialogs read from is unavailable to the test.
    m_fixture = std::make_unique<CLibraryFixture>(u"library-experience.xml"_s);
    QVERIFY(m_fixture->LoadSettings());
    SetFixedDateTime(QDateTime(QDate(2013, 7, 1), QTime(12, 0)));
    m_doc = std::make_unique<CVitaforgeDoc>();
    // This is the résumé's profession: a new job is given it, and a job without one is edited
    // under it.
    m_doc->m_profession = u"Registered Nurse"_s;
    m_doc->m_experience.Title = u"Work"_s;
    // Three jobs with three, one and no duties cover a first, middle, last and only duty, and a
    // job with none.
    m_doc->m_experience.Items = {Job(u"Nurse"_s, {u"A"_s, u"B"_s, u"C"_s}),
                                 Job(u"Aide"_s, {u"D"_s}), Job(u"Clerk"_s, {})};
}

void TestExperiencePage::cleanup()
{
    // The document is released first, then the fixed time is cleared and the fixture released.
    m_doc.reset();
    SetFixedDateTime(QDateTime());
    m_fixture.reset();
}

std::unique_ptr<CExperiencePage> TestExperiencePage::MakePage()
{
    // Unlike the education tests, the page is not activated here; each test calls OnSetActive
    // itself when it needs the loaded state.
    auto page = std::make_unique<CExperiencePage>();
    page->m_pDoc = m_doc.get();
    page->resize(640, 420);
    // Any dialog a test has not scripted stops the run with qFatal; the trailing return gives the
    // lambda its bool return type.
    page->m_runDialog = [](CAddEditExperienceDlg&)
    {
        qFatal("a dialog was run that the test did not script");
        return false;
    };
    return page;
}

void TestExperiencePage::formatExperienceItem_data()
{
    QTest::addColumn<bool>("bCurrent");
    QTest::addColumn<QString>("strState");
    QTest::addColumn<QString>("strExpected");

    // A current job shows "Present" in place of its end date. A state of "--" drops the state and
    // its blank, while an empty state keeps the blank.
    QTest::newRow("ended") << false << u"OH"_s
                           << u"March 2005 - June 2010, Nurse, Mercy, Dayton, OH 45402, "
                              u"United States"_s;
    QTest::newRow("current") << true << u"OH"_s
                             << u"March 2005 - Present, Nurse, Mercy, Dayton, OH 45402, "
                                u"United States"_s;
    QTest::newRow("no state") << false << u"--"_s
                              << u"March 2005 - June 2010, Nurse, Mercy, Dayton, 45402, "
                                 u"United States"_s;
    QTest::newRow("empty state keeps its blank")
        << false << QString()
        << u"March 2005 - June 2010, Nurse, Mercy, Dayton,  45402, United States"_s;
}

void TestExperiencePage::formatExperienceItem()
{
    QFETCH(bool, bCurrent);
    QFETCH(QString, strState);
    QFETCH(QString, strExpected);
    CExperienceItem job = Job(u"Nurse"_s, {});
    job.Current = bCurrent;
    job.State = strState;
    QCOMPARE(CExperiencePage::FormatExperienceItem(job), strExpected);
}

void TestExperiencePage::loadsAtFirstActivation()
{
    const auto page = MakePage();
    QString strTitle;
    QList<CExperienceItem> items;
    // ReadSection reports false until the first activation has loaded the page.
    QVERIFY(!page->ReadSection(strTitle, items));
    QVERIFY(page->OnSetActive());
    QVERIFY(page->ReadSection(strTitle, items));
    QCOMPARE(strTitle, u"Work History"_s); // the first title that begins with "Work"
    QCOMPARE(items, m_doc->m_experience.Items);
    QTreeWidget* pTree = Tree(*page);
    QCOMPARE(pTree->topLevelItemCount(), 3);
    // Each job's line is its formatted text, its duties are its children in order, and every job
    // starts collapsed.
    for (int i = 0; i < 3; ++i)
    {
        QCOMPARE(pTree->topLevelItem(i)->text(0),
                 CExperiencePage::FormatExperienceItem(m_doc->m_experience.Items[i]));
        QCOMPARE(Children(pTree->topLevelItem(i)), m_doc->m_experience.Items[i].Duties);
        QVERIFY(!pTree->topLevelItem(i)->isExpanded());
    }
    QVERIFY(Find<QPushButton>(*page, u"addItemButton"_s)->isEnabled());
    // Edit is off while nothing is selected, and loading leaves the document unmodified.
    QVERIFY(!Find<QPushButton>(*page, u"editItemButton"_s)->isEnabled());
    QVERIFY(!m_doc->IsModified());

    m_doc->m_experience.Items.clear(); // later activations do not reload
    page->OnSetActive();
    QCOMPARE(pTree->topLevelItemCount(), 3);
}

void TestExperiencePage::buttonsFollowSelection_data()
{
    QTest::addColumn<int>("nJob");
    QTest::addColumn<int>("nDuty"); // -1: the job itself
    QTest::addColumn<bool>("bEdit");
    QTest::addColumn<bool>("bUp");
    QTest::addColumn<bool>("bDown");

    // Edit is enabled only for a job, and delete for any selection. Up and down follow position
    // among siblings, so duties move only within their job, and the second job's only duty can
    // move neither way.
    QTest::newRow("first job") << 0 << -1 << true << false << true;
    QTest::newRow("middle job") << 1 << -1 << true << true << true;
    QTest::newRow("last job") << 2 << -1 << true << true << false;
    QTest::newRow("first duty") << 0 << 0 << false << false << true;
    QTest::newRow("middle duty") << 0 << 1 << false << true << true;
    QTest::newRow("last duty") << 0 << 2 << false << true << false;
    QTest::newRow("only duty") << 1 << 0 << false << false << false;
}

void TestExperiencePage::buttonsFollowSelection()
{
    QFETCH(int, nJob);
    QFETCH(int, nDuty);
    QFETCH(bool, bEdit);
    QFETCH(bool, bUp);
    QFETCH(bool, bDown);
    const auto page = MakePage();
    page->OnSetActive();
    Tree(*page)->setCurrentItem(ItemAt(*page, nJob, nDuty));
    QCOMPARE(Find<QPushButton>(*page, u"editItemButton"_s)->isEnabled(), bEdit);
    QVERIFY(Find<QPushButton>(*page, u"deleteItemButton"_s)->isEnabled());
    QCOMPARE(Find<QToolButton>(*page, u"upButton"_s)->isEnabled(), bUp);
    QCOMPARE(Find<QToolButton>(*page, u"downButton"_s)->isEnabled(), bDown);
}

void TestExperiencePage::moveDutyUpAndDown()
{
    const auto page = MakePage();
    page->OnSetActive();
    QTreeWidget* pTree = Tree(*page);
    // B is the middle duty of the first job. Moving it up swaps it with A in both the tree and the
    // page's items, and the same tree item stays selected.
    QTreeWidgetItem* pB = ItemAt(*page, 0, 1);
    pTree->setCurrentItem(pB);
    Find<QToolButton>(*page, u"upButton"_s)->click();
    QCOMPARE(Children(pTree->topLevelItem(0)), (QStringList{u"B"_s, u"A"_s, u"C"_s}));
    QCOMPARE(Items(*page)[0].Duties, (QStringList{u"B"_s, u"A"_s, u"C"_s}));
    QCOMPARE(pTree->selectedItems(), QList<QTreeWidgetItem*>{pB});
    QVERIFY(!Find<QToolButton>(*page, u"upButton"_s)->isEnabled()); // B is first now
    QVERIFY(m_doc->IsModified());

    // Two moves down take B past A and then past C to the end, where down turns off.
    Find<QToolButton>(*page, u"downButton"_s)->click();
    Find<QToolButton>(*page, u"downButton"_s)->click();
    QCOMPARE(Children(pTree->topLevelItem(0)), (QStringList{u"A"_s, u"C"_s, u"B"_s}));
    QCOMPARE(Items(*page)[0].Duties, (QStringList{u"A"_s, u"C"_s, u"B"_s}));
    QCOMPARE(pTree->selectedItems().size(), 1);
    QCOMPARE(pTree->selectedItems()[0]->text(0), u"B"_s); // the moved duty stays selected
    QVERIFY(!Find<QToolButton>(*page, u"downButton"_s)->isEnabled());
}

void TestExperiencePage::moveJobDownAndUp()
{
    const auto page = MakePage();
    page->OnSetActive();
    QTreeWidget* pTree = Tree(*page);
    const QList<CExperienceItem> original = m_doc->m_experience.Items;
    // The job is expanded before the move; the asserts show it arrives collapsed, with its duties
    // carried along as children.
    pTree->topLevelItem(0)->setExpanded(true);
    pTree->setCurrentItem(pTree->topLevelItem(0));
    Find<QToolButton>(*page, u"downButton"_s)->click();

    QCOMPARE(Items(*page), (QList<CExperienceItem>{original[1], original[0], original[2]}));
    QTreeWidgetItem* pMoved = pTree->topLevelItem(1);
    QCOMPARE(pMoved->text(0), CExperiencePage::FormatExperienceItem(original[0]));
    QCOMPARE(Children(pMoved), original[0].Duties);
    QVERIFY(!pMoved->isExpanded());
    QCOMPARE(pTree->selectedItems(), QList<QTreeWidgetItem*>{pMoved});
    QVERIFY(m_doc->IsModified());

    // The last tree item is originally the third job. Moving it up places it between the other two
    // and leaves the first job's duties at the end.
    pTree->setCurrentItem(pTree->topLevelItem(2));
    Find<QToolButton>(*page, u"upButton"_s)->click();
    QCOMPARE(Items(*page), (QList<CExperienceItem>{original[1], original[2], original[0]}));
    QCOMPARE(pTree->topLevelItem(1)->text(0), CExperiencePage::FormatExperienceItem(original[2]));
    QCOMPARE(Children(pTree->topLevelItem(2)), original[0].Duties);
    QCOMPARE(pTree->selectedItems(), QList<QTreeWidgetItem*>{pTree->topLevelItem(1)});
}

void TestExperiencePage::deleteSelectsFollowingItem_data()
{
    QTest::addColumn<int>("nJob");
    QTest::addColumn<int>("nDuty");
    QTest::addColumn<QStringList>("duties0"); // the first job's duties afterwards
    QTest::addColumn<int>("nJobsLeft");
    QTest::addColumn<QString>("strSelected");

    // Duties do not appear in a job's line, so these texts equal the lines of the stored jobs with
    // the same positions.
    const QString strFirstJob = CExperiencePage::FormatExperienceItem(Job(u"Nurse"_s, {}));
    const QString strThirdJob = CExperiencePage::FormatExperienceItem(Job(u"Clerk"_s, {}));
    // Each row gives the item to delete and what should follow: the first job's duties, the number
    // of jobs left and the single selected item's text. A deleted last duty has no following
    // sibling, so the first job is selected; a deleted job selects the job that moved into its
    // place.
    QTest::newRow("middle duty: the next duty")
        << 0 << 1 << QStringList{u"A"_s, u"C"_s} << 3 << u"C"_s;
    QTest::newRow("last duty: the top of the tree")
        << 0 << 2 << QStringList{u"A"_s, u"B"_s} << 3 << strFirstJob;
    QTest::newRow("middle job: the next job")
        << 1 << -1 << QStringList{u"A"_s, u"B"_s, u"C"_s} << 2 << strThirdJob;
    QTest::newRow("first job: the next job")
        << 0 << -1 << QStringList{u"D"_s} << 2
        << CExperiencePage::FormatExperienceItem(Job(u"Aide"_s, {}));
}

void TestExperiencePage::deleteSelectsFollowingItem()
{
    QFETCH(int, nJob);
    QFETCH(int, nDuty);
    QFETCH(QStringList, duties0);
    QFETCH(int, nJobsLeft);
    QFETCH(QString, strSelected);
    const auto page = MakePage();
    page->show();
    page->OnSetActive();
    QTreeWidget* pTree = Tree(*page);
    // The page is shown with every job expanded before the delete.
    pTree->expandAll();
    pTree->setCurrentItem(ItemAt(*page, nJob, nDuty));
    Find<QPushButton>(*page, u"deleteItemButton"_s)->click();

    const QList<CExperienceItem> items = Items(*page);
    QCOMPARE(items.size(), nJobsLeft);
    QCOMPARE(pTree->topLevelItemCount(), nJobsLeft);
    QCOMPARE(items[0].Duties, duties0);
    QCOMPARE(Children(pTree->topLevelItem(0)), duties0);
    QCOMPARE(pTree->selectedItems().size(), 1);
    QCOMPARE(pTree->selectedItems()[0]->text(0), strSelected);
    QVERIFY(m_doc->IsModified());
}

void TestExperiencePage::deleteOnlyJobLeavesEmptyTree()
{
    m_doc->m_experience.Items = {Job(u"Nurse"_s, {u"A"_s})};
    const auto page = MakePage();
    page->show();
    page->OnSetActive();
    QTreeWidget* pTree = Tree(*page);
    pTree->setCurrentItem(pTree->topLevelItem(0));
    // Deleting the only job empties the tree and the selection, leaving Add as the only enabled
    // button.
    Find<QPushButton>(*page, u"deleteItemButton"_s)->click();
    QCOMPARE(pTree->topLevelItemCount(), 0);
    QVERIFY(pTree->selectedItems().isEmpty());
    QVERIFY(Items(*page).isEmpty());
    QVERIFY(Find<QPushButton>(*page, u"addItemButton"_s)->isEnabled());
    for (const QString& strName : {u"editItemButton"_s, u"deleteItemButton"_s})
        QVERIFY(!Find<QPushButton>(*page, strName)->isEnabled());
    for (const QString& strName : {u"upButton"_s, u"downButton"_s})
        QVERIFY(!Find<QToolButton>(*page, strName)->isEnabled());
}

// The add flow prepares the dialog for the résumé's profession and appends
// what it returns, with the duties chosen at OK.
void TestExperiencePage::addRunsDialog()
{
    const auto page = MakePage();
    page->OnSetActive();
    QString strCaption;
    page->m_runDialog = [&strCaption](CAddEditExperienceDlg& dlg)
    {
        // InitDialog can fail, and the runner then reports a cancel.
        if (!dlg.InitDialog())
            return false;
        strCaption = dlg.windowTitle();
        // By the asserts below, start-month index 2 is February and start-year index 1 is 1930.
        // Clicking the current check makes the line end in "Present".
        RequireChild<QComboBox>(&dlg, u"startMonthCombo"_s)->setCurrentIndex(2);
        RequireChild<QComboBox>(&dlg, u"startYearCombo"_s)->setCurrentIndex(1);
        RequireChild<QCheckBox>(&dlg, u"currentCheck"_s)->click();
        RequireChild<QLineEdit>(&dlg, u"positionEdit"_s)->setText(u"Head Nurse"_s);
        RequireChild<QLineEdit>(&dlg, u"companyEdit"_s)->setText(u"Kettering"_s);
        RequireChild<QLineEdit>(&dlg, u"cityEdit"_s)->setText(u"Paris"_s);
        RequireChild<QLineEdit>(&dlg, u"zipEdit"_s)->setText(u"75001"_s);
        auto* pCountry = RequireChild<QComboBox>(&dlg, u"countryCombo"_s);
        pCountry->setCurrentIndex(pCountry->findText(u"France"_s));
        // The first suggestion offered for the résumé's profession is moved to the chosen duties
        // with the add button before OK.
        auto* pSuggestions = RequireChild<QListWidget>(&dlg, u"suggestionList"_s);
        pSuggestions->setCurrentRow(0);
        RequireChild<QToolButton>(&dlg, u"addButton"_s)->click();
        dlg.OnOK();
        return dlg.result() == QDialog::Accepted;
    };
    Find<QPushButton>(*page, u"addItemButton"_s)->click();

    QCOMPARE(strCaption, u"Add Item"_s);
    const QList<CExperienceItem> items = Items(*page);
    QCOMPARE(items.size(), 4);
    const CExperienceItem& job = items.last();
    QCOMPARE(job.StartDateMonth, u"February"_s);
    QCOMPARE(job.StartDateYear, u"1930"_s);
    QVERIFY(job.Current);
    QCOMPARE(job.Profession, u"Registered Nurse"_s);
    QCOMPARE(job.Position, u"Head Nurse"_s);
    // No state was picked, so it stays "--" and the line has no blank before the zip.
    QCOMPARE(job.State, u"--"_s);
    QCOMPARE(job.Country, u"France"_s);
    QCOMPARE(job.Duties, QStringList{u"Administered medication"_s});
    QTreeWidgetItem* pNew = Tree(*page)->topLevelItem(3);
    QCOMPARE(pNew->text(0),
             u"February 1930 - Present, Head Nurse, Kettering, Paris, 75001, France"_s);
    QCOMPARE(Children(pNew), job.Duties);
    QVERIFY(m_doc->IsModified());
}

void TestExperiencePage::cancelledOrFailedDialogChangesNothing()
{
    const auto page = MakePage();
    page->OnSetActive();
    QTreeWidget* pTree = Tree(*page);
    const QList<CExperienceItem> before = Items(*page);

    // This runner edits a field and then rejects. Neither the add nor the edit that uses it may
    // change the items or the modified flag.
    page->m_runDialog = [](CAddEditExperienceDlg& dlg)
    {
        dlg.InitDialog();
        RequireChild<QLineEdit>(&dlg, u"positionEdit"_s)->setText(u"Changed"_s);
        dlg.reject();
        return false;
    };
    Find<QPushButton>(*page, u"addItemButton"_s)->click();
    pTree->setCurrentItem(pTree->topLevelItem(0));
    Find<QPushButton>(*page, u"editItemButton"_s)->click();
    QCOMPARE(Items(*page), before);
    QVERIFY(!m_doc->IsModified());

    // A library that cannot be read closes the dialog as cancelled.
    CLibraryFixture::UseLibrary(m_fixture->Path(u"missing.xml"_s));
    m_fixture->LoadSettings();
    page->m_runDialog = [](CAddEditExperienceDlg& dlg) { return dlg.InitDialog(); };
    Find<QPushButton>(*page, u"editItemButton"_s)->click();
    QCOMPARE(m_fixture->m_ui.MessageIds(), QList<int>{IDS_DATABASE_NOT_FOUND});
    QCOMPARE(Items(*page), before);
    QCOMPARE(pTree->topLevelItem(0)->text(0), CExperiencePage::FormatExperienceItem(before[0]));
    QVERIFY(!m_doc->IsModified());
}

// Editing shows the job in the dialog; a switch to another profession stores
// that profession and the duties chosen for it, and the tree shows them.
void TestExperiencePage::editTakesNewProfessionAndDuties()
{
    const auto page = MakePage();
    page->OnSetActive();
    QTreeWidget* pTree = Tree(*page);
    QTreeWidgetItem* pJob = pTree->topLevelItem(0);
    pTree->setCurrentItem(pJob);
    QStringList initialChosen;
    QString strOkText;
    // The runner captures the OK text and the duties chosen when the dialog opens. It then
    // switches profession, chooses one of that profession's suggestions and renames the position.
    page->m_runDialog = [&initialChosen, &strOkText](CAddEditExperienceDlg& dlg)
    {
        if (!dlg.InitDialog())
            return false;
        strOkText = RequireChild<QPushButton>(&dlg, u"okButton"_s)->text();
        initialChosen =
            IVitaforgeViewPage::ReadListBox(RequireChild<QListWidget>(&dlg, u"chosenList"_s));
        auto* pProfession = RequireChild<QComboBox>(&dlg, u"professionCombo"_s);
        pProfession->setCurrentIndex(pProfession->findText(u"Software Developer"_s));
        auto* pSuggestions = RequireChild<QListWidget>(&dlg, u"suggestionList"_s);
        pSuggestions->setCurrentItem(pSuggestions->findItems(u"Wrote code"_s, Qt::MatchExactly)[0]);
        RequireChild<QToolButton>(&dlg, u"addButton"_s)->click();
        RequireChild<QLineEdit>(&dlg, u"positionEdit"_s)->setText(u"Developer"_s);
        dlg.OnOK();
        return dlg.result() == QDialog::Accepted;
    };
    Find<QPushButton>(*page, u"editItemButton"_s)->click();

    QCOMPARE(strOkText, u"Save"_s);
    // The dialog opens with the job's own duties already chosen.
    QCOMPARE(initialChosen, (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    const CExperienceItem job = Items(*page)[0];
    QCOMPARE(job.Profession, u"Software Developer"_s);
    QCOMPARE(job.Position, u"Developer"_s);
    // After the switch, only the duty chosen for the new profession remains. Fields left
    // untouched, such as the company, keep their values.
    QCOMPARE(job.Duties, QStringList{u"Wrote code"_s});
    QCOMPARE(job.Company, u"Mercy"_s);
    // The job's tree item is updated in place, not replaced, and stays the only selected item.
    QCOMPARE(pTree->topLevelItem(0), pJob);
    QCOMPARE(pJob->text(0), CExperiencePage::FormatExperienceItem(job));
    QCOMPARE(Children(pJob), QStringList{u"Wrote code"_s});
    QCOMPARE(pTree->selectedItems(), QList<QTreeWidgetItem*>{pJob});
    QVERIFY(m_doc->IsModified());
}

// A job stored without a profession would find no duties in the library and
// could never be edited; it is edited under the résumé's profession.
void TestExperiencePage::editJobWithoutProfessionUsesResumes()
{
    // The second job loses its profession before the page loads it.
    m_doc->m_experience.Items[1].Profession.clear();
    const auto page = MakePage();
    page->OnSetActive();
    Tree(*page)->setCurrentItem(ItemAt(*page, 1, -1));
    QString strShown;
    page->m_runDialog = [&strShown](CAddEditExperienceDlg& dlg)
    {
        if (!dlg.InitDialog())
            return false;
        strShown = RequireChild<QComboBox>(&dlg, u"professionCombo"_s)->currentText();
        dlg.OnOK();
        return dlg.result() == QDialog::Accepted;
    };
    Find<QPushButton>(*page, u"editItemButton"_s)->click();
    // No message is shown. The dialog offers the résumé's profession, and OK stores it while
    // keeping the job's duty.
    QVERIFY(m_fixture->m_ui.m_messages.isEmpty());
    QCOMPARE(strShown, u"Registered Nurse"_s);
    QCOMPARE(Items(*page)[1].Profession, u"Registered Nurse"_s);
    QCOMPARE(Items(*page)[1].Duties, QStringList{u"D"_s});
}

void TestExperiencePage::titleChoiceMarksModified()
{
    const auto page = MakePage();
    page->OnSetActive();
    QVERIFY(!m_doc->IsModified());
    auto* pTitle = Find<QComboBox>(*page, u"titleCombo"_s);
    QCOMPARE(pTitle->count(), 2);
    pTitle->setCurrentIndex(0);
    // setCurrentIndex alone only selects "Experience"; the emitted activated signal is what marks
    // the document.
    emit pTitle->activated(0); // what a choice from the list sends
    QVERIFY(m_doc->IsModified());
    QString strTitle;
    QList<CExperienceItem> items;
    page->ReadSection(strTitle, items);
    QCOMPARE(strTitle, u"Experience"_s);
}

// A long title of the user's own shows its start when the page loads it
// and when an undo puts it back.
void TestExperiencePage::longTitleShowsItsStart()
{
    const QString strTitle = u"Clinical Experience, Residencies and Volunteer Work Abroad"_s;
    m_doc->m_experience.Title = strTitle;
    const QList<CExperienceItem> stored = m_doc->m_experience.Items;
    const auto page = MakePage();
    QUndoStack stack;
    // The delete below pushes its command onto this stack. Undoing it must restore the items and
    // leave the title's start showing.
    page->SetUndoStack(&stack);
    page->OnSetActive();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto* pTitle = Find<QComboBox>(*page, u"titleCombo"_s);
    QCOMPARE(pTitle->currentText(), strTitle);
    QString strWhy = WhyStartHidden(*pTitle->lineEdit());
    QVERIFY2(strWhy.isEmpty(), qPrintable(u"loaded: "_s + strWhy));

    pTitle->lineEdit()->end(false); // where typing leaves the cursor
    // The third job has no duties, so deleting it removes a single tree item.
    Tree(*page)->setCurrentItem(ItemAt(*page, 2, -1));
    Find<QPushButton>(*page, u"deleteItemButton"_s)->click();
    QCOMPARE(stack.count(), 1);
    stack.undo();
    QCOMPARE(Items(*page), stored);
    QCoreApplication::processEvents(); // the box paints again
    strWhy = WhyStartHidden(*pTitle->lineEdit());
    QVERIFY2(strWhy.isEmpty(), qPrintable(u"after the undo: "_s + strWhy));
}

void TestExperiencePage::layout_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("tree");
    QTest::addColumn<QRect>("up");
    QTest::addColumn<QRect>("down");

    // For 605 x 375 the tree keeps its origin (11, 72) and grows to 605 - 22 = 583 wide and 375 -
    // 11 - 72 = 292 high. Down ends at 605 - 22 and so starts at 559; up ends 7 before it and
    // starts at 559 - 7 - 24 = 528.
    QTest::newRow("605 x 375") << QSize(605, 375) << QRect(11, 72, 583, 292)
                               << QRect(528, 42, 24, 23) << QRect(559, 42, 24, 23);
    // For 800 x 600: the tree is 778 by 517, down starts at 800 - 22 - 24 = 754 and up at 754 - 7
    // - 24 = 723.
    QTest::newRow("800 x 600") << QSize(800, 600) << QRect(11, 72, 778, 517)
                               << QRect(723, 42, 24, 23) << QRect(754, 42, 24, 23);
}

void TestExperiencePage::layout()
{
    QFETCH(QSize, client);
    QFETCH(QRect, tree);
    QFETCH(QRect, up);
    QFETCH(QRect, down);
    // The input buttons have x 0, so their placement comes from the client width alone; Compute
    // keeps each button's size and y.
    const CItemPageLayout result =
        CItemPageLayout::Compute(client.width(), client.height(), QRect(11, 72, 100, 100),
                                 QRect(0, 42, 24, 23), QRect(0, 42, 24, 23));
    QCOMPARE(result.m_rcView, tree);
    QCOMPARE(result.m_rcUp, up);
    QCOMPARE(result.m_rcDown, down);

    // The page applies it whenever it is resized.
    const auto page = MakePage();
    page->show();
    // The page is resized after being shown, so this covers the page's resize handling and not
    // only the arithmetic.
    page->resize(client);
    QCOMPARE(Tree(*page)->geometry(), tree);
    QCOMPARE(Find<QToolButton>(*page, u"downButton"_s)->geometry().right(), down.right());
}

// Switching tabs must not make the title row or the item buttons jump: the
// education and experience pages share their frame, and every page puts its
// title row in the same place.
void TestExperiencePage::sameFrameAsOtherPages()
{
    const auto page = MakePage();
    // The education and objective pages are built without a document; only their geometry is
    // compared.
    CEducationPage education;
    CListBuilderPage objective(u"Objective"_s, u"Objective"_s, false);
    for (QWidget* pPage : std::initializer_list<QWidget*>{page.get(), &education, &objective})
    {
        pPage->show();
        // All three pages get the same size after showing, so any difference in geometry comes
        // from the pages' own frames.
        pPage->resize(820, 560);
    }
    // Every shared control matches the education page exactly, and the tree takes the place of the
    // education list.
    for (const QString& strName :
         {u"titleLabel"_s, u"titleCombo"_s, u"addItemButton"_s, u"editItemButton"_s,
          u"deleteItemButton"_s, u"upButton"_s, u"downButton"_s})
        QCOMPARE(Find<QWidget>(*page, strName)->geometry(),
                 RequireChild<QWidget>(&education, strName)->geometry());
    QCOMPARE(Tree(*page)->geometry(),
             RequireChild<QWidget>(&education, u"entryList"_s)->geometry());
    // The objective page is compared only on its title row.
    for (const QString& strName : {u"titleLabel"_s, u"titleCombo"_s})
        QCOMPARE(Find<QWidget>(*page, strName)->geometry(),
                 RequireChild<QWidget>(&objective, strName)->geometry());
}

QTEST_MAIN(TestExperiencePage)
#include "tst_experiencepage.moc"
