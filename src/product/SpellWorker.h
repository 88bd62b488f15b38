#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

class ISpellDictionary;

// Owns the dictionary and lives on the spelling thread, so that every call
// into the dictionary (which need not be thread-safe, and may be slow to load
// and to suggest) happens there and none on the thread that handles typing.
// Its functions are invoked through queued calls.
class CSpellWorker : public QObject
{
    Q_OBJECT

public:
    explicit CSpellWorker(std::unique_ptr<ISpellDictionary> pDictionary);
    ~CSpellWorker() override;

    // Judges the words and reports them through WordsChecked, with the
    // caller's generation number.
    void CheckWords(const QStringList& words, int nGeneration);
    QStringList Suggest(const QString& strWord);
    void AddWords(const QStringList& words);

signals:
    void WordsChecked(const QStringList& known, const QStringList& unknown, int nGeneration);

private:
    std::unique_ptr<ISpellDictionary> m_pDictionary;
};
