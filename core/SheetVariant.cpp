/*
 * Builds each student's own version of a sheet's items and marks answers against it.
 * makeVariantItem seeds one stream of draws per item from the sheet seed, the normalized student
 * id and the item number, takes generator, length, data and error model from it, and computes the
 * expected answer. checkAnswer regenerates nothing: it needs the item that makeVariantItem filled
 * and passes it to the checker for its kind, which writes verdict, points and reason into one
 * AnswerCheck. answerFromText turns typed text into the JSON notation those checkers read, and
 * variantJson exports the items with or without answers. The one state shared between calls is the
 * mutex-guarded cache in bestWords.
 */
#include "core/SheetVariant.h"

#include "core/CodePage.h"
#include "core/Crc8.h"
#include "core/Experiment.h"
#include "core/Hex.h"
#include "core/Hunt.h"
#include "core/Ranking.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QLocale>
#include <QMutex>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;

namespace crc8 {
namespace {

// One item's stream of draws: the experiments' generator (xoshiro256**, exact draws the
// same on every platform), seeded from SHA-256 of the seed, the id and the item's number.
class Draws
{
public:
    Draws(std::uint64_t seed, const QString &student, int index)
        : m_random(key(seed, student, index, 0), key(seed, student, index, 1))
    {
    }

    // Uniform in [0, n); 0 for n <= 1.
    int below(int n) { return n <= 1 ? 0 : m_random(n); }

    // Both ends are included: 3 to 6 asks below(4), which gives 0 to 3, and adds 3. The width is
    // worked out in long long because high - low + 1 can overflow an int, and is then capped at
    // INT_MAX. A range of one value consumes no draw, so widening it shifts the draws that follow
    // in the same item.
    int between(int low, int high)
    {
        if (high <= low)
            return low;
        return int(low + below(int(std::min<long long>(INT_MAX, (long long)high - low + 1))));
    }
    int between(const IntRange &r) { return between(r.min, r.max); }

    // The returned function holds a pointer to this object and advances the same stream, so it
    // must not be called after the Draws is gone.
    RandomFn fn()
    {
        return [this](int n) { return below(n); };
    }

private:
    // Eight bytes of the hash, little-endian: part 0 seeds the generator, part 1 picks its stream.
    static std::uint64_t key(std::uint64_t seed, const QString &student, int index, int part)
    {
        // The line breaks keep the parts apart: without them seed 1 with student 23 would hash the
        // same text as seed 12 with student 3. A change to this text gives every student other
        // items, and reports already written would then be marked against different questions.
        const QByteArray text = "crc8sheet variant\n" + QByteArray::number(quint64(seed)) + '\n' + student.toUtf8()
            + '\n' + QByteArray::number(index);
        const QByteArray h = QCryptographicHash::hash(text, QCryptographicHash::Sha256);
        std::uint64_t v = 0;
        // The cast to an unsigned byte comes before widening because char may be signed: a byte of
        // 0x80 or more would otherwise be sign-extended and set all the higher bits of v.
        for (int b = 0; b < 8; ++b)
            v |= std::uint64_t(static_cast<std::uint8_t>(h[8 * part + b])) << (8 * b);
        return v;
    }
    TrialRandom m_random;
};

QString byteText(int b) { return QString::number(b, 16).toUpper().rightJustified(2, u'0'); }
QString wordDigits(int w) { return QString::number(w, 16).toUpper().rightJustified(3, u'0'); }
QString fractionText(const Fraction &f)
{
    return QString::fromStdString(toDecimal(f.num)) + u'/' + QString::fromStdString(toDecimal(f.den));
}
QString kindText(ErrorKind k) { return k == ErrorKind::Random ? u"random"_s : u"burst"_s; }
QString modelText(ErrorKind k, int n) { return QStringLiteral("%1 %2 bits").arg(n).arg(kindText(k)); }

QByteArray randomBytes(Draws &d, int n)
{
    QByteArray b(n, '\0');
    for (auto &c : b)
        c = static_cast<char>(d.below(256));
    return b;
}

std::uint8_t crcOf(const QByteArray &b, int generator)
{
    return referenceCrc(reinterpret_cast<const std::uint8_t *>(b.constData()), static_cast<std::size_t>(b.size()),
                        generator);
}

// Whether the kind is burst or random is drawn only when the item leaves it open, so a fixed kind
// uses one draw fewer. The kind must be settled first because the allowed error counts depend on
// it. With no allowed count errors is 0, and damage then leaves the frame as it is.
void drawModel(VariantItem &v, const SheetItem &item, Draws &d)
{
    v.errorKind = item.errorKind == ErrorChoice::Burst    ? ErrorKind::Burst
        : item.errorKind == ErrorChoice::Random           ? ErrorKind::Random
        : d.below(2) == 0                                 ? ErrorKind::Random
                                                          : ErrorKind::Burst;
    const std::vector<int> counts = allowedErrors(item, v.errorKind);
    v.errors = counts.empty() ? 0 : counts[static_cast<std::size_t>(d.below(int(counts.size())))];
}

// Flips v.errors bits of the frame as the channel's model would: distinct random
// positions, or a burst whose inner bits are each flipped with chance 1/2.
void damage(QByteArray &frame, ErrorKind kind, int n, Draws &d)
{
    // More flips than the frame has bits must stop here: the random branch would look for distinct
    // positions forever, and the burst branch would compute a negative end.
    const int bits = 8 * int(frame.size());
    if (n <= 0 || n > bits)
        return;
    std::set<int> positions;
    if (kind == ErrorKind::Random) {
        // A repeated position does not enlarge the set, so the loop draws on until n different
        // bits are chosen.
        while (int(positions.size()) < n)
            positions.insert(d.below(bits));
    } else {
        // A burst of n bits always flips its first and last bit, so its length is exactly n. For
        // 16 bits and n = 5, start is 0 to 11 and the last possible burst ends at bit 15. With n =
        // 1 both ends are the same position and the set keeps one.
        const int start = d.below(bits - n + 1);
        positions = {start, start + n - 1};
        for (int i = start + 1; i < start + n - 1; ++i)
            if (d.below(2) == 1)
                positions.insert(i);
    }
    // Position 0 is the top bit of the first byte. Position 10 falls in byte 1 with mask 0x80 >>
    // 2, which is 0x20.
    for (const int p : positions)
        frame[p / 8] = static_cast<char>(frame[p / 8] ^ (0x80 >> (p % 8)));
}

// The words that share rank 1 for one length and error model, with the distance and miss chance of
// the last of them read.
struct Best {
    std::vector<int> words;
    int distance = 0;
    Fraction miss;
};

// Ranking all 256 words costs a few milliseconds; a class shares few lengths and models.
Best bestWords(int dataBytes, ErrorKind kind, int bits)
{
    static QMutex mutex;
    static std::map<std::tuple<int, int, int>, Best> cache;
    const auto key = std::make_tuple(dataBytes, int(kind), bits);
    {
        // The lock covers only the lookup and is released before the ranking, so a slow ranking
        // does not hold up other threads. Two threads may therefore rank the same key; emplace
        // keeps the entry stored first. Callers receive a copy, so no reference into the cache
        // leaves the lock.
        const QMutexLocker lock(&mutex);
        if (const auto it = cache.find(key); it != cache.end())
            return it->second;
    }
    Best b;
    // Stops at the first word of another rank, so it relies on rankWords listing the rank 1 words
    // first.
    for (const RankedWord &r : rankWords(dataBytes, RankBy{kind, bits})) {
        if (r.rank != 1)
            break;
        b.words.push_back(r.word);
        b.distance = r.distance;
        b.miss = r.miss;
    }
    const QMutexLocker lock(&mutex);
    cache.emplace(key, b);
    return b;
}

void drawUndetected(VariantItem &v, const SheetItem &item, const QList<int> &gens, Draws &d)
{
    // Tries one generator and data length: collects the error sizes within the item's range for
    // which the hunt found an undetected error, and draws one of them. It writes to v only on
    // success, so a failed try leaves nothing behind.
    const auto tryOne = [&](int g, int dataBytes) {
        // The hunt works on the whole frame, which is the data plus one check byte.
        const HuntTable t = huntUndetected(g, dataBytes + 1);
        std::vector<int> ks;
        // The upper limit keeps k within the sizes the hunt covers, whatever range the item
        // carries, and the lower one leaves out an error of no bits.
        for (int k = std::max(1, item.bits.min); k <= std::min(kMaxHuntBits, item.bits.max); ++k)
            if (!t.errors[static_cast<std::size_t>(k)].empty())
                ks.push_back(k);
        if (ks.empty())
            return false;
        v.generator = g;
        v.dataBytes = dataBytes;
        v.bits = ks[static_cast<std::size_t>(d.below(int(ks.size())))];
        QJsonArray positions;
        // The hunt counts bits from 0 and the answer from 1; checkUndetected subtracts the 1
        // again.
        for (const int p : t.errors[static_cast<std::size_t>(v.bits)])
            positions.append(p + 1);
        v.answer = positions;
        return true;
    };
    for (int attempt = 0; attempt < 20; ++attempt)
        if (tryOne(gens[d.below(int(gens.size()))], std::clamp(d.between(item.dataBytes), 1, kMaxDataLength)))
            return;
    // The longest frame holds every error a shorter one does; a loaded sheet has one there.
    const int start = d.below(int(gens.size()));
    // Walks through every generator once from a drawn start, wrapping at the end, so the fallback
    // does not favour the first in the list. With three generators and start 2 the order is 2, 0,
    // 1.
    for (qsizetype i = 0; i < gens.size(); ++i)
        if (tryOne(gens[(start + i) % gens.size()], std::clamp(item.dataBytes.max, 1, kMaxDataLength)))
            return;
}

// Takes off either a leading 0x or a trailing h, not both, and measures the length afterwards:
// 0x5F and 5Fh both pass with maxDigits 2, while 0x5Fh is refused. Text that is empty once the
// mark is gone is refused too.
std::optional<int> parseHex(QString t, int maxDigits)
{
    t = t.trimmed();
    if (t.startsWith(u"0x"_s, Qt::CaseInsensitive))
        t = t.mid(2);
    else if (t.endsWith(u'h', Qt::CaseInsensitive))
        t.chop(1);
    t = t.trimmed();
    if (t.isEmpty() || t.size() > maxDigits)
        return std::nullopt;
    for (const QChar c : t)
        if (!c.isDigit() && !QStringLiteral("abcdefABCDEF").contains(c))
            return std::nullopt;
    return t.toInt(nullptr, 16);
}

// Takes plain digits only, so a sign, a space or a decimal point inside the text makes it no
// count. The limit of 38 digits bounds the value below 10^38, so long input cannot make the
// multiplication run away.
std::optional<Count> parseCount(const QString &t)
{
    if (t.isEmpty() || t.size() > 38)
        return std::nullopt;
    Count c = 0;
    for (const QChar ch : t) {
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        c = c * 10 + Count(ch.unicode() - u'0');
    }
    return c;
}

// "num/den" exactly, or a decimal ("0.0078", "0.78 %", "7.8e-3").
struct Chance {
    bool ok = false;
    // Set only for an answer written as num/den. Only then does fraction hold the answer; value is
    // filled for either form.
    bool exact = false;
    Fraction fraction;
    double value = 0;
};

Chance parseChance(const QJsonValue &answer)
{
    Chance c;
    if (answer.isDouble()) {
        c.value = answer.toDouble();
        c.ok = std::isfinite(c.value) && c.value >= 0;
        return c;
    }
    QString t = answer.toString().trimmed();
    // A slash settles the form: such text is never retried as a decimal, so 1/0 and 0.5/2 both
    // come back with ok false.
    if (const qsizetype slash = t.indexOf(u'/'); slash >= 0) {
        const auto num = parseCount(t.left(slash).trimmed());
        const auto den = parseCount(t.mid(slash + 1).trimmed());
        if (num && den && *den != 0) {
            c.ok = c.exact = true;
            c.fraction = {*num, *den};
            c.value = c.fraction.value();
        }
        return c;
    }
    double scale = 1;
    // The percent sign may follow a space: for 0.78 % the sign is cut, the text trimmed, and 0.78
    // times 0.01 gives 0.0078.
    if (t.endsWith(u'%')) {
        t.chop(1);
        t = t.trimmed();
        scale = 0.01;
    }
    bool ok = false;
    // The C locale makes the dot the decimal point whatever the machine's regional settings, so
    // the same answer gets the same mark everywhere. The finite check below turns away infinities
    // and NaN.
    c.value = QLocale::c().toDouble(t, &ok) * scale;
    c.ok = ok && std::isfinite(c.value) && c.value >= 0;
    return c;
}

// A chance against the exact one: a fraction exactly, a decimal within the tolerance.
bool chanceMatches(const Chance &c, const Fraction &exact, double tolerance)
{
    // A fraction claims to be exact, so it gets no tolerance.
    if (c.exact)
        return compare(c.fraction, exact) == 0;
    const double p = exact.value();
    if (exact.num == 0)
        return c.value == 0;
    // The tolerance is relative to the exact chance. Against 1/128 = 0.0078125 with tolerance
    // 0.01, 0.0078 is off by 0.0000125 and 0.000078 is allowed, so it is right.
    return std::abs(c.value - p) <= tolerance * p;
}

std::optional<long long> parseWhole(const QJsonValue &v)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        // JSON numbers arrive as doubles. Below 1e15 each whole double converts exactly to long
        // long, and the bound also refuses infinity; NaN fails the comparison with its own floor.
        // So 3.0 is taken as 3 and 3.5 is refused.
        if (d == std::floor(d) && std::abs(d) < 1e15)
            return static_cast<long long>(d);
        return std::nullopt;
    }
    bool ok = false;
    const long long n = v.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<long long>(n) : std::nullopt;
}

// Gives all the points or none. It reads c.outOf, which checkAnswer has to set before any checker
// runs.
void verdict(AnswerCheck &c, bool right, const QString &reason)
{
    c.right = right;
    c.verdict = right ? AnswerVerdict::Right : AnswerVerdict::Wrong;
    c.points = right ? c.outOf : 0;
    c.reason = (right ? u"right: "_s : u"wrong: "_s) + reason;
}

// Sets only the verdict and the reason; points and right stay as checkAnswer created them. Like
// verdict it returns void, which lets a checker leave with return malformed(...).
void malformed(AnswerCheck &c, const QString &what)
{
    c.verdict = AnswerVerdict::Malformed;
    c.reason = u"not an answer: "_s + what;
}

void checkHexByte(AnswerCheck &c, const VariantItem &item, const QJsonValue &answer)
{
    const auto given = answer.isString() ? parseHex(answer.toString(), 2) : std::nullopt;
    if (!given)
        return malformed(c, u"two hex digits are asked for, as 5F"_s);
    // The expected byte is read back from the item's answer text. If that cannot be read, -1
    // matches no given byte, so nothing is marked right by accident.
    const int want = parseHex(item.answer.toString(), 2).value_or(-1);
    const QString what = item.kind == SheetKind::Crc
        ? QStringLiteral("the CRC of %1 with %2 is %3H").arg(hexSpaced(item.data).trimmed(), generatorText(item.generator),
                                                             byteText(want))
        : QStringLiteral("the receiver's remainder of %1 with %2 is %3H (%4)")
              .arg(hexSpaced(item.frame).trimmed(), generatorText(item.generator), byteText(want),
                   want == 0 ? u"it passes"_s : u"an error is seen"_s);
    verdict(c, *given == want, *given == want ? what : what + QStringLiteral(", not %1H").arg(byteText(*given)));
}

void checkDivision(AnswerCheck &c, const VariantItem &item, const QJsonValue &answer)
{
    if (!answer.isArray())
        return malformed(c, u"a list of rows of binary digits is asked for"_s);
    const QStringList want = divisionRows(item.division);
    const QJsonArray given = answer.toArray();
    int right = 0;
    int firstWrong = -1;
    for (qsizetype i = 0; i < want.size(); ++i) {
        // Rows are compared by place. A row that is absent or not a string counts as an empty one,
        // spaces used for alignment are ignored, and rows beyond the expected ones are not looked
        // at.
        const QString row = i < given.size() && given[i].isString() ? given[i].toString().remove(u' ') : QString();
        if (row == want[i])
            ++right;
        else if (firstWrong < 0)
            firstWrong = int(i);
    }
    const int rows = int(want.size());
    if (right == rows)
        return verdict(c, true, QStringLiteral("every row of the division; the remainder is %1").arg(want.constLast()));
    c.verdict = right > 0 ? AnswerVerdict::PartlyRight : AnswerVerdict::Wrong;
    // Part marks follow the share of right rows: with 6 points and 2 of 4 rows right, 6 * 2 / 4
    // gives 3.
    c.points = rows > 0 ? c.outOf * right / rows : 0;
    // The names rest on the order of divisionRows: the first row is reported as the quotient, the
    // last as the remainder, and those between as working lines numbered from 1.
    const QString which = firstWrong == 0 ? u"the quotient"_s
        : firstWrong == rows - 1            ? u"the remainder"_s
                                            : QStringLiteral("working line %1").arg(firstWrong);
    c.reason = QStringLiteral("%1 of %2 rows right; %3 is %4").arg(right).arg(rows).arg(which, want[firstWrong]);
}

// Accepts every error of the right size that passes, not just the one stored in the item, because
// it computes the remainder of the given positions. The stored answer serves only as an example in
// the reason.
void checkUndetected(AnswerCheck &c, const VariantItem &item, const QJsonValue &answer)
{
    if (!answer.isArray())
        return malformed(c, u"a list of bit positions is asked for, as [3, 9, 10]"_s);
    const int frameBytes = item.dataBytes + 1;
    const int bits = 8 * frameBytes;
    std::vector<int> positions;
    std::set<int> seen;
    for (const auto &v : answer.toArray()) {
        const auto p = parseWhole(v);
        if (!p)
            return malformed(c, u"a bit position is a whole number"_s);
        // A position outside the frame is a wrong answer, not a malformed one. With 2 data bytes
        // the frame has 3 bytes, so 1 to 24 are allowed.
        if (*p < 1 || *p > bits)
            return verdict(c, false, QStringLiteral("position %1 is outside the frame's %2 bits (1 to %2)").arg(*p).arg(bits));
        if (!seen.insert(int(*p)).second)
            return verdict(c, false, QStringLiteral("position %1 is given twice; a bit flipped twice is whole").arg(*p));
        positions.push_back(int(*p) - 1);
    }
    if (int(positions.size()) != item.bits)
        return verdict(c, false, QStringLiteral("%1 positions; the error must flip %2 bits").arg(positions.size()).arg(item.bits));
    // The remainder of an error depends only on the generator, the frame length and the flipped
    // positions, so no frame contents are needed.
    const std::uint8_t r = flipsRemainder(bitSyndromes(item.generator, frameBytes), positions);
    if (r != 0)
        return verdict(c, false, QStringLiteral("the receiver sees this error (remainder %1H); one that passes: %2")
                                     .arg(byteText(r), answerToText(item.answer)));
    verdict(c, true, QStringLiteral("the receiver's remainder is 00H, so the %1-bit error passes with %2")
                         .arg(item.bits)
                         .arg(generatorText(item.generator)));
}

void checkMiss(AnswerCheck &c, const VariantItem &item, const QJsonValue &answer, double tolerance)
{
    const Chance given = parseChance(answer);
    if (!given.ok)
        return malformed(c, u"a fraction (1/128) or a decimal (0.0078) is asked for"_s);
    const bool right = chanceMatches(given, item.exact, tolerance);
    QString why = QStringLiteral("the exact chance is %1").arg(chanceText(item.exact));
    // Explains how far off a decimal was. A zero chance is left out because the deviation is
    // divided by it. An answer of 0.008 against 1/128 is off by 0.0001875 / 0.0078125, which is
    // 2.4 %.
    if (!right && !given.exact && item.exact.num != 0)
        why += QStringLiteral("; %1 is off by %2 %, %3 % is allowed")
                   .arg(QString::number(given.value, 'g', 6))
                   .arg(QString::number(100 * std::abs(given.value - item.exact.value()) / item.exact.value(), 'g', 3))
                   .arg(QString::number(100 * tolerance, 'g', 3));
    verdict(c, right, why);
}

void checkBest(AnswerCheck &c, const VariantItem &item, const QJsonValue &answer)
{
    const auto given = answer.isString() ? parseHex(answer.toString(), 3) : std::nullopt;
    if (!given || *given < 0x100 || *given > 0x1FF)
        return malformed(c, u"a word of three hex digits 100 to 1FF is asked for, as 107"_s);
    // Fetched again only for the distance and chance in the reason. When the item was made in the
    // same run the result comes from the cache.
    const Best b = bestWords(item.dataBytes, item.errorKind, item.errors);
    // Any of the tied words is right, although item.answer shows just the first.
    const bool right = std::find(item.bestWords.begin(), item.bestWords.end(), *given) != item.bestWords.end();
    const QString best = QStringLiteral("the best words for %1 data bytes against %2 reach distance %3 and chance %4")
                             .arg(item.dataBytes)
                             .arg(modelText(item.errorKind, item.errors))
                             .arg(b.distance)
                             .arg(chanceText(b.miss));
    verdict(c, right,
            right ? QStringLiteral("%1 ties the best; %2").arg(generatorText(*given), best)
                  : QStringLiteral("%1 is not among them; %2, as %3 does")
                        .arg(generatorText(*given), best, generatorText(item.bestWords.empty() ? 0 : item.bestWords.front())));
}

void checkQuiz(AnswerCheck &c, const VariantItem &item, const QJsonValue &answer, double tolerance)
{
    const QuizQuestion &q = item.question;
    if (q.choices.empty())
        return malformed(c, u"the question has no choices"_s);
    const QuizChoice &want = q.choices[static_cast<std::size_t>(q.answer)];
    // The yes/no and comparison forms compare the lower-cased answer with this text, so
    // quizAnswerText must keep giving those words in lower case.
    const QString wantText = quizAnswerText(q, q.answer);
    const QString t = answer.isString() ? answer.toString().trimmed().toLower() : QString();
    bool right = false;
    switch (quizForm(q.kind)) {
    case QuizForm::YesNo:
        if (t != u"yes"_s && t != u"no"_s)
            return malformed(c, u"yes or no is asked for"_s);
        right = t == wantText;
        break;
    case QuizForm::Compare:
        if (t != u"first"_s && t != u"second"_s && t != u"same"_s)
            return malformed(c, u"first, second or same is asked for"_s);
        right = t == wantText;
        break;
    case QuizForm::Fraction: {
        const Chance given = parseChance(answer);
        if (!given.ok)
            return malformed(c, u"a fraction (1/128) or a decimal (0.0078) is asked for"_s);
        right = chanceMatches(given, want.fraction, tolerance);
        break;
    }
    case QuizForm::Bytes:
    case QuizForm::Bits:
    case QuizForm::Period:
    case QuizForm::Count: {
        const auto n = parseWhole(answer);
        if (!n)
            return malformed(c, u"a whole number is asked for"_s);
        right = *n == want.number;
        break;
    }
    }
    verdict(c, right, QStringLiteral("the answer is %1").arg(wantText));
}

} // namespace

QString chanceText(const Fraction &f)
{
    return fractionText(f) + u" ("_s + QString::fromStdString(significantText(f, 6)) + u')';
}

// Composes accents before anything is hashed: an e followed by a combining accent and the single
// accented letter become the same id and get the same items. Case is kept, so ada and Ada get
// different ones.
QString normalizedStudentId(const QString &id) { return id.normalized(QString::NormalizationForm_C).trimmed(); }

// Judges the normalized id, so spaces and line breaks at the ends are no fault, while a line break
// inside is refused as a control character. The length is counted in UTF-16 units after composing.
QString studentIdError(const QString &id)
{
    const QString n = normalizedStudentId(id);
    if (n.isEmpty())
        return u"the student's name or number is empty"_s;
    if (n.size() > kMaxStudentIdLength)
        return QStringLiteral("the student's name or number is longer than %1 characters").arg(kMaxStudentIdLength);
    if (!n.isValidUtf16())
        return u"the student's name or number is not valid text"_s;
    for (const QChar c : n)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            return u"the student's name or number holds a control character"_s;
    return {};
}

// Picks the rows a student has to write and drops those of other roles. Both the stored answer and
// checkDivision use it, so a change here alters the expected answer and the marking together.
QStringList divisionRows(const LongDivision &division)
{
    QStringList rows;
    for (const DivisionRow &r : division.rows)
        if (r.role == RowRole::Quotient || r.role == RowRole::Window || r.role == RowRole::Remainder)
            rows << r.digits;
    return rows;
}

// Gives the text of a choice, or an empty one for an index outside the choices. In a comparison
// number 0 means first, 1 second, and anything else same.
QString quizAnswerText(const QuizQuestion &q, int choice)
{
    if (choice < 0 || choice >= int(q.choices.size()))
        return {};
    const QuizChoice &c = q.choices[static_cast<std::size_t>(choice)];
    switch (quizForm(q.kind)) {
    case QuizForm::YesNo:
        return c.number ? u"yes"_s : u"no"_s;
    case QuizForm::Fraction:
        return fractionText(c.fraction);
    case QuizForm::Compare:
        return c.number == 0 ? u"first"_s : c.number == 1 ? u"second"_s : u"same"_s;
    case QuizForm::Bytes:
    case QuizForm::Bits:
    case QuizForm::Period:
    case QuizForm::Count:
        break;
    }
    return QString::number(c.number);
}

// The order of the draws is part of the result: adding, removing or moving one changes everything
// drawn after it in that item. Other items are untouched, since each has its own stream. An index
// outside the sheet gives a default item.
VariantItem makeVariantItem(const Sheet &sheet, int index, const QString &student)
{
    VariantItem v;
    if (index < 1 || index > sheet.items.size())
        return v;
    const SheetItem &item = sheet.items[index - 1];
    Draws d(sheet.seed, normalizedStudentId(student), index);
    v.index = index;
    v.kind = item.kind;
    v.quiz = item.quiz;
    // A sheet being edited may not have passed validateSheet() yet: whatever its ranges,
    // the numbers stay ones every computation takes.
    QList<int> gens = candidateGenerators(item);
    gens.removeIf([](int g) { return g < 0x100 || g > 0x1FF; });
    // Without a usable generator the draws below would index an empty list.
    if (gens.isEmpty())
        gens = {kGen107};
    // These two kinds choose for themselves: drawUndetected must find a generator and length that
    // go together, and for BestGenerator the generator is the answer, so only a length is drawn.
    if (item.kind != SheetKind::BestGenerator && item.kind != SheetKind::Undetected) {
        v.generator = gens[d.below(int(gens.size()))];
        v.dataBytes = std::clamp(d.between(item.dataBytes), 1, kMaxDataLength);
    }
    switch (item.kind) {
    case SheetKind::Crc:
        v.data = randomBytes(d, v.dataBytes);
        v.answer = byteText(crcOf(v.data, v.generator));
        break;
    case SheetKind::Remainder:
        v.data = randomBytes(d, v.dataBytes);
        // The check byte is computed from the intact data and appended before the damage, so the
        // flips can hit data and check byte alike.
        v.frame = v.data + char(crcOf(v.data, v.generator));
        drawModel(v, item, d);
        damage(v.frame, v.errorKind, v.errors, d);
        v.answer = byteText(crcOf(v.frame, v.generator));
        break;
    case SheetKind::Division: {
        v.data = randomBytes(d, v.dataBytes);
        FrameDivision f;
        if (item.step == DivisionStep::Encoding) {
            f = frameDivision(v.generator, v.data, FrameStep::Encoding);
        } else {
            v.frame = v.data + char(crcOf(v.data, v.generator));
            drawModel(v, item, d);
            damage(v.frame, v.errorKind, v.errors, d);
            // A checking item keeps only the received frame. variantJson tells the two steps apart
            // by whether frame is empty.
            v.data.clear();
            f = frameDivision(v.generator, v.frame, FrameStep::Checking);
        }
        v.division = f.division;
        v.answer = QJsonArray::fromStringList(divisionRows(v.division));
        break;
    }
    case SheetKind::Undetected:
        drawUndetected(v, item, gens, d);
        break;
    case SheetKind::MissProbability:
        drawModel(v, item, d);
        v.exact = missProbability(v.generator, v.dataBytes, {v.errorKind, v.errors});
        v.answer = fractionText(v.exact);
        break;
    case SheetKind::BestGenerator: {
        v.dataBytes = std::clamp(d.between(item.dataBytes), 1, kMaxDataLength);
        drawModel(v, item, d);
        v.bestWords = bestWords(v.dataBytes, v.errorKind, v.errors).words;
        v.answer = v.bestWords.empty() ? QString() : wordDigits(v.bestWords.front());
        break;
    }
    case SheetKind::Quiz:
        // The question draws from the item's own stream, after the generator and length.
        v.question = makeQuestion(item.quiz, v.generator, v.dataBytes, d.fn());
        v.bits = v.question.bits;
        v.answer = quizAnswerText(v.question, v.question.answer);
        break;
    }
    v.answerText = answerToText(v.answer);
    return v;
}

// Each item is made independently, so calling makeVariantItem for one index gives the same item as
// the full variant.
SheetVariant makeVariant(const Sheet &sheet, const QString &student)
{
    SheetVariant v;
    v.student = normalizedStudentId(student);
    for (int i = 1; i <= sheet.items.size(); ++i)
        v.items << makeVariantItem(sheet, i, v.student);
    return v;
}

AnswerCheck checkAnswer(const Sheet &sheet, const VariantItem &item, const QJsonValue &answer)
{
    AnswerCheck c;
    if (item.index < 1 || item.index > sheet.items.size())
        return c;
    const SheetItem &s = sheet.items[item.index - 1];
    // Must come before the checkers, which compute the points from outOf.
    c.outOf = s.weight;
    if (answer.isUndefined() || answer.isNull() || (answer.isString() && answer.toString().trimmed().isEmpty())) {
        c.reason = u"no answer"_s;
        return c;
    }
    c.given = answerToText(answer);
    switch (item.kind) {
    case SheetKind::Crc:
    case SheetKind::Remainder:
        checkHexByte(c, item, answer);
        break;
    case SheetKind::Division:
        checkDivision(c, item, answer);
        break;
    case SheetKind::Undetected:
        checkUndetected(c, item, answer);
        break;
    case SheetKind::MissProbability:
        checkMiss(c, item, answer, s.tolerance);
        break;
    case SheetKind::BestGenerator:
        checkBest(c, item, answer);
        break;
    case SheetKind::Quiz:
        checkQuiz(c, item, answer, s.tolerance);
        break;
    }
    return c;
}

// Text that does not fit the item's notation is returned as typed, not dropped, so that
// checkAnswer can call it malformed and still show what was given.
QJsonValue answerFromText(const VariantItem &item, const QString &text)
{
    const QString t = text.trimmed();
    switch (item.kind) {
    case SheetKind::Crc:
    case SheetKind::Remainder:
        if (const auto b = parseHex(t, 2))
            return byteText(*b);
        return t;
    case SheetKind::BestGenerator:
        if (const auto w = parseHex(t, 3); w && *w >= 0x100)
            return wordDigits(*w);
        return t;
    case SheetKind::Undetected: {
        QJsonArray positions;
        // Positions may be separated by spaces, commas or semicolons in any mix: 3, 9;10 becomes
        // [3, 9, 10]. A single piece that is no integer sends the whole text back unchanged.
        for (const QString &p : t.split(QRegularExpression(u"[\\s,;]+"_s), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int n = p.toInt(&ok);
            if (!ok)
                return t;
            positions.append(n);
        }
        return positions;
    }
    case SheetKind::Division: {
        QJsonArray rows;
        // Each line becomes one row in the order typed. Removing the carriage return lets text
        // with Windows line ends match the expected digits.
        for (const QString &r : t.split(u'\n', Qt::SkipEmptyParts))
            rows.append(QString(r).remove(u' ').remove(u'\t').remove(u'\r'));
        return rows;
    }
    case SheetKind::MissProbability:
    case SheetKind::Quiz:
        break;
    }
    return t;
}

// Turns any JSON answer into one line for display: runs of white space in a string shrink to one
// space, and a list is joined by calling this again for each element, so [3, 9, 10] reads 3, 9,
// 10.
QString answerToText(const QJsonValue &answer)
{
    switch (answer.type()) {
    case QJsonValue::String:
        return answer.toString().simplified();
    case QJsonValue::Double:
        // Seventeen significant digits are enough to tell any two doubles apart, and a whole
        // number such as 5 still prints as 5.
        return QString::number(answer.toDouble(), 'g', 17);
    case QJsonValue::Array: {
        QStringList parts;
        for (const auto &v : answer.toArray())
            parts << answerToText(v);
        return parts.join(u", "_s);
    }
    case QJsonValue::Bool:
        return answer.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::Object:
        return u"(an object)"_s;
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

QJsonObject variantJson(const SheetVariant &variant, bool withAnswers)
{
    QJsonArray items;
    for (const VariantItem &v : variant.items) {
        QJsonObject o{{u"index"_s, v.index}, {u"kind"_s, sheetKindName(v.kind, v.quiz)}};
        if (v.generator != 0)
            o.insert(u"generator"_s, wordDigits(v.generator));
        if (v.kind == SheetKind::Division)
            o.insert(u"step"_s, v.frame.isEmpty() ? u"encoding"_s : u"checking"_s);
        if (!v.data.isEmpty())
            o.insert(u"data"_s, hexRun(v.data));
        if (!v.frame.isEmpty())
            o.insert(u"frame"_s, hexRun(v.frame));
        o.insert(u"data_bytes"_s, v.dataBytes);
        // The error model is exported only for the kinds that draw one; for a division that means
        // the checking step.
        const bool model = v.kind == SheetKind::Remainder || v.kind == SheetKind::MissProbability
            || v.kind == SheetKind::BestGenerator || (v.kind == SheetKind::Division && !v.frame.isEmpty());
        if (model) {
            o.insert(u"error_kind"_s, kindText(v.errorKind));
            o.insert(u"errors"_s, v.errors);
        }
        if (v.bits != 0)
            o.insert(u"bits"_s, v.bits);
        if (v.kind == SheetKind::Quiz) {
            if (v.question.otherDataBytes != 0)
                o.insert(u"other_data_bytes"_s, v.question.otherDataBytes);
            QJsonArray choices;
            for (int i = 0; i < int(v.question.choices.size()); ++i)
                choices.append(quizAnswerText(v.question, i));
            o.insert(u"choices"_s, choices);
        }
        // The expected answer goes in only on request. A list for a student has to be made with
        // withAnswers false.
        if (withAnswers)
            o.insert(u"answer"_s, v.answer);
        items.append(o);
    }
    return {{u"student"_s, variant.student}, {u"items"_s, items}};
}

} // namespace crc8
