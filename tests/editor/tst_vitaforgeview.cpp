/*
 * Builds a document and a view over a library fixture, then drives the view's property sheet
 * through child widgets found by object name, the way a user would. The tests check the order and
 * shape of the nine pages and the sheet's margin. They check that the Contact Info page holds the
 * sheet until its required fields are filled, and that list pages load only when shown, are
 * unloaded by an open and are refreshed by an update. They also check that what is made on the
 * pages survives a save and an open. Each test gets a fresh fixture, document and view from init,
 * and cleanup destroys them.
 */
#include "DeliverDrop.h"
#include "LibraryFixture.h"
#include "RequireChild.h"
#include "document/VitaforgeDoc.h"
#include "editor/AddEditEducationDlg.h"
#include "editor/ContactInfoPage.h"
#include "editor/EducationPage.h"
#include "editor/ExperiencePage.h"
#include "editor/ListBuilderPage.h"
#include "editor/PreviewPage.h"
#include "editor/VitaforgePropertySheet.h"
#include "editor/VitaforgeView.h"
#include "editor/controls/ItemDragData.h"
#include "editor/controls/OLEDragAndDropListBox.h"
#include "product/Strings.h"
#include "professions/XmlProfessionsReader.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

// The view is created over the document and only resized, not shown; tests that need real
// geometry, focus or item positions call show themselves.
class TestVitaforgeView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pagesInTabOrder();
    void sheetKeepsMargin();
    void openBringsContactToFront();
    void incompleteContactCannotBeLeft();
    void updateRefreshesLoadedListPages();
    void educationAndExperienceFromPages();
    void titleLabelsFitTheirText();
    void editedTemplateReopensTheSame();

private:
    // Paths inside the fixture's own location, so saved templates and the copied library never
    // touch shared files.
    QString Path(const QString& strName) const { return m_fixture->Path(strName); }
    // Returns the saved path, or an empty string when the save fails, so callers can test the
    // result with isEmpty or let OpenDocument fail on it.
    QString SaveTemplate(const CVitaforgeDoc& source, const QString& strName);
    // Fills every field the Contact Info page needs before the sheet lets it go. The state is
    // chosen by combo index rather than by text.
    void FillRequiredContact();
    template <typename T> T* Find(const QWidget* pPage, const QString& strName)
    {
        return RequireChild<T>(pPage, strName);
    }
    // Reads items through the pages' own list reader, so the comparisons see the same texts the
    // document would collect.
    static QStringList Texts(const QListWidget* pList)
    {
        return IVitaforgeViewPage::ReadListBox(pList);
    }

    std::unique_ptr<CLibraryFixture> m_fixture;
    std::unique_ptr<CVitaforgeDoc> m_doc;
    std::unique_ptr<CVitaforgeView> m_view;
};

void TestVitaforgeView::init()
{
    m_fixture = std::make_unique<CLibraryFixture>();
    QVERIFY(m_fixture->LoadSettings());
    m_doc = std::make_unique<CVitaforgeDoc>();
    m_view = std::make_unique<CVitaforgeView>(*m_doc);
    m_view->resize(700, 500);
    // A profession is queued on the fixture's UI before every OnNewDocument call in this file,
    // including the one before the reopen in editedTemplateReopensTheSame.
    m_fixture->m_ui.m_professions.push_back(u"Registered Nurse"_s);
    QVERIFY(m_doc->OnNewDocument());
}

void TestVitaforgeView::cleanup()
{
    // Resets run in the reverse of creation order, so the view, built over the document, goes
    // before it, and the fixture goes last.
    m_view.reset();
    m_doc.reset();
    m_fixture.reset();
}

QString TestVitaforgeView::SaveTemplate(const CVitaforgeDoc& source, const QString& strName)
{
    // A separate document is saved, so the view's document keeps its own path and modified mark.
    // Only the five copied sections reach the file.
    CVitaforgeDoc doc;
    doc.m_profession = source.m_profession;
    doc.m_contact = source.m_contact;
    doc.m_listSections = source.m_listSections;
    doc.m_education = source.m_education;
    doc.m_experience = source.m_experience;
    const QString strPath = Path(strName);
    if (!doc.SaveDocument(strPath))
        return QString();
    return strPath;
}

void TestVitaforgeView::FillRequiredContact()
{
    CContactInfoPage* pPage = m_view->GetContactPage();
    QTest::keyClicks(Find<QLineEdit>(pPage, u"firstNameEdit"_s), u"Ann"_s);
    QTest::keyClicks(Find<QLineEdit>(pPage, u"lastNameEdit"_s), u"Lee"_s);
    QTest::keyClicks(Find<QLineEdit>(pPage, u"cityEdit"_s), u"Portland"_s);
    Find<QComboBox>(pPage, u"stateCombo"_s)->setCurrentIndex(5);
    QTest::keyClicks(Find<QLineEdit>(pPage, u"zipEdit"_s), u"97201"_s);
    QTest::keyClicks(Find<QLineEdit>(pPage, u"phone1Edit"_s), u"503"_s);
    QTest::keyClicks(Find<QLineEdit>(pPage, u"phone2Edit"_s), u"555"_s);
    QTest::keyClicks(Find<QLineEdit>(pPage, u"phone3Edit"_s), u"0142"_s);
    QTest::keyClicks(Find<QLineEdit>(pPage, u"emailEdit"_s), u"ann.lee@example.com"_s);
}

void TestVitaforgeView::pagesInTabOrder()
{
    const CVitaforgePropertySheet* pSheet = m_view->GetSheet();
    QStringList captions;
    for (int i = 0; i < pSheet->count(); ++i)
        captions.append(pSheet->tabText(i));
    QCOMPARE(captions, (QStringList{u"Contact Info"_s, u"Objective"_s, u"Summary"_s, u"Skills"_s,
                                    u"Education"_s, u"Experience"_s, u"Personal Info"_s,
                                    u"References"_s, u"Preview"_s}));
    QCOMPARE(pSheet->GetPage(0), m_view->GetContactPage());
    QCOMPARE(pSheet->GetPage(3), m_view->GetSkillsPage());
    QCOMPARE(pSheet->GetPage(7), m_view->GetReferencesPage());

    // Each pair gives a page and whether its chosen list takes a single item; only Objective and
    // References do.
    const QList<std::pair<CListBuilderPage*, bool>> oneItemOnly = {
        {m_view->GetObjectivePage(), true},  {m_view->GetSummaryPage(), false},
        {m_view->GetSkillsPage(), false},    {m_view->GetPersonalPage(), false},
        {m_view->GetReferencesPage(), true},
    };
    for (const auto& [pPage, bOneItem] : oneItemOnly)
        QCOMPARE(Find<COLEDragAndDropListBox>(pPage, u"chosenList"_s)->IsSingleItem(), bOneItem);
    // References hides its section title combo, while Skills shows one.
    QVERIFY(Find<QComboBox>(m_view->GetReferencesPage(), u"titleCombo"_s)->isHidden());
    QVERIFY(!Find<QComboBox>(m_view->GetSkillsPage(), u"titleCombo"_s)->isHidden());
    QCOMPARE(m_view->GetSkillsPage()->GetSectionKey(), CSettings::Instance().GetSkillsKey());
}

void TestVitaforgeView::sheetKeepsMargin()
{
    m_view->show();
    // Sizes both larger and smaller than the starting 700x500 check that the margin holds when the
    // view grows and when it shrinks.
    for (const QSize size : {QSize(700, 500), QSize(1600, 1100), QSize(400, 300)})
    {
        m_view->resize(size);
        QApplication::processEvents();
        // A 6-pixel margin on every side: at 700x500 the sheet must sit at (6,6) with size
        // 688x488.
        QCOMPARE(m_view->GetSheet()->geometry(), m_view->rect().adjusted(6, 6, -6, -6));
    }
}

// Whatever tab is in front, an opened template shows on Contact Info, and
// every other page shows the template's data when it is next shown.
void TestVitaforgeView::openBringsContactToFront()
{
    CVitaforgeDoc source;
    source.m_profession = u"Registered Nurse"_s;
    source.m_contact = {u"Maya"_s,  u"Ortiz"_s, {},       u"Bend"_s, u"OR"_s,
                        u"97701"_s, u"541"_s,   u"555"_s, u"0199"_s, {},
                        {},         {},         {},       {},        u"maya@example.org"_s};
    source.m_listSections[u"Skills"_s] = {u"Skills"_s, {u"Triage"_s, u"Wound care"_s}};
    const QString strPath = SaveTemplate(source, u"maya.vft"_s);
    QVERIFY(!strPath.isEmpty());

    // Without a complete contact, the sheet would refuse to leave page 0, as
    // incompleteContactCannotBeLeft shows, and page 3 would never load.
    FillRequiredContact();
    CVitaforgePropertySheet* pSheet = m_view->GetSheet();
    pSheet->setCurrentIndex(3);
    QCOMPARE(pSheet->currentIndex(), 3);
    QVERIFY(m_view->GetSkillsPage()->m_bLoaded);

    // Page 3 is in front and loaded before the open, so the test proves the open both moves the
    // sheet back to Contact Info and unloads Skills.
    QVERIFY(m_doc->OpenDocument(strPath));
    QCOMPARE(pSheet->currentIndex(), 0);
    QCOMPARE(Find<QLineEdit>(m_view->GetContactPage(), u"firstNameEdit"_s)->text(), u"Maya"_s);
    QVERIFY(!m_view->GetSkillsPage()->m_bLoaded);
    QString strTitle;
    QStringList items;
    // An unloaded page gives no section: ReadListSection returns false until the page is shown
    // again.
    QVERIFY(!m_view->ReadListSection(u"Skills"_s, strTitle, items));
    // Loading the template into the pages must not count as an edit.
    QVERIFY(!m_doc->IsModified());

    pSheet->setCurrentIndex(3);
    QCOMPARE(pSheet->currentIndex(), 3);
    QVERIFY(m_view->ReadListSection(u"Skills"_s, strTitle, items));
    QCOMPARE(items, (QStringList{u"Triage"_s, u"Wound care"_s}));
    // Both pages must point at the view's document, not at the source document the template was
    // saved from.
    for (const CVitaforgePage* pPage : {static_cast<CVitaforgePage*>(m_view->GetSkillsPage()),
                                        static_cast<CVitaforgePage*>(m_view->GetEducationPage())})
        QCOMPARE(pPage->m_pDoc, m_doc.get());
}

void TestVitaforgeView::incompleteContactCannotBeLeft()
{
    CVitaforgePropertySheet* pSheet = m_view->GetSheet();
    pSheet->setCurrentIndex(3);
    // The refused switch leaves page 0 in front and raises one message: the required-fields text
    // followed by a line naming what is missing.
    QCOMPARE(pSheet->currentIndex(), 0);
    QCOMPARE(m_fixture->m_ui.m_messages.size(), 1);
    QVERIFY(m_fixture->m_ui.m_messages[0].strText.startsWith(
        LoadText(EText::ContactFieldsRequired) + u"\nMissing: "_s));
    QVERIFY(!m_view->GetSkillsPage()->m_bLoaded); // the page asked for never showed

    FillRequiredContact();
    pSheet->setCurrentIndex(3);
    QCOMPARE(pSheet->currentIndex(), 3);
    QVERIFY(m_view->GetSkillsPage()->m_bLoaded);
    // Once the contact is complete, the switch succeeds and no second message appears.
    QCOMPARE(m_fixture->m_ui.m_messages.size(), 1);

    // The keyboard goes from tab to tab as well, from any control of a page.
    m_view->show();
    // Key clicks reach the sheet's shortcuts only in an active window, so the test waits for
    // activation first.
    m_view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    // Each step gives the widget with focus, the key and the tab expected after it. From Skills
    // (3): Ctrl+Tab goes to 4, Ctrl+PageUp goes back to 3, Ctrl+Shift+Backtab goes to 2, and
    // Ctrl+PageDown goes to 3. Each focus widget is on the page in front at that moment.
    const QList<std::tuple<QWidget*, QKeyCombination, int>> steps = {
        {Find<QListWidget>(m_view->GetSkillsPage(), u"chosenList"_s), Qt::CTRL | Qt::Key_Tab, 4},
        {m_view->GetEducationPage(), Qt::CTRL | Qt::Key_PageUp, 3},
        {Find<QComboBox>(m_view->GetSkillsPage(), u"titleCombo"_s)->lineEdit(),
         Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, 2},
        {Find<QComboBox>(m_view->GetSummaryPage(), u"titleCombo"_s)->lineEdit(),
         Qt::CTRL | Qt::Key_PageDown, 3},
    };
    for (const auto& [pFocus, key, nExpected] : steps)
    {
        pFocus->setFocus();
        // The key combination is split into key and modifiers because keyClick takes them
        // separately.
        QTest::keyClick(pFocus, key.key(), key.keyboardModifiers());
        QCOMPARE(pSheet->currentIndex(), nExpected);
    }
    pSheet->setCurrentIndex(0);
    // A combo box has focus here, and Ctrl+Tab must still move the sheet on to Objective rather
    // than stay with the combo.
    QTest::keyClick(Find<QComboBox>(m_view->GetContactPage(), u"phoneTypeCombo"_s), Qt::Key_Tab,
                    Qt::ControlModifier);
    QCOMPARE(pSheet->currentIndex(), 1);
}

void TestVitaforgeView::updateRefreshesLoadedListPages()
{
    FillRequiredContact();
    m_view->GetSheet()->setCurrentIndex(3);
    auto* pSuggestions = Find<QListWidget>(m_view->GetSkillsPage(), u"suggestionList"_s);
    pSuggestions->setCurrentRow(0);
    Find<QToolButton>(m_view->GetSkillsPage(), u"addButton"_s)->click();
    const QStringList chosen = Texts(Find<QListWidget>(m_view->GetSkillsPage(), u"chosenList"_s));
    QCOMPARE(chosen.size(), 1);

    // The new Skills suggestions include the item already chosen, so the refresh must leave it out
    // of the suggestion list and keep it in the chosen list.
    m_doc->m_suggestions[u"Skills"_s] = {u"Suturing"_s, chosen[0]};
    m_doc->m_suggestions[u"Summary"_s] = {u"Calm under pressure"_s};
    m_view->OnUpdate();
    QCOMPARE(Texts(pSuggestions), QStringList{u"Suturing"_s});
    QCOMPARE(Texts(Find<QListWidget>(m_view->GetSkillsPage(), u"chosenList"_s)), chosen);
    // A page never shown stays unloaded through OnUpdate and takes the new suggestions only when
    // it is first shown.
    QVERIFY(!m_view->GetSummaryPage()->m_bLoaded); // loads later, from the new suggestions
    m_view->GetSheet()->setCurrentIndex(2);
    QCOMPARE(Texts(Find<QListWidget>(m_view->GetSummaryPage(), u"suggestionList"_s)),
             QStringList{u"Calm under pressure"_s});
}

// Sections that are shown here but not edited are saved as they were read.
// "Section Title:" shows whole on every page that has it, with its combo box
// after it, whatever the font.
void TestVitaforgeView::titleLabelsFitTheirText()
{
    const QList<QWidget*> pages = {m_view->GetSkillsPage(), m_view->GetEducationPage(),
                                   m_view->GetExperiencePage()};
    for (QWidget* pPage : pages)
    {
        const QLabel* pLabel = Find<QLabel>(pPage, u"titleLabel"_s);
        const QComboBox* pCombo = Find<QComboBox>(pPage, u"titleCombo"_s);
        // The page's object name is the failure message, so a failure names the page whose label
        // was cut short.
        QVERIFY2(pLabel->width() >= pLabel->sizeHint().width(), qPrintable(pPage->objectName()));
        // The combo must start to the right of the label's right edge, so the two never overlap.
        QVERIFY2(pCombo->x() > pLabel->geometry().right(), qPrintable(pPage->objectName()));
    }
}

// Education and experience come from their pages once loaded: a degree added
// and a job deleted through the pages are what the save, and the preview,
// see; reopened, the template holds the same.
void TestVitaforgeView::educationAndExperienceFromPages()
{
    CVitaforgeDoc source;
    source.m_profession = u"Registered Nurse"_s;
    source.m_education = {
        u"Education"_s,
        {{2019, u"BSN"_s, u"State University"_s, u"Salem"_s, u"OR"_s, u"97301"_s, u"USA"_s}}};
    CExperienceItem job;
    job.Profession = u"Registered Nurse"_s;
    job.Position = u"Charge Nurse"_s;
    job.Company = u"Mercy Hospital"_s;
    job.StartDateMonth = u"May"_s;
    job.StartDateYear = u"2020"_s;
    job.Current = true;
    job.Duties = {u"Led a team of six"_s};
    CExperienceItem oldJob = job;
    oldJob.Position = u"Staff Nurse"_s;
    oldJob.Current = false;
    source.m_experience = {u"Experience"_s, {job, oldJob}};
    // A degree new to the library is learned into it: a copy of the fixture.
    const QString strLibrary = Path(u"library.xml"_s);
    // The copy is made owner-readable and owner-writable so the degree and school added below can
    // be learned into it. The settings are then reloaded to use it.
    QVERIFY(QFile::copy(FixturePath(u"library-small.xml"_s), strLibrary));
    QFile::setPermissions(strLibrary, QFile::ReadOwner | QFile::WriteOwner);
    CLibraryFixture::UseLibrary(strLibrary);
    QVERIFY(m_fixture->LoadSettings());
    QVERIFY(m_doc->OpenDocument(SaveTemplate(source, u"jobs.vft"_s)));
    FillRequiredContact();

    CEducationPage* pEducation = m_view->GetEducationPage();
    m_view->GetSheet()->ActivatePage(4);
    QCOMPARE(Texts(Find<QListWidget>(pEducation, u"entryList"_s)),
             QStringList{CEducationPage::FormatEducationItem(source.m_education.Items[0])});
    const CEducationItem added{2023,    u"MSN"_s,   u"Ohio State"_s, u"Columbus"_s,
                               u"OH"_s, u"43210"_s, u"USA"_s};
    // The runner stands in for the modal add dialog: it fills every field from added and returns
    // true, as an accepted dialog would.
    pEducation->SetDialogRunner(
        [&](CAddEditEducationDlg& dlg)
        {
            dlg.m_year = QString::number(added.Year);
            dlg.m_degree = added.Degree;
            dlg.m_school = added.School;
            dlg.m_city = added.City;
            dlg.m_state = added.State;
            dlg.m_zip = added.Zip;
            dlg.m_country = added.Country;
            return true;
        });
    pEducation->OnAddItem();

    m_view->GetSheet()->ActivatePage(5);
    QTreeWidget* pTree = Find<QTreeWidget>(m_view->GetExperiencePage(), u"experienceTree"_s);
    QCOMPARE(pTree->topLevelItemCount(), 2);
    // The second top-level item is the older Staff Nurse job, which is the one deleted.
    pTree->setCurrentItem(pTree->topLevelItem(1));
    Find<QPushButton>(m_view->GetExperiencePage(), u"deleteItemButton"_s)->click();
    QCOMPARE(pTree->topLevelItemCount(), 1);

    CEducationSection education;
    // Education is read from the loaded page, not the document, so it already holds the added
    // degree as the second item.
    QVERIFY(m_view->ReadEducation(education.Title, education.Items));
    QCOMPARE(education.Items.size(), 2);
    QCOMPARE(education.Items[1], added);
    // The last tab is Preview; showing it builds the text from the pages' current state.
    m_view->GetSheet()->ActivatePage(m_view->GetSheet()->count() - 1);
    const QString strPreview =
        Find<QTextEdit>(m_view->GetPreviewPage(), u"previewEdit"_s)->toPlainText();
    // The degree line shows the year, a tab and a space, then the degree and school.
    QVERIFY(strPreview.contains(u"2023\t MSN, Ohio State"_s));
    QVERIFY(!strPreview.contains(u"Staff Nurse"_s));

    QVERIFY(m_doc->SaveDocument(Path(u"again.vft"_s)));
    CVitaforgeDoc reread;
    QVERIFY(reread.OpenDocument(Path(u"again.vft"_s)));
    QCOMPARE(reread.m_education.Items, education.Items);
    // Only the current job survives the delete, and the reopened file holds exactly that one.
    QCOMPARE(reread.m_experience.Items, QList<CExperienceItem>{job});
    CXmlProfessionsReader library;
    QStringList degrees;
    QStringList schools;
    // The library file must now list the new degree and school: adding them on the page learned
    // them into the copy.
    QVERIFY(library.Open(strLibrary) && library.GetDegrees(degrees) && library.GetSchools(schools));
    QVERIFY(degrees.contains(u"MSN"_s));
    QVERIFY(schools.contains(u"Ohio State"_s));
}

// A résumé made through the pages (typing, buttons, double click, Enter, a
// drop from another window, a typed title) saves and opens with the same
// content on every page.
void TestVitaforgeView::editedTemplateReopensTheSame()
{
    // Setting this in show is what gives visualItemRect real positions, so the drop below can aim
    // at an item.
    m_view->show(); // items have places on screen only in a shown list
    FillRequiredContact();
    CVitaforgePropertySheet* pSheet = m_view->GetSheet();

    pSheet->setCurrentIndex(1);
    auto* pObjectives = Find<QListWidget>(m_view->GetObjectivePage(), u"suggestionList"_s);
    pObjectives->setCurrentRow(0);
    // The double-click signal is emitted directly, so the page's handler runs without needing a
    // pointer position.
    emit pObjectives->itemDoubleClicked(pObjectives->item(0));

    pSheet->setCurrentIndex(3);
    CListBuilderPage* pSkills = m_view->GetSkillsPage();
    auto* pSuggestions = Find<QListWidget>(pSkills, u"suggestionList"_s);
    auto* pChosen = Find<QListWidget>(pSkills, u"chosenList"_s);
    pSuggestions->setCurrentRow(0);
    Find<QToolButton>(pSkills, u"addButton"_s)->click();
    // Row 0 is selected again because adding the first suggestion took it out of the suggestion
    // list.
    pSuggestions->setCurrentRow(0);
    QTest::keyClick(pSuggestions, Qt::Key_Return);
    // The drag data is built the way another window's drag would carry it, then dropped on the
    // centre of the first chosen item as a move.
    const std::unique_ptr<QMimeData> pItem = CItemDragData::CreateMimeData(u"Charting"_s);
    QCOMPARE(DeliverDrop(pChosen->viewport(), pChosen->visualItemRect(pChosen->item(0)).center(),
                         pItem.get(), Qt::MoveAction),
             Qt::MoveAction);
    QComboBox* pTitle = Find<QComboBox>(pSkills, u"titleCombo"_s);
    // The title is cleared before typing, so the saved title is exactly the typed text.
    pTitle->lineEdit()->clear();
    QTest::keyClicks(pTitle->lineEdit(), u"Clinical Skills"_s);
    const QStringList skills = Texts(pChosen);
    QCOMPARE(skills.size(), 3);
    QCOMPARE(skills[0], u"Charting"_s); // dropped before the item under the pointer

    pSheet->setCurrentIndex(7);
    auto* pReferences = Find<QListWidget>(m_view->GetReferencesPage(), u"suggestionList"_s);
    // The suggestion is found by its start rather than by its row, so the test does not depend on
    // where it sits in the list.
    pReferences->setCurrentItem(pReferences->findItems(u"Available"_s, Qt::MatchStartsWith)[0]);
    QTest::keyClick(pReferences, Qt::Key_Return);
    QVERIFY(m_doc->IsModified());

    CContactInfo contact;
    QVERIFY(m_view->ReadContact(contact));
    QString strObjectiveTitle;
    QStringList objective;
    QVERIFY(m_view->ReadListSection(u"Objective"_s, strObjectiveTitle, objective));
    QCOMPARE(objective, QStringList{u"To provide compassionate patient care."_s});
    QVERIFY(m_doc->SaveDocument(Path(u"ann.vft"_s)));
    // The save sets the clean point, so the modified mark clears.
    QVERIFY(!m_doc->IsModified());

    m_fixture->m_ui.m_professions.push_back(u"Registered Nurse"_s);
    // Starting a new résumé first empties the pages, so what follows can only come from the
    // reopened file.
    QVERIFY(m_doc->OnNewDocument()); // the pages empty out before the reopen
    QVERIFY(m_doc->OpenDocument(Path(u"ann.vft"_s)));
    CContactInfo reopened;
    QVERIFY(m_view->ReadContact(reopened));
    QCOMPARE(reopened, contact);
    QCOMPARE(reopened.LastName, u"Lee"_s);
    pSheet->setCurrentIndex(3);
    // Skills reloads in its saved order, with the dropped item first.
    QCOMPARE(Texts(pChosen), skills);
    QCOMPARE(pTitle->currentText(), u"Clinical Skills"_s);
    QCOMPARE(Texts(pSuggestions).size(), 0); // both suggestions are chosen
    pSheet->setCurrentIndex(1);
    QString strTitle;
    QStringList items;
    QVERIFY(m_view->ReadListSection(u"Objective"_s, strTitle, items));
    QCOMPARE(items, objective);
    QCOMPARE(strTitle, strObjectiveTitle);
    pSheet->setCurrentIndex(7);
    QVERIFY(m_view->ReadListSection(u"References"_s, strTitle, items));
    QCOMPARE(items, QStringList{u"Available upon request."_s});
    // Showing the reopened pages loads them without marking the document modified.
    QVERIFY(!m_doc->IsModified());
}

QTEST_MAIN(TestVitaforgeView)
#include "tst_vitaforgeview.moc"
