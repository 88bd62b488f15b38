#pragma once

#include <QString>
#include <QStringList>

// A word list that judges spelling. The implementations need not be
// thread-safe: the spelling service makes every call from its one worker
// thread, and tests put a fake in its place.
class ISpellDictionary
{
public:
    virtual ~ISpellDictionary() = default;

    // True when the word is spelled correctly (or cannot be judged, e.g. empty).
    virtual bool IsKnown(const QString& strWord) = 0;
    // Replacements for a misspelled word, best first; empty when there are none.
    virtual QStringList Suggest(const QString& strWord) = 0;
    // Makes the word known until the dictionary is destroyed.
    virtual void AddWord(const QString& strWord) = 0;
};
