#pragma once

#include "document/RecoveryEntry.h"
#include "document/RecoveryFile.h"

#include <QObject>
#include <QTimer>

class CDocumentLifecycle;
class CVitaforgeDoc;

// Keeps this run's unsaved changes in the recovery folder, so that a run that
// is killed or loses its machine leaves them for the next start to offer.
// While the résumé is modified it is written every interval (and whenever the
// program asks, e.g. when its window loses focus), but only when it changed
// since the last write. Once the résumé is no longer modified (saved, or
// replaced by a new or opened one), and when the object goes with a normal
// end of the program, the entry is removed.
class CAutosave : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultIntervalMs = 60 * 1000;

    CAutosave(CVitaforgeDoc& doc, const CDocumentLifecycle& lifecycle,
              const QString& strFolder = DefaultRecoveryFolder());
    ~CAutosave() override;

    void SetInterval(int nMilliseconds) { m_timer.setInterval(nMilliseconds); }
    int Interval() const { return m_timer.interval(); }
    bool IsActive() const { return m_timer.isActive(); }
    QString TemplatePath() const { return m_file.TemplatePath(); }

    // Writes the modified résumé when it changed since the last write; true
    // when the entry now holds it (false when unmodified or not written).
    bool WriteNow();

private:
    void OnModifiedChanged(bool bModified);
    void Forget();

    CVitaforgeDoc& m_doc;
    const CDocumentLifecycle& m_lifecycle;
    CRecoveryFile m_file;
    QTimer m_timer;
    // What the entry holds, to skip writes that would change nothing.
    QString m_strWrittenText;
    QString m_strWrittenOriginal;
};
