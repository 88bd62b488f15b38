/*
 * Drives spell checking through real QTextEdit and QPlainTextEdit widgets, with a fake dictionary
 * installed fresh for each test. init hands the fake to CSpelling::Install and keeps a non-owning
 * pointer to it, so tests can read which words were checked or added and from which threads.
 * cleanup uninstalls the fake before the fake user interface and the isolated environment are torn
 * down. CEditor hides the rich/plain difference, so most tests run once per editor kind through
 * AddEditorColumn. Results come back asynchronously, so underline checks use the QTRY_ macros,
 * which spin the event loop until the condition holds or time runs out.
 */
#include "FakeSpellDictionary.h"
#include "FakeUserInterface.h"
#include "IsolatedEnvironment.h"
#include "SpellingUnderline.h"
#include "TestFiles.h"
#include "editor/spelling/SpellCheck.h"
#include "editor/spelling/SpellHighlighter.h"
#include "editor/spelling/SpellingMenu.h"
#include "editor/spelling/SpellingMenuFilter.h"
#include "product/Spelling.h"
#include "product/Strings.h"
#include "product/UserWordList.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

namespace
{
// A rich or a plain text editor, as the test rows choose.
class CEditor
{
public:
    // Only one of the two pointers is ever set, so every accessor branches on m_pPlain being
    // non-null. The widget is given a size and shown so its text is laid out at fixed positions
    // for the point-based menu lookup in MenuOn.
    CEditor(bool bPlain, const QString& strText)
    {
        if (bPlain)
            m_pPlain = std::make_unique<QPlainTextEdit>(strText);
        else
            m_pRich = std::make_unique<QTextEdit>(strText);
        Widget()->resize(400, 200);
        Widget()->show();
    }

    QAbstractScrollArea* Widget() const
    {
        // The cast gives both branches of the conditional a common type; both editors derive from
        // QAbstractScrollArea.
        return m_pPlain ? static_cast<QAbstractScrollArea*>(m_pPlain.get()) : m_pRich.get();
    }
    QTextDocument* Document() const
    {
        return m_pPlain ? m_pPlain->document() : m_pRich->document();
    }
    QString Text() const { return Document()->toPlainText(); }

    // AttachSpellCheck receives the concrete editor pointer rather than the shared base widget, so
    // each editor kind is attached through its own type.
    void Attach() const
    {
        if (m_pPlain)
            AttachSpellCheck(m_pPlain.get());
        else
            AttachSpellCheck(m_pRich.get());
    }

    // The context menu of a right-click on the first occurrence of strWord.
    std::unique_ptr<QMenu> MenuOn(const QString& strWord) const
    {
        QTextCursor cursor(Document());
        // Placing the cursor one character past the word's start lands inside the word rather than
        // on its boundary: for "taem" in "Managed a taem", indexOf gives 10 and the cursor goes to
        // 11. A word that is not found gives -1, which places the cursor at 0.
        cursor.setPosition(int(Text().indexOf(strWord)) + 1);
        // The point is the centre of that cursor's rectangle in viewport coordinates, and the
        // returned pointer owns and deletes the menu.
        if (m_pPlain)
            return std::unique_ptr<QMenu>(
                CreateSpellingMenu(m_pPlain.get(), m_pPlain->cursorRect(cursor).center()));
        return std::unique_ptr<QMenu>(
            CreateSpellingMenu(m_pRich.get(), m_pRich->cursorRect(cursor).center()));
    }

private:
    std::unique_ptr<QTextEdit> m_pRich;
    std::unique_ptr<QPlainTextEdit> m_pPlain;
};

QStringList ActionNames(const QMenu& menu)
{
    QStringList names;
    for (const QAction* pAction : menu.actions())
        names.append(pAction->isSeparator() ? u"-"_s : pAction->objectName());
    return names;
}

QStringList SuggestionTexts(const QMenu& menu)
{
    QStringList texts;
    // Suggestions are kept in menu order with their displayed text, so an & in a suggestion
    // appears doubled, as menuOffersSuggestions expects.
    for (const QAction* pAction : menu.actions())
        if (pAction->objectName() == u"spellingSuggestion"_s)
            texts.append(pAction->text());
    return texts;
}

QAction* FindAction(const QMenu& menu, const QString& strName, const QString& strText = {})
{
    for (QAction* pAction : menu.actions())
        if (pAction->objectName() == strName && (strText.isEmpty() || pAction->text() == strText))
            return pAction;
    return nullptr;
}
} // namespace

class TestSpellCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void underlinesUnknownWords_data();
    void underlinesUnknownWords();
    void typingNeverAsksOnTheGuiThread_data();
    void typingNeverAsksOnTheGuiThread();
    void menuOffersSuggestions_data();
    void menuOffersSuggestions();
    void menuOnKnownWordIsStandard_data();
    void menuOnKnownWordIsStandard();
    void addToDictionaryWritesTheList_data();
    void addToDictionaryWritesTheList();
    void unsavedWordListIsReported();
    void attachFollowsANewDocument();
    void withoutDictionaryAttachDoesNothing_data();
    void withoutDictionaryAttachDoesNothing();

private:
    void AddEditorColumn();

    std::unique_ptr<CIsolatedEnvironment> m_pEnvironment;
    std::unique_ptr<CFakeUserInterface> m_pUi;
    // Non-owning: after init the dictionary belongs to CSpelling, and cleanup clears this pointer
    // once the dictionary is uninstalled.
    CFakeSpellDictionary* m_pFake = nullptr;
};

void TestSpellCheck::init()
{
    m_pEnvironment = std::make_unique<CIsolatedEnvironment>();
    QVERIFY(m_pEnvironment->IsValid());
    m_pUi = std::make_unique<CFakeUserInterface>();
    // The fake knows five words and has suggestions only for "taem": seven of them, one containing
    // an &, so the menu's cut-off at five and its escaping can both be seen.
    auto pFake = std::make_unique<CFakeSpellDictionary>(
        QStringList{u"Managed"_s, u"a"_s, u"team"_s, u"and"_s, u"more"_s},
        QHash<QString, QStringList>{
            {u"taem"_s,
             {u"team"_s, u"tame"_s, u"tea"_s, u"ta&em"_s, u"teams"_s, u"them"_s, u"term"_s}}});
    m_pFake = pFake.get();
    // Ownership passes to CSpelling here, and only the raw pointer stays with the test.
    CSpelling::Install(std::move(pFake));
}

void TestSpellCheck::cleanup()
{
    // Teardown runs in the reverse order of init, starting with the installed dictionary.
    CSpelling::Install(nullptr);
    m_pFake = nullptr;
    m_pUi.reset();
    m_pEnvironment.reset();
}

void TestSpellCheck::AddEditorColumn()
{
    // Each test using these rows runs twice, once per editor kind; the bool is read back with
    // QFETCH as "plain".
    QTest::addColumn<bool>("plain");
    QTest::newRow("QTextEdit") << false;
    QTest::newRow("QPlainTextEdit") << true;
}

void TestSpellCheck::underlinesUnknownWords_data()
{
    AddEditorColumn();
}

void TestSpellCheck::underlinesUnknownWords()
{
    QFETCH(bool, plain);
    // The e-mail address is a single token that must stay unmarked, and its parts must never be
    // handed to the dictionary.
    CEditor editor(plain, u"Managed a taem\nand mroe at jo@example.com"_s);
    editor.Attach();
    QTRY_VERIFY(HasSpellingUnderline(*editor.Document(), u"taem"_s));
    QTRY_VERIFY(HasSpellingUnderline(*editor.Document(), u"mroe"_s));
    for (const QString& strWord : {u"Managed"_s, u"team"_s, u"and"_s, u"jo@example.com"_s})
        QVERIFY2(!HasSpellingUnderline(*editor.Document(), strWord), qPrintable(strWord));
    // CheckedWords records every word the fake was asked about; the absence of "jo" shows the
    // address was skipped whole rather than split.
    QVERIFY(!m_pFake->CheckedWords().contains(u"jo"_s));
}

void TestSpellCheck::typingNeverAsksOnTheGuiThread_data()
{
    AddEditorColumn();
}

void TestSpellCheck::typingNeverAsksOnTheGuiThread()
{
    QFETCH(bool, plain);
    CEditor editor(plain, u"Managed a "_s);
    editor.Attach();
    editor.Widget()->setFocus();
    QTextCursor end(editor.Document());
    // Moving the cursor to the end makes the typed keys append after "Managed a " instead of being
    // inserted at the start.
    end.movePosition(QTextCursor::End);
    if (plain)
        static_cast<QPlainTextEdit*>(editor.Widget())->setTextCursor(end);
    else
        static_cast<QTextEdit*>(editor.Widget())->setTextCursor(end);
    QTest::keyClicks(editor.Widget(), u"taem and more"_s);
    QCOMPARE(editor.Text(), u"Managed a taem and more"_s);

    QTRY_VERIFY(HasSpellingUnderline(*editor.Document(), u"taem"_s));
    QVERIFY(!HasSpellingUnderline(*editor.Document(), u"more"_s));
    // Every thread that called the fake. A non-empty set proves checking happened, and the thread
    // running the test under QTEST_MAIN must not be among them.
    const QSet<QThread*> threads = m_pFake->CallingThreads();
    QVERIFY(!threads.isEmpty());
    QVERIFY(!threads.contains(QThread::currentThread()));
}

void TestSpellCheck::menuOffersSuggestions_data()
{
    AddEditorColumn();
}

void TestSpellCheck::menuOffersSuggestions()
{
    QFETCH(bool, plain);
    CEditor editor(plain, u"Managed a taem"_s);
    editor.Attach();
    QTRY_VERIFY(HasSpellingUnderline(*editor.Document(), u"taem"_s));

    const std::unique_ptr<QMenu> pMenu = editor.MenuOn(u"taem"_s);
    // Only the first five of the fake's seven suggestions appear, in the fake's order; "ta&em"
    // shows as "ta&&em" because a lone & in action text is read as a mnemonic marker.
    QCOMPARE(SuggestionTexts(*pMenu),
             (QStringList{u"team"_s, u"tame"_s, u"tea"_s, u"ta&&em"_s, u"teams"_s}));
    const QStringList names = ActionNames(*pMenu);
    // Entries 0 to 4 are the suggestions, so the add action comes sixth and a separator seventh.
    QCOMPARE(names.mid(5, 2), (QStringList{u"addToDictionary"_s, u"-"_s}));
    QCOMPARE(FindAction(*pMenu, u"addToDictionary"_s)->text(), LoadText(EText::AddToDictionary));
    // The editor's own entries follow.
    const std::unique_ptr<QMenu> pStandard(
        plain ? static_cast<QPlainTextEdit*>(editor.Widget())->createStandardContextMenu()
              : static_cast<QTextEdit*>(editor.Widget())->createStandardContextMenu());
    // The 7 is five suggestions, the add action and the separator; every remaining entry must come
    // from the editor's standard menu.
    QCOMPARE(names.size(), 7 + pStandard->actions().size());

    // Triggering inserts the unescaped suggestion text, and a single undo restores the original
    // word, so the replacement is one undo step.
    FindAction(*pMenu, u"spellingSuggestion"_s, u"ta&&em"_s)->trigger();
    QCOMPARE(editor.Text(), u"Managed a ta&em"_s);
    editor.Document()->undo();
    QCOMPARE(editor.Text(), u"Managed a taem"_s);
}

void TestSpellCheck::menuOnKnownWordIsStandard_data()
{
    AddEditorColumn();
}

void TestSpellCheck::menuOnKnownWordIsStandard()
{
    QFETCH(bool, plain);
    CEditor editor(plain, u"Managed a taem"_s);
    editor.Attach();
    QTRY_VERIFY(HasSpellingUnderline(*editor.Document(), u"taem"_s));

    // A right-click on a correctly spelled word gives only the standard menu, with no separator
    // left at its top.
    const std::unique_ptr<QMenu> pMenu = editor.MenuOn(u"Managed"_s);
    QVERIFY(!FindAction(*pMenu, u"spellingSuggestion"_s));
    QVERIFY(!FindAction(*pMenu, u"addToDictionary"_s));
    QVERIFY(!pMenu->actions().isEmpty());
    QVERIFY(!pMenu->actions().constFirst()->isSeparator());
}

void TestSpellCheck::addToDictionaryWritesTheList_data()
{
    AddEditorColumn();
}

void TestSpellCheck::addToDictionaryWritesTheList()
{
    QFETCH(bool, plain);
    CEditor editor(plain, u"Managed a taem"_s);
    // The second editor is of the other kind and is never clicked, which shows that an added word
    // reaches every attached document.
    CEditor other(!plain, u"taem and more"_s);
    editor.Attach();
    other.Attach();
    QTRY_VERIFY(HasSpellingUnderline(*editor.Document(), u"taem"_s));
    QTRY_VERIFY(HasSpellingUnderline(*other.Document(), u"taem"_s));

    FindAction(*editor.MenuOn(u"taem"_s), u"addToDictionary"_s)->trigger();
    // The word list on disk holds the word followed by a newline.
    QCOMPARE(ReadFileBytes(UserWordListPath()), QByteArray("taem\n"));
    QTRY_VERIFY(!HasSpellingUnderline(*editor.Document(), u"taem"_s));
    QTRY_VERIFY(!HasSpellingUnderline(*other.Document(), u"taem"_s));
    // The dictionary itself is told of the word exactly once.
    QTRY_COMPARE(m_pFake->AddedWords(), QStringList{u"taem"_s});
    QVERIFY(m_pUi->m_messages.isEmpty());
}

void TestSpellCheck::unsavedWordListIsReported()
{
    CEditor editor(false, u"Managed a taem"_s);
    editor.Attach();
    QTRY_VERIFY(HasSpellingUnderline(*editor.Document(), u"taem"_s));
    // A file where the list's folder should be.
    WriteFileBytes(QFileInfo(UserWordListPath()).path(), "in the way");

    // Saving cannot succeed, because a file occupies the folder path. The failure must surface as
    // a single warning that names the list's path.
    FindAction(*editor.MenuOn(u"taem"_s), u"addToDictionary"_s)->trigger();
    QCOMPARE(m_pUi->m_messages.size(), 1);
    QCOMPARE(m_pUi->m_messages[0].icon, EMessageIcon::Warning);
    QVERIFY(m_pUi->m_messages[0].strText.contains(UserWordListPath()));
    // The word is known for the session all the same.
    QTRY_VERIFY(!HasSpellingUnderline(*editor.Document(), u"taem"_s));
}

void TestSpellCheck::attachFollowsANewDocument()
{
    // A stack editor used directly, so the children created by repeated attaches can be counted.
    QTextEdit edit(u"Managed a taem"_s);
    AttachSpellCheck(&edit);
    AttachSpellCheck(&edit);
    // Attaching a second time adds nothing: one highlighter on the document and one menu filter on
    // the widget.
    QCOMPARE(edit.document()->findChildren<CSpellHighlighter*>().size(), 1);
    QCOMPARE(edit.findChildren<CSpellingMenuFilter*>().size(), 1);

    // Parented to the editor, so the new document is deleted along with it.
    auto* pNew = new QTextDocument(u"a mroe"_s, &edit);
    edit.setDocument(pNew);
    // The highlighter belongs to the document, so a replacement document needs another attach
    // before it is checked.
    AttachSpellCheck(&edit);
    QTRY_VERIFY(HasSpellingUnderline(*pNew, u"mroe"_s));
    QVERIFY(!HasSpellingUnderline(*pNew, u"a"_s));
}

void TestSpellCheck::withoutDictionaryAttachDoesNothing_data()
{
    AddEditorColumn();
}

void TestSpellCheck::withoutDictionaryAttachDoesNothing()
{
    QFETCH(bool, plain);
    // Overrides init's fake for this test only; cleanup installs nullptr again.
    CSpelling::Install(nullptr);
    QVERIFY(!CSpelling::Instance().IsAvailable());
    CEditor editor(plain, u"Managed a taem"_s);
    editor.Attach();
    // Without a dictionary, attaching creates neither the highlighter nor the menu filter.
    QVERIFY(editor.Document()->findChildren<CSpellHighlighter*>().isEmpty());
    QVERIFY(editor.Widget()->findChildren<CSpellingMenuFilter*>().isEmpty());
}

QTEST_MAIN(TestSpellCheck)
#include "tst_spellcheck.moc"
