/*
 * Keeps the process-wide spell checker as a cache and a queue on the owning thread, in front of a
 * CSpellWorker moved to its own QThread. State answers from m_known, or queues an unseen word once
 * and arms a timer, and OnWordsChecked fills the cache later. AddToDictionary clears the cache and
 * raises m_nGeneration, so batches sent before it come back stale. Only Suggestions waits for the
 * worker.
 */
#include "product/Spelling.h"

#include "product/HunspellDictionary.h"
#include "product/SpellWorker.h"
#include "product/UserWordList.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace
{
std::unique_ptr<CSpelling>& TheInstance()
{
    static std::unique_ptr<CSpelling> s_pInstance;
    return s_pInstance;
}

// The worker thread must end while the application still exists.
void ReleaseInstance()
{
    TheInstance().reset();
}
} // namespace

CSpelling::CSpelling(std::unique_ptr<ISpellDictionary> pDictionary)
{
    // start() on a running single-shot timer restarts it, so any number of State calls in one
    // event-loop turn lead to one timeout and one batch.
    m_sendTimer.setSingleShot(true);
    m_sendTimer.setInterval(0);
    connect(&m_sendTimer, &QTimer::timeout, this, &CSpelling::SendQueued);
    if (!pDictionary)
        return;
    m_thread.setObjectName(u"spelling"_s);
    m_pWorker = new CSpellWorker(std::move(pDictionary));
    m_pWorker->moveToThread(&m_thread);
    connect(m_pWorker, &CSpellWorker::WordsChecked, this, &CSpelling::OnWordsChecked);
    m_thread.start();
    m_userWords = ReadUserWords();
    // This is posted before any batch can be, and queued calls to one object run in posting order,
    // so the user's words reach the dictionary before the first CheckWords.
    if (!m_userWords.isEmpty())
        QMetaObject::invokeMethod(
            m_pWorker, [pWorker = m_pWorker, words = m_userWords] { pWorker->AddWords(words); },
            Qt::QueuedConnection);
}

CSpelling::~CSpelling()
{
    m_thread.quit();
    m_thread.wait();
    // The thread has finished, so its object may be deleted from here.
    delete m_pWorker;
}

CSpelling& CSpelling::Instance()
{
    if (!TheInstance())
        Install(CHunspellDictionary::FindInstalled());
    return *TheInstance();
}

void CSpelling::Install(std::unique_ptr<ISpellDictionary> pDictionary)
{
    static bool s_bCleanupAdded = false;
    if (!s_bCleanupAdded && QCoreApplication::instance())
    {
        qAddPostRoutine(ReleaseInstance);
        s_bCleanupAdded = true;
    }
    // Resetting first destroys the old service, stopping its thread, before the new one is built,
    // so two workers never hold dictionaries at once.
    TheInstance().reset();
    TheInstance() = std::make_unique<CSpelling>(std::move(pDictionary));
}

EWordState CSpelling::State(const QString& strWord)
{
    if (!m_pWorker || m_userWords.contains(strWord))
        return EWordState::Known;
    const auto it = m_known.constFind(strWord);
    if (it != m_known.constEnd())
        return *it ? EWordState::Known : EWordState::Unknown;
    if (!m_pending.contains(strWord))
    {
        m_pending.insert(strWord);
        m_queue.append(strWord);
        m_sendTimer.start();
    }
    return EWordState::Pending;
}

void CSpelling::SendQueued()
{
    if (!m_pWorker || m_queue.isEmpty())
        return;
    // The lambda copies the queue and the generation of this moment; a batch sent at generation 2
    // whose answer arrives after AddToDictionary raised it to 3 is treated as stale.
    QMetaObject::invokeMethod(
        m_pWorker,
        [pWorker = m_pWorker, words = m_queue, nGeneration = m_nGeneration]
        { pWorker->CheckWords(words, nGeneration); },
        Qt::QueuedConnection);
    m_queue.clear();
}

void CSpelling::OnWordsChecked(const QStringList& known, const QStringList& unknown,
                               int nGeneration)
{
    // Answers from before a word was added may be wrong now: the words are
    // asked again when next looked up.
    if (nGeneration != m_nGeneration)
    {
        // Only the pending marks go, so the next State call queues these words again; WordsChecked
        // still fires.
        for (const QStringList* pWords : {&known, &unknown})
            for (const QString& strWord : *pWords)
                m_pending.remove(strWord);
        emit WordsChecked();
        return;
    }
    for (const QString& strWord : known)
    {
        m_known.insert(strWord, true);
        m_pending.remove(strWord);
    }
    for (const QString& strWord : unknown)
    {
        m_known.insert(strWord, false);
        m_pending.remove(strWord);
    }
    emit WordsChecked();
}

QStringList CSpelling::Suggestions(const QString& strWord)
{
    QStringList suggestions;
    // Blocks until the worker returns, so it must not be called on the spelling thread itself;
    // without a worker the list stays empty.
    if (m_pWorker)
        QMetaObject::invokeMethod(
            m_pWorker, [pWorker = m_pWorker, strWord] { return pWorker->Suggest(strWord); },
            Qt::BlockingQueuedConnection, &suggestions);
    return suggestions;
}

bool CSpelling::AddToDictionary(const QString& strWord, QString* pstrError)
{
    if (!m_pWorker || strWord.isEmpty() || m_userWords.contains(strWord))
        return true;
    m_userWords.append(strWord);
    QMetaObject::invokeMethod(
        m_pWorker, [pWorker = m_pWorker, strWord] { pWorker->AddWords({strWord}); },
        Qt::QueuedConnection);
    // Other forms of the word (capitalised, say) may have changed too.
    m_known.clear();
    ++m_nGeneration;
    emit DictionaryChanged();
    return WriteUserWords(m_userWords, pstrError);
}
