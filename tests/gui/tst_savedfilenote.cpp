/*
 * Checks the note ShowSavedFileNote puts in a main window's status bar. After two saves, one
 * direct child named savedFileNote remains; its label names the later file and its button offers
 * the folder. The earlier status message is cleared.
 */
#include "app/SavedFileNote.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestSavedFileNote : public QObject
{
    Q_OBJECT

private slots:
    void namesTheFileAndOffersItsFolder();
};

// The note names the file saved, offers its folder, and a later save's note
// takes its place.
void TestSavedFileNote::namesTheFileAndOffersItsFolder()
{
    QMainWindow frame;
    QStatusBar& bar = *frame.statusBar();
    bar.showMessage(u"an older message"_s);
    // The accented file names must appear in the label unchanged.
    ShowSavedFileNote(bar, u"/tmp/cv/José Núñez.pdf"_s);
    ShowSavedFileNote(bar, u"/tmp/cv/José Núñez.docx"_s);

    const QList<QWidget*> notes =
        bar.findChildren<QWidget*>(u"savedFileNote"_s, Qt::FindDirectChildrenOnly);
    QCOMPARE(notes.size(), 1);
    const QLabel* pText = notes.first()->findChild<QLabel*>();
    QVERIFY(pText);
    QCOMPARE(pText->text(), u"Saved José Núñez.docx"_s);
    const QPushButton* pOpen = notes.first()->findChild<QPushButton*>(u"openFolderButton"_s);
    QVERIFY(pOpen);
    QCOMPARE(pOpen->text(), u"Open Folder"_s);
    // An empty currentMessage shows that the older temporary message was removed.
    QCOMPARE(bar.currentMessage(), QString());
}

QTEST_MAIN(TestSavedFileNote)
#include "tst_savedfilenote.moc"
