/*
 * Builds a status-bar note from a label and a folder button, replaces any earlier note found by
 * its object name, and lets a timer remove it.
 */
#include "app/SavedFileNote.h"

#include "product/Strings.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Long enough to read and reach for the button.
constexpr int kNoteMs = 20000;
const QString kNoteName = u"savedFileNote"_s;
} // namespace

void ShowSavedFileNote(QStatusBar& statusBar, const QString& strPath)
{
    // On the first save no note exists, and deleting the null result does nothing.
    delete statusBar.findChild<QWidget*>(kNoteName, Qt::FindDirectChildrenOnly);
    const QFileInfo file(strPath);
    auto* pNote = new QWidget(&statusBar);
    pNote->setObjectName(kNoteName);
    auto* pLayout = new QHBoxLayout(pNote);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(new QLabel(LoadText(EText::FileSavedNote).arg(file.fileName()), pNote));
    auto* pOpen = new QPushButton(LoadText(EText::OpenFolderButton), pNote);
    pOpen->setObjectName(u"openFolderButton"_s);
    pLayout->addWidget(pOpen);
    const QString strFolder = file.absolutePath();
    // The folder is captured by value, and the note is the context, so the connection ends when
    // the note is deleted.
    QObject::connect(pOpen, &QPushButton::clicked, pNote,
                     [strFolder] { QDesktopServices::openUrl(QUrl::fromLocalFile(strFolder)); });
    // A temporary status message would hide the note, so it is cleared first.
    statusBar.clearMessage();
    statusBar.addWidget(pNote);
    // The note is the context here, so a note that a later save has already deleted never gets its
    // timer call.
    QTimer::singleShot(kNoteMs, pNote, &QObject::deleteLater);
}
