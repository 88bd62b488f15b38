#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <memory>

class CSpellWorker;
class ISpellDictionary;

// What the spelling service knows of a word.
enum class EWordState
{
    Known,
    Unknown,
    Pending, // sent to the dictionary, no answer yet
};

// The process-wide spell checker. It answers from a cache at once and never
// waits for the dictionary while the user types: words it has not seen go to
// the dictionary on a worker thread in one batch per turn of the event loop,
// and WordsChecked tells when answers have come in. Without a dictionary the
// service is unavailable and every word counts as known.
class CSpelling : public QObject
{
    Q_OBJECT

public:
    // pDictionary may be nullptr: no spell check.
    explicit CSpelling(std::unique_ptr<ISpellDictionary> pDictionary);
    ~CSpelling() override;

    // The service; the first call looks for an installed dictionary.
    static CSpelling& Instance();
    // Replaces the service with one over pDictionary (nullptr: none), for
    // tests and for a dictionary chosen later.
    static void Install(std::unique_ptr<ISpellDictionary> pDictionary);

    bool IsAvailable() const { return m_pWorker != nullptr; }

    // The cached judgement; an unseen word is queued and reported Pending.
    EWordState State(const QString& strWord);
    // Replacements for the word. Waits for the worker: for a right-click, not
    // for typing.
    QStringList Suggestions(const QString& strWord);
    // Makes the word known now and in later sessions (the user's word list).
    // Returns false with the reason when the list could not be written; the
    // word is known for this session all the same.
    bool AddToDictionary(const QString& strWord, QString* pstrError = nullptr);

signals:
    // Answers for pending words have arrived.
    void WordsChecked();
    // A word was added: every judgement may have changed.
    void DictionaryChanged();

private:
    void SendQueued();
    void OnWordsChecked(const QStringList& known, const QStringList& unknown, int nGeneration);

    QThread m_thread;
    CSpellWorker* m_pWorker = nullptr;
    QHash<QString, bool> m_known;
    QSet<QString> m_pending;
    QStringList m_queue;
    // Counts the added words: answers given before the last addition are stale.
    int m_nGeneration = 0;
    QTimer m_sendTimer;
    // The user's own words, in the order of the list file.
    QStringList m_userWords;
};
