/*
 * Turns verbs into past-tense and "-ing" forms and nouns into singulars, picks "a" or "an",
 * adjusts capitals and joins lists. It checks fixed tables before general spelling rules.
 * PastTense and Gerund pass the lower-cased last hyphen part of a verb through InflectLastPart to
 * RegularPast or RegularGerund, and PastTense tries the irregular table first. Both regular rules
 * share DoublesLastConsonant, which consults the two verb sets and then SyllableGroups. The tables
 * are function-local statics, built on first use and only read afterwards.
 */
#include "English.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Past tenses that do not follow the rules, the prefixed forms included.
const QHash<QString, QString>& IrregularPast()
{
    // Keys are lower-case because InflectLastPart lower-cases the verb before the lookup. A value
    // may hold two words: "layout" gives "laid out", and "Layout" gives "Laid out".
    static const QHash<QString, QString> table = {
        {u"arise"_s, u"arose"_s},
        {u"be"_s, u"was"_s},
        {u"bear"_s, u"bore"_s},
        {u"become"_s, u"became"_s},
        {u"begin"_s, u"began"_s},
        {u"bend"_s, u"bent"_s},
        {u"bind"_s, u"bound"_s},
        {u"bite"_s, u"bit"_s},
        {u"bleed"_s, u"bled"_s},
        {u"blow"_s, u"blew"_s},
        {u"break"_s, u"broke"_s},
        {u"breed"_s, u"bred"_s},
        {u"bring"_s, u"brought"_s},
        {u"broadcast"_s, u"broadcast"_s},
        {u"build"_s, u"built"_s},
        {u"burst"_s, u"burst"_s},
        {u"buy"_s, u"bought"_s},
        {u"cast"_s, u"cast"_s},
        {u"catch"_s, u"caught"_s},
        {u"choose"_s, u"chose"_s},
        {u"cling"_s, u"clung"_s},
        {u"come"_s, u"came"_s},
        {u"cost"_s, u"cost"_s},
        {u"countersink"_s, u"countersank"_s},
        {u"creep"_s, u"crept"_s},
        {u"crossbreed"_s, u"crossbred"_s},
        {u"cut"_s, u"cut"_s},
        {u"deal"_s, u"dealt"_s},
        {u"dig"_s, u"dug"_s},
        {u"do"_s, u"did"_s},
        {u"draw"_s, u"drew"_s},
        {u"drink"_s, u"drank"_s},
        {u"drive"_s, u"drove"_s},
        {u"eat"_s, u"ate"_s},
        {u"fall"_s, u"fell"_s},
        {u"feed"_s, u"fed"_s},
        {u"feel"_s, u"felt"_s},
        {u"fight"_s, u"fought"_s},
        {u"find"_s, u"found"_s},
        {u"fly"_s, u"flew"_s},
        {u"forbid"_s, u"forbade"_s},
        {u"forecast"_s, u"forecast"_s},
        {u"foresee"_s, u"foresaw"_s},
        {u"forget"_s, u"forgot"_s},
        {u"freeze"_s, u"froze"_s},
        {u"get"_s, u"got"_s},
        {u"give"_s, u"gave"_s},
        {u"go"_s, u"went"_s},
        {u"grind"_s, u"ground"_s},
        {u"grow"_s, u"grew"_s},
        {u"hang"_s, u"hung"_s},
        {u"have"_s, u"had"_s},
        {u"hear"_s, u"heard"_s},
        {u"hide"_s, u"hid"_s},
        {u"hit"_s, u"hit"_s},
        {u"hold"_s, u"held"_s},
        {u"hurt"_s, u"hurt"_s},
        {u"input"_s, u"input"_s},
        {u"interweave"_s, u"interwove"_s},
        {u"keep"_s, u"kept"_s},
        {u"know"_s, u"knew"_s},
        {u"lay"_s, u"laid"_s},
        {u"layout"_s, u"laid out"_s},
        {u"lead"_s, u"led"_s},
        {u"leave"_s, u"left"_s},
        {u"lend"_s, u"lent"_s},
        {u"let"_s, u"let"_s},
        {u"lie"_s, u"lay"_s},
        {u"light"_s, u"lit"_s},
        {u"lose"_s, u"lost"_s},
        {u"make"_s, u"made"_s},
        {u"mean"_s, u"meant"_s},
        {u"meet"_s, u"met"_s},
        {u"mislead"_s, u"misled"_s},
        {u"offset"_s, u"offset"_s},
        {u"outdo"_s, u"outdid"_s},
        {u"overcome"_s, u"overcame"_s},
        {u"override"_s, u"overrode"_s},
        {u"oversee"_s, u"oversaw"_s},
        {u"overtake"_s, u"overtook"_s},
        {u"pay"_s, u"paid"_s},
        {u"precast"_s, u"precast"_s},
        {u"preset"_s, u"preset"_s},
        {u"proofread"_s, u"proofread"_s},
        {u"put"_s, u"put"_s},
        {u"quit"_s, u"quit"_s},
        {u"read"_s, u"read"_s},
        {u"rebind"_s, u"rebound"_s},
        {u"regrind"_s, u"reground"_s},
        {u"rebuild"_s, u"rebuilt"_s},
        {u"recast"_s, u"recast"_s},
        {u"redo"_s, u"redid"_s},
        {u"remake"_s, u"remade"_s},
        {u"repay"_s, u"repaid"_s},
        {u"reread"_s, u"reread"_s},
        {u"rerun"_s, u"reran"_s},
        {u"resell"_s, u"resold"_s},
        {u"reset"_s, u"reset"_s},
        {u"retake"_s, u"retook"_s},
        {u"retell"_s, u"retold"_s},
        {u"rethink"_s, u"rethought"_s},
        {u"rewind"_s, u"rewound"_s},
        {u"rewrite"_s, u"rewrote"_s},
        {u"ride"_s, u"rode"_s},
        {u"ring"_s, u"rang"_s},
        {u"rise"_s, u"rose"_s},
        {u"run"_s, u"ran"_s},
        {u"say"_s, u"said"_s},
        {u"see"_s, u"saw"_s},
        {u"seek"_s, u"sought"_s},
        {u"sell"_s, u"sold"_s},
        {u"send"_s, u"sent"_s},
        {u"set"_s, u"set"_s},
        {u"shake"_s, u"shook"_s},
        {u"shed"_s, u"shed"_s},
        {u"shine"_s, u"shone"_s},
        {u"shoot"_s, u"shot"_s},
        {u"show"_s, u"showed"_s},
        {u"shrink"_s, u"shrank"_s},
        {u"shut"_s, u"shut"_s},
        {u"sing"_s, u"sang"_s},
        {u"sink"_s, u"sank"_s},
        {u"sit"_s, u"sat"_s},
        {u"sleep"_s, u"slept"_s},
        {u"slide"_s, u"slid"_s},
        {u"sling"_s, u"slung"_s},
        {u"slit"_s, u"slit"_s},
        {u"speak"_s, u"spoke"_s},
        {u"spend"_s, u"spent"_s},
        {u"spin"_s, u"spun"_s},
        {u"split"_s, u"split"_s},
        {u"spread"_s, u"spread"_s},
        {u"spring"_s, u"sprang"_s},
        {u"stand"_s, u"stood"_s},
        {u"steal"_s, u"stole"_s},
        {u"stick"_s, u"stuck"_s},
        {u"sting"_s, u"stung"_s},
        {u"stride"_s, u"strode"_s},
        {u"strike"_s, u"struck"_s},
        {u"string"_s, u"strung"_s},
        {u"strive"_s, u"strove"_s},
        {u"swear"_s, u"swore"_s},
        {u"sweep"_s, u"swept"_s},
        {u"swim"_s, u"swam"_s},
        {u"swing"_s, u"swung"_s},
        {u"take"_s, u"took"_s},
        {u"teach"_s, u"taught"_s},
        {u"tear"_s, u"tore"_s},
        {u"tell"_s, u"told"_s},
        {u"think"_s, u"thought"_s},
        {u"throw"_s, u"threw"_s},
        {u"thrust"_s, u"thrust"_s},
        {u"troubleshoot"_s, u"troubleshot"_s},
        {u"typeset"_s, u"typeset"_s},
        {u"undergo"_s, u"underwent"_s},
        {u"understand"_s, u"understood"_s},
        {u"undertake"_s, u"undertook"_s},
        {u"unwind"_s, u"unwound"_s},
        {u"upset"_s, u"upset"_s},
        {u"wake"_s, u"woke"_s},
        {u"wear"_s, u"wore"_s},
        {u"weave"_s, u"wove"_s},
        {u"win"_s, u"won"_s},
        {u"wind"_s, u"wound"_s},
        {u"withdraw"_s, u"withdrew"_s},
        {u"withhold"_s, u"withheld"_s},
        {u"write"_s, u"wrote"_s},
    };
    return table;
}

// Verbs of more than one syllable that double their last consonant before
// "-ed" and "-ing" because the stress falls on the last syllable, and
// one-syllable verbs that the general rule would not double.
const QSet<QString>& DoublingVerbs()
{
    // DoublesLastConsonant checks this set before any other test, so a listed verb doubles even
    // with several syllable groups: "control" has two groups (o, o) yet becomes "controlled".
    static const QSet<QString> verbs = {
        u"abet"_s,     u"acquit"_s,   u"admit"_s,    u"allot"_s,  u"commit"_s,    u"compel"_s,
        u"concur"_s,   u"confer"_s,   u"control"_s,  u"debug"_s,  u"defer"_s,     u"deter"_s,
        u"embed"_s,    u"emit"_s,     u"enrol"_s,    u"equip"_s,  u"excel"_s,     u"expel"_s,
        u"extol"_s,    u"format"_s,   u"handicap"_s, u"incur"_s,  u"infer"_s,     u"kidnap"_s,
        u"occur"_s,    u"omit"_s,     u"outfit"_s,   u"patrol"_s, u"permit"_s,    u"prefer"_s,
        u"program"_s,  u"propel"_s,   u"rebut"_s,    u"recur"_s,  u"refer"_s,     u"refit"_s,
        u"reformat"_s, u"regret"_s,   u"remit"_s,    u"repel"_s,  u"reprogram"_s, u"retrofit"_s,
        u"submit"_s,   u"transfer"_s, u"transmit"_s, u"unclip"_s, u"unpin"_s,     u"unplug"_s,
        u"unwrap"_s,   u"rewrap"_s,   u"unzip"_s,    u"zigzag"_s,
    };
    return verbs;
}

// One-syllable verbs ending in consonant, vowel, consonant that do not double.
const QSet<QString>& NonDoublingVerbs()
{
    // These are checked right after DoublingVerbs and before the letter pattern, so they never
    // double whatever their shape.
    static const QSet<QString> verbs = {u"fix"_s, u"mix"_s,  u"wax"_s,  u"tax"_s, u"box"_s,
                                        u"sew"_s, u"saw"_s,  u"sow"_s,  u"tow"_s, u"mow"_s,
                                        u"row"_s, u"stow"_s, u"show"_s, u"bow"_s, u"flex"_s};
    return verbs;
}

bool IsVowel(QChar ch)
{
    return QStringView(u"aeiou").contains(ch.toLower());
}

// Counts runs of vowels as a rough syllable count: "visit" has two runs, "plan" one. A "y" counts
// only after a consonant, so "fly" gives 1 and the "y" of "play" adds nothing.
int SyllableGroups(const QString& strWord)
{
    int nGroups = 0;
    bool bInVowels = false;
    for (qsizetype i = 0; i < strWord.size(); ++i)
    {
        const QChar ch = strWord[i].toLower();
        // "y" after a consonant sounds as a vowel ("fly", "apply").
        const bool bVowel = IsVowel(ch) || (ch == u'y' && i > 0 && !IsVowel(strWord[i - 1]));
        if (bVowel && !bInVowels)
            ++nGroups;
        bInVowels = bVowel;
    }
    // A silent final "e" ("shape", "guide") adds no syllable.
    if (strWord.endsWith(u'e') && strWord.size() > 2 && !IsVowel(strWord[strWord.size() - 2]) &&
        nGroups > 1)
        --nGroups;
    // "shape" counts a and e, then loses the silent final "e" and returns 1. The nGroups > 1 test
    // keeps "the" at 1 instead of 0.
    return nGroups;
}

// Whether the last consonant is doubled before a suffix: "plan" -> "planned",
// "control" -> "controlled", but "visit" -> "visited" and "clean" -> "cleaned".
bool DoublesLastConsonant(const QString& strVerb)
{
    // The general rule needs consonant, vowel, consonant at the end and one syllable group. "plan"
    // passes and doubles, "clean" fails because a vowel stands before "a", and "visit" fits the
    // letters but has two groups. Words under three letters never double unless listed.
    if (DoublingVerbs().contains(strVerb))
        return true;
    if (NonDoublingVerbs().contains(strVerb) || strVerb.size() < 3)
        return false;
    const QChar last = strVerb.back();
    const QChar middle = strVerb[strVerb.size() - 2];
    const QChar before = strVerb[strVerb.size() - 3];
    // A final w, x or y is never doubled, so "play" gives "played".
    if (IsVowel(last) || QStringView(u"wxy").contains(last) || !IsVowel(middle) || IsVowel(before))
        return false;
    return SyllableGroups(strVerb) == 1;
}

// Applies fn to the last part of a hyphenated verb ("steam-clean") and keeps
// the case of the first letter.
template <typename Fn> QString InflectLastPart(const QString& strVerb, Fn fn)
{
    // Only the part after the last hyphen is inflected, and the head up to and including that
    // hyphen is copied as written. fn always receives lower-case text. A capital is restored only
    // when there is no hyphen: "Prepare" gives "Prepared", but "Steam-Clean" gives
    // "Steam-cleaned".
    const qsizetype nHyphen = strVerb.lastIndexOf(u'-');
    const QString strHead = nHyphen >= 0 ? strVerb.left(nHyphen + 1) : QString();
    const QString strTail = nHyphen >= 0 ? strVerb.mid(nHyphen + 1) : strVerb;
    const bool bCapital = !strTail.isEmpty() && strTail[0].isUpper() && nHyphen < 0;
    QString strResult = fn(strTail.toLower());
    if (bCapital)
        strResult = English::CapitalizeFirst(strResult);
    return strHead + strResult;
}

QString RegularPast(const QString& strVerb)
{
    // Order matters: a final "e" takes only "d" before any doubling test. A consonant before "y"
    // gives "ied" ("apply" -> "applied"). The size test guards the index of the letter before "y".
    if (strVerb.endsWith(u'e'))
        return strVerb + u'd';
    if (strVerb.endsWith(u'c'))
        return strVerb + u"ked"_s; // "panic" -> "panicked"
    if (strVerb.endsWith(u'y') && strVerb.size() > 1 && !IsVowel(strVerb[strVerb.size() - 2]))
        return strVerb.chopped(1) + u"ied"_s;
    if (DoublesLastConsonant(strVerb))
        return strVerb + strVerb.back() + u"ed"_s;
    return strVerb + u"ed"_s;
}

QString RegularGerund(const QString& strVerb)
{
    if (strVerb.endsWith(u"ie"))
        return strVerb.chopped(2) + u"ying"_s;
    // A sounded final "e" stays: "see" -> "seeing", "toe" -> "toeing". "singe" is listed so it
    // becomes "singeing", not "singing".
    if (strVerb.endsWith(u"ee") || strVerb.endsWith(u"ye") || strVerb.endsWith(u"oe") ||
        strVerb == u"be" || strVerb == u"singe" || strVerb == u"dye")
        return strVerb + u"ing"_s;
    // Any other final "e" is dropped ("make" -> "making"). A two-letter word ending in "e" keeps
    // it.
    if (strVerb.endsWith(u'e') && strVerb.size() > 2)
        return strVerb.chopped(1) + u"ing"_s;
    if (strVerb.endsWith(u'c'))
        return strVerb + u"king"_s;
    if (DoublesLastConsonant(strVerb))
        return strVerb + strVerb.back() + u"ing"_s;
    return strVerb + u"ing"_s;
}

// Words that keep their capitals inside a sentence.
const QSet<QString>& ProperWords()
{
    // These match only as whole words in exact case, so "English" is kept but "english" and
    // "English," are not.
    static const QSet<QString> words = {
        u"English"_s, u"Spanish"_s, u"French"_s,    u"American"_s,  u"Internet"_s,
        u"Web"_s,     u"Earth"_s,   u"Congress"_s,  u"Christian"_s, u"Catholic"_s,
        u"Jewish"_s,  u"Bible"_s,   u"Microsoft"_s,
    };
    return words;
}
} // namespace

QString English::PastTense(const QString& strVerb)
{
    // The irregular table must win: "set" would otherwise pass DoublesLastConsonant and become
    // "setted".
    return InflectLastPart(strVerb,
                           [](const QString& strBase)
                           {
                               const auto it = IrregularPast().constFind(strBase);
                               return it != IrregularPast().cend() ? *it : RegularPast(strBase);
                           });
}

QString English::Gerund(const QString& strVerb)
{
    // There is no irregular table here, so every form comes from the rules, as in "set" ->
    // "setting".
    return InflectLastPart(strVerb, [](const QString& strBase) { return RegularGerund(strBase); });
}

QString English::Singular(const QString& strNoun)
{
    // Lookups use exact case, so only capitalized forms such as "People" hit this table. "people"
    // falls through every rule and comes back unchanged.
    static const QHash<QString, QString> irregular = {
        {u"People"_s, u"Person"_s},
        {u"Persons"_s, u"Person"_s},
        {u"Men"_s, u"Man"_s},
        {u"Women"_s, u"Woman"_s},
        {u"Children"_s, u"Child"_s},
        {u"Clergy"_s, u"Clergy"_s},
        {u"Police"_s, u"Police"_s},
        {u"Staff"_s, u"Staff"_s},
        {u"Series"_s, u"Series"_s},
        {u"Analyses"_s, u"Analysis"_s},
        {u"Bases"_s, u"Base"_s},
        {u"Nurses"_s, u"Nurse"_s},
        {u"Houses"_s, u"House"_s},
        {u"Courses"_s, u"Course"_s},
        {u"Glasses"_s, u"Glass"_s},
        {u"Buses"_s, u"Bus"_s},
        {u"Businesses"_s, u"Business"_s},
    };
    const auto it = irregular.constFind(strNoun);
    if (it != irregular.cend())
        return *it;
    // The tests read the lower-case copy but chop the original, so the noun keeps its case.
    const QString strLower = strNoun.toLower();
    // The size > 4 test leaves "Men" to the table and leaves four-letter words such as "omen" as
    // they are.
    for (const QString& strEnding : {u"men"_s})
        if (strLower.endsWith(strEnding) && strLower.size() > 4)
            return strNoun.chopped(2) + u"an"_s; // "Foremen" -> "Foreman"
    if (strLower.endsWith(u"persons"))
        return strNoun.chopped(1);
    // "Secretaries" -> "Secretary". A four-letter word such as "Ties" skips this rule, and the
    // plain "s" rule gives "Tie".
    if (strLower.endsWith(u"ies") && strNoun.size() > 4)
        return strNoun.chopped(3) + u'y';
    if (strLower.endsWith(u"sses") || strLower.endsWith(u"ches") || strLower.endsWith(u"shes") ||
        strLower.endsWith(u"xes") || strLower.endsWith(u"zzes"))
        return strNoun.chopped(2);
    // A final "s" is dropped except after "s", "u" or "i", so "Glass", "Status" and "Analysis"
    // stay unchanged.
    if (strLower.endsWith(u's') && !strLower.endsWith(u"ss") && !strLower.endsWith(u"us") &&
        !strLower.endsWith(u"is"))
        return strNoun.chopped(1);
    return strNoun;
}

QString English::Article(const QString& strPhrase)
{
    // Only the first space-separated word decides. An empty phrase, or one that starts with a
    // space, has an empty first word and gets "a".
    const QString strWord = strPhrase.section(u' ', 0, 0);
    if (strWord.isEmpty())
        return u"a"_s;
    // Acronyms are read letter by letter: "an MRI", "an HVAC", "a CNC".
    const bool bAcronym = strWord.size() > 1 && strWord[0].isUpper() && strWord[1].isUpper();
    // An acronym is two leading capitals. The listed letters have spoken names that open with a
    // vowel sound: "MRI" gets "an", "CNC" gets "a". A single capital such as "I" goes on to the
    // vowel test.
    if (bAcronym)
        return QStringView(u"AEFHILMNORSX").contains(strWord[0]) ? u"an"_s : u"a"_s;
    const QString strLower = strWord.toLower();
    // These prefix checks override the plain vowel test. A written vowel that sounds as a
    // consonant takes "a" ("unit", "one"), and a silent "h" takes "an" ("hour", "honest").
    for (const QStringView strA :
         {u"uni", u"use", u"usu", u"uti", u"ura", u"uro", u"eu", u"one", u"once", u"ewe"})
        if (strLower.startsWith(strA))
            return u"a"_s;
    for (const QStringView strAn : {u"hour", u"honest", u"honor", u"heir"})
        if (strLower.startsWith(strAn))
            return u"an"_s;
    return IsVowel(strLower[0]) ? u"an"_s : u"a"_s;
}

QString English::WithArticle(const QString& strPhrase)
{
    return Article(strPhrase) + u' ' + strPhrase;
}

QString English::CapitalizeFirst(const QString& strText)
{
    if (strText.isEmpty() || strText[0].isUpper())
        return strText;
    return strText[0].toUpper() + strText.mid(1);
}

QString English::LowercaseFirst(const QString& strText)
{
    // The text is left as it is when it is shorter than two letters, when its first letter is not
    // upper-case, or when its second letter is upper-case, which keeps "MRI technologist". A
    // proper first word such as "English" also keeps its capital.
    if (strText.size() < 2 || !strText[0].isUpper() || strText[1].isUpper())
        return strText;
    const QString strWord = strText.section(u' ', 0, 0);
    if (ProperWords().contains(strWord))
        return strText;
    return strText[0].toLower() + strText.mid(1);
}

QString English::TitleInSentence(const QString& strTitle)
{
    QStringList words = strTitle.split(u' ');
    for (QString& strWord : words)
    {
        // Each part of "Heating/Air" or "Door-to-Door" is looked at alone.
        QString strResult;
        qsizetype nStart = 0;
        // i runs one past the end so the last part, which has no delimiter after it, is handled in
        // the same pass. Each delimiter is written back after its part, so "Door-to-Door" becomes
        // "door-to-door".
        for (qsizetype i = 0; i <= strWord.size(); ++i)
        {
            if (i < strWord.size() && strWord[i] != u'-' && strWord[i] != u'/')
                continue;
            QString strPart = strWord.mid(nStart, i - nStart);
            // A part is lowered only if it is longer than one letter and its only capital is the
            // first letter. "Registered" becomes "registered", while "MRI", "A" and a word with an
            // inner capital stay.
            const bool bOnlyFirstUpper = strPart.size() > 1 && strPart[0].isUpper() &&
                                         std::none_of(strPart.begin() + 1, strPart.end(),
                                                      [](QChar ch) { return ch.isUpper(); });
            if (bOnlyFirstUpper && !ProperWords().contains(strPart))
                strPart[0] = strPart[0].toLower();
            strResult += strPart;
            if (i < strWord.size())
                strResult += strWord[i];
            nStart = i + 1;
        }
        strWord = strResult;
    }
    return words.join(u' ');
}

QString English::JoinSeries(const QStringList& items, const QString& strConjunction)
{
    // An empty list gives an empty text through value(0), and one item is returned alone. For a,
    // b, c the head is "a, b" and " and c" is added.
    if (items.size() <= 1)
        return items.value(0);
    return items.mid(0, items.size() - 1).join(u", "_s) + u' ' + strConjunction + u' ' +
           items.back();
}

quint32 English::StableHash(const QString& strText)
{
    // These are the 32-bit FNV-1a offset basis and prime. The unsigned multiply wraps modulo 2^32,
    // and each UTF-16 code unit is mixed in whole.
    quint32 nHash = 2166136261u;
    for (const QChar ch : strText)
    {
        nHash ^= ch.unicode();
        nHash *= 16777619u;
    }
    return nHash;
}
