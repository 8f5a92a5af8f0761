/*
 * Turns exercise sheets into JSON and back and decides which are valid. Loading goes from bytes to
 * a JSON object, through readSheet() and readItem() to a Sheet, and then through checkSheet(),
 * which validateSheet() also runs on a sheet built in memory. The first error leaves as a Fault,
 * which loadSheet() and validateSheet() catch and hand out as text. fieldsOf() tells reader,
 * checker and writer alike which fields a kind has. The last functions read files up to a size
 * cap, save them and hash their bytes.
 */
#include "core/Sheet.h"

#include "core/CodePage.h"
#include "core/Crc8.h"
#include "core/Hunt.h"
#include "core/JsonFields.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace crc8 {
namespace {

using json::Fault;
using json::fail;

// Ties a name used in files to a kind. quiz counts only where kind is Quiz; the other rows fill it
// with XPlus1, which sheetKindName() does not compare.
struct KindName {
    SheetKind kind;
    QuizKind quiz;
    const char16_t *name;
};

// The row order is also the order of sheetKindNames() and of the items in exampleSheet(). The size
// follows kQuizKinds, so a new quiz kind needs both a higher count and a row here; a row left out
// would be zero-filled, with a null name. Renaming a row makes files that use the old name
// unreadable.
constexpr std::array<KindName, 6 + kQuizKinds> kKindNames{{
    {SheetKind::Crc, QuizKind::XPlus1, u"crc"},
    {SheetKind::Remainder, QuizKind::XPlus1, u"remainder"},
    {SheetKind::Division, QuizKind::XPlus1, u"division"},
    {SheetKind::Undetected, QuizKind::XPlus1, u"undetected"},
    {SheetKind::MissProbability, QuizKind::XPlus1, u"miss_probability"},
    {SheetKind::BestGenerator, QuizKind::XPlus1, u"best_generator"},
    {SheetKind::Quiz, QuizKind::OddError, u"odd_error"},
    {SheetKind::Quiz, QuizKind::TwoBitLongest, u"two_bit_longest"},
    {SheetKind::Quiz, QuizKind::BurstAlways, u"burst_always"},
    {SheetKind::Quiz, QuizKind::BurstChance, u"burst_chance"},
    {SheetKind::Quiz, QuizKind::FrameDistance, u"frame_distance"},
    {SheetKind::Quiz, QuizKind::Period, u"period"},
    {SheetKind::Quiz, QuizKind::XPlus1, u"x_plus_1"},
    {SheetKind::Quiz, QuizKind::Primitive, u"primitive"},
    {SheetKind::Quiz, QuizKind::RandomVsBurst, u"random_vs_burst"},
    {SheetKind::Quiz, QuizKind::RandomChance, u"random_chance"},
    {SheetKind::Quiz, QuizKind::LongerData, u"longer_data"},
    {SheetKind::Quiz, QuizKind::ExpectedMisses, u"expected_misses"},
}};

// Which fields an item of a kind has beyond kind, weight and hints.
struct ItemFields {
    // The defaults describe a kind with a generator list and nothing more, so fieldsOf() names
    // just what differs.
    bool generators = true;
    bool errors = false; // error_kind and errors
    bool bits = false;
    bool step = false;
    bool tolerance = false;
};

// readItem() refuses a field that is off here, itemJson() leaves it out and checkItem() does not
// look at it. Switching one on for a kind therefore also calls for a sensible default in
// defaultSheetItem(), since a file may omit the field. data_bytes has no flag because every kind
// has it.
ItemFields fieldsOf(SheetKind kind)
{
    switch (kind) {
    case SheetKind::Crc:
    case SheetKind::Quiz:
        return {};
    case SheetKind::Remainder:
        return {.errors = true};
    case SheetKind::Division:
        return {.errors = true, .step = true};
    case SheetKind::Undetected:
        return {.bits = true};
    case SheetKind::MissProbability:
        return {.errors = true, .tolerance = true};
    case SheetKind::BestGenerator:
        return {.generators = false, .errors = true};
    }
    return {};
}

// Longest data an item of the kind may ask for. Kinds without a limit of their own may use the
// longest data a frame can hold.
int maxDataBytes(SheetKind kind)
{
    switch (kind) {
    case SheetKind::Crc:
    case SheetKind::Remainder:
        return kMaxHandDataBytes;
    case SheetKind::Division:
        return kMaxDivisionDataBytes;
    default:
        return kMaxDataLength;
    }
}

// Damage to a frame may be none; an error model has at least one bit.
bool mayBeWhole(SheetKind kind) { return kind == SheetKind::Remainder || kind == SheetKind::Division; }

const char16_t *errorChoiceName(ErrorChoice c)
{
    return c == ErrorChoice::Random ? u"random" : c == ErrorChoice::Burst ? u"burst" : u"either";
}

const char16_t *stepName(DivisionStep s) { return s == DivisionStep::Encoding ? u"encoding" : u"checking"; }

// Three upper-case digits, the length readGenerators() insists on: 0x1ff becomes "1FF".
QString wordText(int word) { return QString::number(word, 16).toUpper().rightJustified(3, u'0'); }

// Control characters have no place in a text shown or exported (XML cannot hold most of
// them); line breaks and tabs only where a text may run to several lines.
bool plainText(const QString &t, bool lines)
{
    for (const QChar c : t)
        if (c.category() == QChar::Other_Control && !(lines && (c == u'\n' || c == u'\t' || c == u'\r')))
            return false;
    // Unpaired surrogates are refused too, as they have no valid UTF-8 form to save.
    return t.isValidUtf16();
}

// Both limits are inclusive. Each end is tested by itself before the order of the two, so with
// limits 1 to 12 the range 0..5 is reported at ".min", while 5..3 passes both tests and is
// reported for the range as a whole.
void checkRange(const IntRange &r, const QString &path, int low, int high)
{
    if (r.min < low || r.min > high)
        fail(path + u".min"_s, QStringLiteral("must be %1 to %2, not %3").arg(low).arg(high).arg(r.min));
    if (r.max < low || r.max > high)
        fail(path + u".max"_s, QStringLiteral("must be %1 to %2, not %3").arg(low).arg(high).arg(r.max));
    if (r.max < r.min)
        fail(path, QStringLiteral("max %1 is below min %2").arg(r.max).arg(r.min));
}

// Tells whether at least one candidate word has an undetected error with a bit count in the range;
// one hit is enough. Only the longest frame is searched, because a pattern that passes in a short
// frame also passes in a longer one with zeros around it. The + 1 is the CRC byte.
bool undetectedFeasible(const SheetItem &item)
{
    for (const int g : candidateGenerators(item)) {
        const HuntTable t = huntUndetected(g, item.dataBytes.max + 1);
        for (int k = item.bits.min; k <= item.bits.max; ++k)
            if (!t.errors[static_cast<std::size_t>(k)].empty())
                return true;
    }
    return false;
}

// Checks the values whatever their source, so it repeats limits that readItem() has already
// applied to a file. The order matters at the end: the search for undetected errors uses the
// words, lengths and bit counts, and bits is an index there, so their ranges have to be checked
// first.
void checkItem(const SheetItem &item, const QString &path)
{
    const ItemFields f = fieldsOf(item.kind);
    if (item.weight < 0 || item.weight > kMaxItemWeight)
        fail(path + u".weight"_s, QStringLiteral("must be 0 to %1, not %2").arg(kMaxItemWeight).arg(item.weight));
    if (item.hints.size() > kMaxItemHints)
        fail(path + u".hints"_s, QStringLiteral("holds %1 hints; at most %2").arg(item.hints.size()).arg(kMaxItemHints));
    // The length counts the raw text, spaces included, while a hint made of blanks alone is
    // refused as empty.
    for (qsizetype i = 0; i < item.hints.size(); ++i)
        if (item.hints[i].size() > kMaxHintLength || item.hints[i].trimmed().isEmpty() || !plainText(item.hints[i], true))
            fail(path + QStringLiteral(".hints[%1]").arg(i),
                 QStringLiteral("must be a text of 1 to %1 characters").arg(kMaxHintLength));
    // An empty list passes: it stands for all odd words, see candidateGenerators(). Even words in
    // the range pass as well when they are listed.
    if (f.generators) {
        if (item.generators.size() > kMaxItemGenerators)
            fail(path + u".generators"_s, QStringLiteral("lists %1 words; at most %2")
                                               .arg(item.generators.size())
                                               .arg(kMaxItemGenerators));
        for (qsizetype i = 0; i < item.generators.size(); ++i)
            if (item.generators[i] < 0x100 || item.generators[i] > 0x1FF)
                fail(path + QStringLiteral(".generators[%1]").arg(i),
                     QStringLiteral("must be a word 100 to 1FF, not %1").arg(item.generators[i], 0, 16));
    }
    checkRange(item.dataBytes, path + u".data_bytes"_s, 1, maxDataBytes(item.kind));
    if (f.errors) {
        checkRange(item.errors, path + u".errors"_s, mayBeWhole(item.kind) ? 0 : 1, kMaxErrorBits);
        // Each kind the item may draw needs at least one bit count, and "either" needs one for
        // both. In a miss_probability item with errors 1..2, random has 1 and 2 but burst has
        // none, so "either" fails and "random" passes. In a remainder item 0..2 is fine even for
        // burst, since 0 counts.
        for (const ErrorKind k : {ErrorKind::Random, ErrorKind::Burst})
            if ((item.errorKind == ErrorChoice::Either || (k == ErrorKind::Burst) == (item.errorKind == ErrorChoice::Burst))
                && allowedErrors(item, k).empty())
                fail(path + u".errors"_s, QStringLiteral("a burst flips 3 to %1 bits; the range has none").arg(kMaxErrorBits));
    }
    if (f.bits)
        checkRange(item.bits, path + u".bits"_s, 1, kMaxHuntBits);
    // Written as a negated "inside" test so that NaN, which fails every comparison, is refused
    // too.
    if (f.tolerance && !(item.tolerance >= 0 && item.tolerance <= 0.5))
        fail(path + u".tolerance"_s, QStringLiteral("must be 0 to 0.5, not %1").arg(item.tolerance));
    // Left to the end because it searches every candidate word, up to 128 of them, and relies on
    // the checks above.
    if (item.kind == SheetKind::Undetected && !undetectedFeasible(item))
        fail(path + u".bits"_s, QStringLiteral("no undetected error of %1 to %2 bits exists for these words and lengths")
                                     .arg(item.bits.min)
                                     .arg(item.bits.max));
}

// Stops at the first error, top-level fields before items, so a caller gets one message with the
// path of one field.
void checkSheet(const Sheet &s)
{
    // A title of blanks counts as empty, and line breaks and tabs are refused here, unlike in
    // instructions and hints.
    if (s.title.trimmed().isEmpty() || s.title.size() > kMaxSheetTitle || !plainText(s.title, false))
        fail(u"title"_s, QStringLiteral("must be one line of 1 to %1 characters").arg(kMaxSheetTitle));
    if (s.instructions.size() > kMaxSheetInstructions || !plainText(s.instructions, true))
        fail(u"instructions"_s, QStringLiteral("must be a text of at most %1 characters").arg(kMaxSheetInstructions));
    if (s.seed > kMaxSheetSeed)
        fail(u"seed"_s, QStringLiteral("must be 0 to %1").arg(kMaxSheetSeed));
    if (s.items.isEmpty() || s.items.size() > kMaxSheetItems)
        fail(u"items"_s, QStringLiteral("must hold 1 to %1 items, not %2").arg(kMaxSheetItems).arg(s.items.size()));
    for (qsizetype i = 0; i < s.items.size(); ++i)
        checkItem(s.items[i], QStringLiteral("items[%1]").arg(i));
}

// Both ends are required, so a file can't change one and keep the default of the other. The wide
// limits here only reject absurd numbers; the limits of the field and kind come later, in
// checkRange().
IntRange readRange(const QJsonValue &v, const QString &path)
{
    const QJsonObject o = json::object(v, path);
    json::onlyFields(o, path, {u"min"_s, u"max"_s});
    return {json::integer(json::required(o, u"min"_s, path), path + u".min"_s, -1000000, 1000000),
            json::integer(json::required(o, u"max"_s, path), path + u".max"_s, -1000000, 1000000)};
}

// Compares exactly, case included, and returns at the first match. The names passed over are
// collected only for the error text. Nothing is returned after fail(), so this relies on fail()
// throwing.
template<class Enum>
Enum readName(const QJsonValue &v, const QString &path, std::initializer_list<std::pair<Enum, const char16_t *>> names)
{
    const QString s = json::text(v, path, 40);
    QStringList known;
    for (const auto &[e, name] : names) {
        if (s == QStringView(name))
            return e;
        known << u'"' + QString::fromUtf16(name) + u'"';
    }
    fail(path, QStringLiteral("must be %1, not %2").arg(known.join(u", "_s), json::shownValue(v)));
}

// "any_odd" becomes the empty list, which candidateGenerators() expands when the words are needed.
// An empty array is refused, so a file has just one way to say it. Duplicates are kept as listed.
QList<int> readGenerators(const QJsonValue &v, const QString &path)
{
    if (v.isString() && v.toString() == u"any_odd"_s)
        return {};
    if (!v.isArray())
        fail(path, QStringLiteral("must be a list of words (\"107\") or \"any_odd\", not %1").arg(json::shownValue(v)));
    const QJsonArray a = v.toArray();
    if (a.isEmpty() || a.size() > kMaxItemGenerators)
        fail(path, QStringLiteral("must list 1 to %1 words").arg(kMaxItemGenerators));
    QList<int> words;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString p = path + QStringLiteral("[%1]").arg(i);
        const QString t = json::text(a[i], p, 3);
        bool ok = false;
        const int w = t.toInt(&ok, 16);
        // With exactly three characters, a value of at least 0x100 leaves no room for a sign or
        // prefix: "0x1" parses as 1 and "+FF" as 255, and both fall to the range test. Lower case
        // is accepted, and itemJson() writes it back in upper case.
        if (t.size() != 3 || !ok || w < 0x100 || w > 0x1FF)
            fail(p, QStringLiteral("must be three hex digits 100 to 1FF, not %1").arg(json::shownValue(a[i])));
        words << w;
    }
    return words;
}

// The kind is read first because it decides both the defaults and the fields allowed. Fields the
// file omits keep the values of defaultSheetItem(), so changing a default changes what existing
// files mean. Limits that depend on the kind are left to checkItem().
SheetItem readItem(const QJsonValue &v, const QString &path)
{
    const QJsonObject o = json::object(v, path);
    SheetKind kind{};
    QuizKind quiz{};
    const QString name = json::text(json::required(o, u"kind"_s, path), path + u".kind"_s, 40);
    if (!sheetKindFromName(name, &kind, &quiz))
        fail(path + u".kind"_s, QStringLiteral("unknown kind %1 (%2)").arg(json::shownValue(o.value(u"kind"_s)),
                                                                          sheetKindNames().join(u", "_s)));
    SheetItem item = defaultSheetItem(kind, quiz);
    const ItemFields f = fieldsOf(kind);
    QStringList allowed{u"kind"_s, u"weight"_s, u"hints"_s, u"data_bytes"_s};
    if (f.generators)
        allowed << u"generators"_s;
    if (f.errors)
        allowed << u"error_kind"_s << u"errors"_s;
    if (f.bits)
        allowed << u"bits"_s;
    if (f.step)
        allowed << u"step"_s;
    if (f.tolerance)
        allowed << u"tolerance"_s;
    // An unknown field is an error, so a misspelt name can't silently leave a default in force. It
    // also refuses fields of other kinds, such as "bits" in a "crc" item; below, a field that is
    // present is therefore known to belong.
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!allowed.contains(it.key()))
            fail(path + u'.' + json::shownKey(it.key()), QStringLiteral("is not a field of a %1 item").arg(name));

    if (o.contains(u"weight"_s))
        item.weight = json::integer(o.value(u"weight"_s), path + u".weight"_s, 0, kMaxItemWeight);
    if (o.contains(u"hints"_s)) {
        const QString p = path + u".hints"_s;
        const QJsonArray a = json::array(o.value(u"hints"_s), p, kMaxItemHints);
        item.hints.clear();
        for (qsizetype i = 0; i < a.size(); ++i)
            item.hints << json::text(a[i], p + QStringLiteral("[%1]").arg(i), kMaxHintLength);
    }
    if (o.contains(u"generators"_s))
        item.generators = readGenerators(o.value(u"generators"_s), path + u".generators"_s);
    if (o.contains(u"data_bytes"_s))
        item.dataBytes = readRange(o.value(u"data_bytes"_s), path + u".data_bytes"_s);
    if (o.contains(u"error_kind"_s))
        item.errorKind = readName<ErrorChoice>(o.value(u"error_kind"_s), path + u".error_kind"_s,
                                               {{ErrorChoice::Random, u"random"},
                                                {ErrorChoice::Burst, u"burst"},
                                                {ErrorChoice::Either, u"either"}});
    if (o.contains(u"errors"_s))
        item.errors = readRange(o.value(u"errors"_s), path + u".errors"_s);
    if (o.contains(u"bits"_s))
        item.bits = readRange(o.value(u"bits"_s), path + u".bits"_s);
    if (o.contains(u"step"_s))
        item.step = readName<DivisionStep>(o.value(u"step"_s), path + u".step"_s,
                                           {{DivisionStep::Encoding, u"encoding"}, {DivisionStep::Checking, u"checking"}});
    if (o.contains(u"tolerance"_s))
        item.tolerance = json::number(o.value(u"tolerance"_s), path + u".tolerance"_s, 0, 0.5);
    return item;
}

// title, seed and items are required; instructions and options may be missing and then keep the
// defaults of Sheet. "$schema" is accepted but not read, and saveSheet() does not write it back.
Sheet readSheet(const QJsonObject &o)
{
    json::onlyFields(o, {}, {u"$schema"_s, u"format"_s, u"version"_s, u"title"_s, u"instructions"_s, u"seed"_s,
                             u"options"_s, u"items"_s});
    json::checkFormat(o, u"crc8sheet"_s, kSheetVersion);
    Sheet s;
    s.title = json::text(json::required(o, u"title"_s, {}), u"title"_s, kMaxSheetTitle);
    if (o.contains(u"instructions"_s))
        s.instructions = json::text(o.value(u"instructions"_s), u"instructions"_s, kMaxSheetInstructions);
    s.seed = json::seed(json::required(o, u"seed"_s, {}), u"seed"_s);
    if (o.contains(u"options"_s)) {
        const QJsonObject opt = json::object(o.value(u"options"_s), u"options"_s);
        json::onlyFields(opt, u"options"_s, {u"hide_giveaways"_s, u"feedback"_s});
        if (opt.contains(u"hide_giveaways"_s))
            s.options.hideGiveaways = json::boolean(opt.value(u"hide_giveaways"_s), u"options.hide_giveaways"_s);
        if (opt.contains(u"feedback"_s))
            s.options.feedback = json::boolean(opt.value(u"feedback"_s), u"options.feedback"_s);
    }
    const QJsonArray items = json::array(json::required(o, u"items"_s, {}), u"items"_s, kMaxSheetItems);
    for (qsizetype i = 0; i < items.size(); ++i)
        s.items << readItem(items[i], QStringLiteral("items[%1]").arg(i));
    return s;
}

QJsonObject rangeJson(const IntRange &r) { return {{u"min"_s, r.min}, {u"max"_s, r.max}}; }

// Writes every field the kind has, even one equal to its default, so a saved item keeps its
// meaning if the defaults change. Fields the kind lacks are dropped, since readItem() would refuse
// them.
QJsonObject itemJson(const SheetItem &item)
{
    const ItemFields f = fieldsOf(item.kind);
    QJsonObject o{{u"kind"_s, sheetKindName(item.kind, item.quiz)}, {u"weight"_s, item.weight}};
    if (f.generators) {
        // The reverse of readGenerators(): an empty array would be refused on loading.
        if (item.generators.isEmpty()) {
            o.insert(u"generators"_s, u"any_odd"_s);
        } else {
            QJsonArray words;
            for (const int w : item.generators)
                words.append(wordText(w));
            o.insert(u"generators"_s, words);
        }
    }
    o.insert(u"data_bytes"_s, rangeJson(item.dataBytes));
    if (f.step)
        o.insert(u"step"_s, QString::fromUtf16(stepName(item.step)));
    if (f.errors) {
        o.insert(u"error_kind"_s, QString::fromUtf16(errorChoiceName(item.errorKind)));
        o.insert(u"errors"_s, rangeJson(item.errors));
    }
    if (f.bits)
        o.insert(u"bits"_s, rangeJson(item.bits));
    if (f.tolerance)
        o.insert(u"tolerance"_s, item.tolerance);
    o.insert(u"hints"_s, QJsonArray::fromStringList(item.hints));
    return o;
}

} // namespace

// quiz is ignored unless kind is Quiz. The result is empty if no row matches.
QString sheetKindName(SheetKind kind, QuizKind quiz)
{
    for (const auto &k : kKindNames)
        if (k.kind == kind && (kind != SheetKind::Quiz || k.quiz == quiz))
            return QString::fromUtf16(k.name);
    return {};
}

// Both pointers must be valid. They are written only on a match, so after false they hold what
// they held before.
bool sheetKindFromName(const QString &name, SheetKind *kind, QuizKind *quiz)
{
    for (const auto &k : kKindNames)
        if (name == QStringView(k.name)) {
            *kind = k.kind;
            *quiz = k.quiz;
            return true;
        }
    return false;
}

QStringList sheetKindNames()
{
    QStringList names;
    for (const auto &k : kKindNames)
        names << QString::fromUtf16(k.name);
    return names;
}

// Gives the listed words as they are, or the 128 odd words 101H to 1FFH when the list is empty.
// That is also how best_generator items, which have no list, get their words.
QList<int> candidateGenerators(const SheetItem &item)
{
    if (!item.generators.isEmpty())
        return item.generators;
    QList<int> odd;
    for (int w = 0x101; w <= 0x1FF; w += 2)
        odd << w;
    return odd;
}

// The bit counts in the item's range that the error kind can have. 0 counts only for kinds whose
// frame may stay whole, 1 and 2 only for random errors, and 3 upwards for both. A remainder item
// with errors 0..4 gives 0, 1, 2, 3, 4 for random and 0, 3, 4 for burst. The range is cut to
// 0..kMaxErrorBits, and the result can be empty.
std::vector<int> allowedErrors(const SheetItem &item, ErrorKind kind)
{
    std::vector<int> counts;
    for (int n = std::max(0, item.errors.min); n <= std::min(kMaxErrorBits, item.errors.max); ++n)
        if ((n == 0 && mayBeWhole(item.kind)) || (n >= 1 && kind == ErrorKind::Random) || n >= 3)
            counts.push_back(n);
    return counts;
}

// Either returns a sheet that passed every check or nothing at all. error may be null and is left
// alone on success, so a caller should go by the return value and not by the text.
std::optional<Sheet> loadSheet(const QByteArray &bytes, QString *error)
{
    try {
        const Sheet s = readSheet(json::document(bytes, kMaxSheetFileBytes, u"sheet"_s));
        checkSheet(s);
        return s;
    } catch (const Fault &f) {
        if (error)
            *error = f.text;
        return std::nullopt;
    }
}

// An empty text means the sheet is valid.
QString validateSheet(const Sheet &sheet)
{
    try {
        checkSheet(sheet);
        return {};
    } catch (const Fault &f) {
        return f.text;
    }
}

// Does not check the sheet: run validateSheet() first if the result has to load again. QJsonObject
// keeps its keys sorted, so the file shows them alphabetically and not in the order given here.
QByteArray saveSheet(const Sheet &sheet)
{
    QJsonArray items;
    for (const auto &item : sheet.items)
        items.append(itemJson(item));
    const QJsonObject o{
        {u"format"_s, u"crc8sheet"_s},
        {u"version"_s, kSheetVersion},
        {u"title"_s, sheet.title},
        {u"instructions"_s, sheet.instructions},
        {u"seed"_s, static_cast<qint64>(sheet.seed)},
        {u"options"_s,
         QJsonObject{{u"hide_giveaways"_s, sheet.options.hideGiveaways}, {u"feedback"_s, sheet.options.feedback}}},
        {u"items"_s, items},
    };
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// Starting values for a new item and for the fields a file leaves out. They have to pass
// checkItem() by themselves, because a file may give no more than the kind. Fields not set here
// keep the defaults of SheetItem.
SheetItem defaultSheetItem(SheetKind kind, QuizKind quiz)
{
    SheetItem item;
    item.kind = kind;
    item.quiz = quiz;
    item.generators = {kGen107, kGen131};
    switch (kind) {
    case SheetKind::Crc:
        item.dataBytes = {1, 2};
        break;
    case SheetKind::Remainder:
        item.dataBytes = {1, 2};
        item.errors = {0, 2};
        break;
    case SheetKind::Division:
        item.dataBytes = {1, 1};
        item.errors = {0, 0};
        break;
    case SheetKind::Undetected:
        item.dataBytes = {2, 8};
        item.bits = {2, 4};
        break;
    case SheetKind::MissProbability:
        item.dataBytes = {1, 8};
        item.errorKind = ErrorChoice::Either;
        item.errors = {4, 10};
        item.weight = 2;
        break;
    case SheetKind::BestGenerator:
        // This kind has no generators field, so the two words set above are removed and
        // candidateGenerators() offers all odd words.
        item.generators = {};
        item.dataBytes = {1, 4};
        item.errors = {2, 4};
        item.weight = 2;
        break;
    case SheetKind::Quiz:
        item.dataBytes = {1, 16};
        break;
    }
    return item;
}

// One item for each name in kKindNames and a second one for division, 19 with the 18 rows of now.
// A new row gets its item without a change here.
Sheet exampleSheet()
{
    Sheet s;
    s.title = u"CRC-8 error detection: exercises"_s;
    s.instructions = u"Work every item by hand first; the lab's pages may help where an item names one. "
                     "Write hex answers as two or three hex digits (5F, 107), bit positions counted from "
                     "the left from 1, and chances as a fraction (1/128) or a decimal."_s;
    s.seed = 20261216;
    for (const QString &name : sheetKindNames()) {
        SheetKind kind{};
        QuizKind quiz{};
        sheetKindFromName(name, &kind, &quiz);
        SheetItem item = defaultSheetItem(kind, quiz);
        if (kind == SheetKind::Crc)
            item.hints = {u"Append eight zero bits to the data and divide by the generator."_s};
        if (kind == SheetKind::Undetected)
            item.hints = {u"A multiple of G(x) passes: try G(x) itself, shifted to the frame's end."_s};
        s.items << item;
        // The list already holds its own copy of the encoding item, so these changes reach only
        // the second one.
        if (kind == SheetKind::Division) { // the receiver's division too, of a frame maybe damaged
            item.step = DivisionStep::Checking;
            item.errors = {0, 1};
            s.items << item;
        }
    }
    return s;
}

// bytes must not be null. It receives the raw file even when the sheet in it turns out to be
// invalid, and stays untouched when the file can't be read.
std::optional<Sheet> readSheetFile(const QString &path, QByteArray *bytes, QString *error)
{
    if (!readFileCapped(path, kMaxSheetFileBytes, bytes, error))
        return std::nullopt;
    return loadSheet(*bytes, error);
}

// The size is tested twice: first from the file information, to refuse a large file without
// reading it, then on what was really read. bytes is set only on success; error may be null.
bool readFileCapped(const QString &path, qsizetype maxBytes, QByteArray *bytes, QString *error)
{
    const auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return refuse(u"no such file"_s);
    if (!info.isFile())
        return refuse(u"not a regular file"_s);
    if (info.size() > maxBytes)
        return refuse(QStringLiteral("too large (%1 bytes; at most %2)").arg(info.size()).arg(maxBytes));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("cannot be read (%1)").arg(f.errorString()));
    // Asking for one byte more than allowed tells a full file from one too long: with a cap of
    // 100, 100 bytes pass and 101 are refused, without reading the rest.
    QByteArray b = f.read(maxBytes + 1); // the file may have grown since
    if (b.size() > maxBytes)
        return refuse(QStringLiteral("too large (more than %1 bytes)").arg(maxBytes));
    // A read that fails can return fewer bytes or none, which would look like a short file, so the
    // error state is tested before the bytes are handed over.
    if (f.error() != QFileDevice::NoError)
        return refuse(QStringLiteral("cannot be read (%1)").arg(f.errorString()));
    *bytes = std::move(b);
    return true;
}

// QSaveFile writes to a temporary file and puts it in place of the old one in commit(). If
// opening, writing or committing fails, the file already at path stays as it was.
bool saveFileSafely(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit())
        return true;
    if (error)
        *error = QStringLiteral("%1 cannot be written (%2)").arg(path, f.errorString());
    return false;
}

// SHA-256 as 64 lower-case hex digits. It covers the bytes and not the meaning, so the same sheet
// with other spacing or key order gives another hash.
QString sheetHash(const QByteArray &sheetBytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(sheetBytes, QCryptographicHash::Sha256).toHex());
}

} // namespace crc8
