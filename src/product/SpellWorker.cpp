/*
 * Runs on the spelling thread as the only caller of the dictionary it owns. CheckWords splits a
 * batch into known and unknown lists, keeping input order, and hands back the caller's generation
 * untouched; Suggest and AddWords pass straight through.
 */
#include "product/SpellWorker.h"

#include "product/SpellDictionary.h"

CSpellWorker::CSpellWorker(std::unique_ptr<ISpellDictionary> pDictionary)
    : m_pDictionary(std::move(pDictionary))
{
}

CSpellWorker::~CSpellWorker() = default;

void CSpellWorker::CheckWords(const QStringList& words, int nGeneration)
{
    QStringList known;
    QStringList unknown;
    for (const QString& strWord : words)
        (m_pDictionary->IsKnown(strWord) ? known : unknown).append(strWord);
    emit WordsChecked(known, unknown, nGeneration);
}

QStringList CSpellWorker::Suggest(const QString& strWord)
{
    return m_pDictionary->Suggest(strWord);
}

void CSpellWorker::AddWords(const QStringList& words)
{
    for (const QString& strWord : words)
        m_pDictionary->AddWord(strWord);
}
