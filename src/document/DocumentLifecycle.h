#pragma once

#include "document/RecentFileList.h"
#include "document/ResumeParts.h"

#include <QObject>
#include <QString>

class CVitaforgeDoc;

// New, open and save of the one résumé, as the File menu drives them: the
// question whether to save a modified résumé first, the file dialogs, the
// file's path and title, and the list of recent files. Whatever fails or is
// cancelled leaves the open résumé, its path and its modified flag as they
// were.
class CDocumentLifecycle : public QObject
{
    Q_OBJECT

public:
    enum class EResult
    {
        Done,
        Cancelled,
        Failed,
    };

    explicit CDocumentLifecycle(CVitaforgeDoc& doc);

    EResult NewDocument();
    // A new résumé with parts from another tool's file, for the profession
    // the user picks. The caller has asked SaveModified already, before
    // asking for that file.
    EResult NewDocumentFrom(CResumeParts parts);
    // Opens strPath, or the file the user picks when it is empty.
    EResult OpenDocument(const QString& strPath = QString());
    EResult OpenRecentFile(int nIndex);
    // Opens the changes kept in a recovery template as the résumé of
    // strOriginalPath (empty: an untitled one), modified and not yet saved,
    // so that Save writes them to the original file.
    EResult OpenRecovered(const QString& strRecoveryPath, const QString& strOriginalPath);
    // Saves to the résumé's file; asks for one when it has none yet.
    EResult SaveDocument();
    EResult SaveDocumentAs();
    // Asks whether to save a modified résumé; true when the caller may go on
    // (saved, or not to be saved), false when cancelled or saving failed.
    bool SaveModified();

    QString GetPathName() const { return m_strPath; }
    // The file name of the résumé, "Untitled" before its first save.
    QString GetTitle() const;
    // "NAME - Vitaforge", with a '*' after the name while modified.
    QString GetWindowTitle() const;
    const QStringList& GetRecentFiles() const { return m_recentFiles.Files(); }

signals:
    // The title, the path or the modified flag changed.
    void TitleChanged();
    void RecentFilesChanged();

private:
    EResult Open(const QString& strPath);
    EResult SaveTo(const QString& strPath);
    QString TemplateFilter() const;
    QString DialogFolder() const;
    QString SaveFolder() const;
    QString SuggestedName() const;
    void SetPathName(const QString& strPath);

    CVitaforgeDoc& m_doc;
    QString m_strPath;
    CRecentFileList m_recentFiles;
};
