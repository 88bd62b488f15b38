#pragma once

#include "product/SpellDictionary.h"

#include <QHash>
#include <QMutex>
#include <QSet>

class QThread;

// A dictionary for tests: it knows the words it is given and offers the
// suggestions it is given. It records the threads that call it and the words
// it was asked about, which the test reads from its own thread.
class CFakeSpellDictionary : public ISpellDictionary
{
public:
    explicit CFakeSpellDictionary(const QStringList& knownWords,
                                  const QHash<QString, QStringList>& suggestions = {});

    bool IsKnown(const QString& strWord) override;
    QStringList Suggest(const QString& strWord) override;
    void AddWord(const QString& strWord) override;

    QSet<QThread*> CallingThreads() const;
    QStringList CheckedWords() const;
    QStringList AddedWords() const;

private:
    void Record(const QString& strWord);

    mutable QMutex m_mutex;
    QSet<QString> m_knownWords;
    QHash<QString, QStringList> m_suggestions;
    QSet<QThread*> m_callingThreads;
    QStringList m_checkedWords;
    QStringList m_addedWords;
};
