/*
 * Implements the test dictionary. Every call takes the one mutex and notes the calling thread.
 * Answers come from the known words and suggestions it was built with, so a test on its own thread
 * can read the records while other threads check words.
 */
#include "FakeSpellDictionary.h"

#include <QMutexLocker>
#include <QThread>

CFakeSpellDictionary::CFakeSpellDictionary(const QStringList& knownWords,
                                           const QHash<QString, QStringList>& suggestions)
    : m_knownWords(knownWords.begin(), knownWords.end()), m_suggestions(suggestions)
{
}

// Called only by IsKnown, with m_mutex already held; it takes no lock itself.
void CFakeSpellDictionary::Record(const QString& strWord)
{
    m_callingThreads.insert(QThread::currentThread());
    m_checkedWords.append(strWord);
}

bool CFakeSpellDictionary::IsKnown(const QString& strWord)
{
    QMutexLocker lock(&m_mutex);
    Record(strWord);
    return m_knownWords.contains(strWord);
}

QStringList CFakeSpellDictionary::Suggest(const QString& strWord)
{
    QMutexLocker lock(&m_mutex);
    m_callingThreads.insert(QThread::currentThread());
    return m_suggestions.value(strWord);
}

void CFakeSpellDictionary::AddWord(const QString& strWord)
{
    QMutexLocker lock(&m_mutex);
    m_callingThreads.insert(QThread::currentThread());
    // An added word is known from then on, so a later IsKnown of it returns true.
    m_knownWords.insert(strWord);
    m_addedWords.append(strWord);
}

QSet<QThread*> CFakeSpellDictionary::CallingThreads() const
{
    QMutexLocker lock(&m_mutex);
    return m_callingThreads;
}

QStringList CFakeSpellDictionary::CheckedWords() const
{
    QMutexLocker lock(&m_mutex);
    return m_checkedWords;
}

QStringList CFakeSpellDictionary::AddedWords() const
{
    QMutexLocker lock(&m_mutex);
    return m_addedWords;
}
