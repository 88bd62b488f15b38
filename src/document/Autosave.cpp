#include "document/Autosave.h"

#include "document/DocumentLifecycle.h"
#include "document/VitaforgeDoc.h"

CAutosave::CAutosave(CVitaforgeDoc& doc, const CDocumentLifecycle& lifecycle,
                     const QString& strFolder)
    : m_doc(doc), m_lifecycle(lifecycle), m_file(strFolder)
{
    m_timer.setInterval(kDefaultIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &CAutosave::WriteNow);
    connect(&m_doc, &CVitaforgeDoc::ModifiedChanged, this, &CAutosave::OnModifiedChanged);
    if (m_doc.IsModified())
        m_timer.start();
}

// Only a normal end gets here: a killed run leaves its entry behind.
CAutosave::~CAutosave()
{
    m_file.Remove();
}

bool CAutosave::WriteNow()
{
    if (!m_doc.IsModified())
        return false;
    // The pages hold the live data; saving collects it the same way.
    m_doc.CollectFromPages();
    const QString strText = m_doc.StoreText();
    const QString strOriginal = m_lifecycle.GetPathName();
    if (strText == m_strWrittenText && strOriginal == m_strWrittenOriginal)
        return true;
    if (!m_file.Write(strText, strOriginal))
        return false; // tried again at the next tick
    m_strWrittenText = strText;
    m_strWrittenOriginal = strOriginal;
    return true;
}

void CAutosave::OnModifiedChanged(bool bModified)
{
    if (bModified)
        m_timer.start();
    else
        Forget();
}

// Saved, or replaced after the user declined to save: nothing is left to
// recover.
void CAutosave::Forget()
{
    m_timer.stop();
    m_file.Remove();
    m_strWrittenText.clear();
    m_strWrittenOriginal.clear();
}
