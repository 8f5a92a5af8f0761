/*
 * Reads values out of JSON and turns each departure from what the caller expects into a thrown
 * Fault that names the field. A caller parses the bytes into an object first, then fetches fields
 * from it and passes each value to the reader for its type along with its path. The checks here
 * report through one throwing function, so the code after a check runs only when it has passed.
 * Nothing is kept between calls.
 */
#include "core/JsonFields.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

using namespace Qt::StringLiterals;

namespace crc8::json {
namespace {

// Nested names are joined with dots, "a" and "b" giving "a.b"; at the top level the key stands
// alone.
QString at(const QString &path, const QString &key) { return path.isEmpty() ? key : path + u'.' + key; }

QString clipped(const QString &s)
{
    // Text from the input is cut to 40 characters, 37 of its own and three dots, so that a message
    // stays short. Control characters become question marks, so a line break in the input cannot
    // split the message.
    QString c = s.size() > 40 ? s.left(37) + u"..."_s : s;
    for (QChar &ch : c)
        if (ch.category() == QChar::Other_Control)
            ch = u'?';
    return c;
}

} // namespace

// Never returns. Callers rely on this and go on to use the value without another test.
void fail(const QString &path, const QString &what) { throw Fault{path.isEmpty() ? what : path + u": "_s + what}; }

QString shownValue(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return u'"' + clipped(v.toString()) + u'"';
    case QJsonValue::Double:
        // 17 significant digits tell any two doubles apart, so a number just off a whole one or
        // just past a limit is not shown rounded to it.
        return QString::number(v.toDouble(), 'g', 17);
    case QJsonValue::Bool:
        return v.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::Null:
        return u"null"_s;
    case QJsonValue::Array:
        return u"a list"_s;
    case QJsonValue::Object:
        return u"an object"_s;
    case QJsonValue::Undefined:
        break;
    }
    return u"nothing"_s;
}

QString shownKey(const QString &key) { return clipped(key); }

QJsonObject document(const QByteArray &bytes, qsizetype maxBytes, const QString &what)
{
    // The size is tested before parsing, so no work is spent on input over the limit.
    if (bytes.size() > maxBytes)
        fail({}, QStringLiteral("the %1 is too large (%2 bytes; at most %3)").arg(what).arg(bytes.size()).arg(maxBytes));
    QJsonParseError e{};
    const QJsonDocument d = QJsonDocument::fromJson(bytes, &e);
    if (e.error != QJsonParseError::NoError)
        fail({}, QStringLiteral("the %1 is not JSON: %2 at byte %3").arg(what, e.errorString()).arg(e.offset));
    if (!d.isObject())
        fail({}, QStringLiteral("the %1 is not a JSON object").arg(what));
    return d.object();
}

void checkFormat(const QJsonObject &o, const QString &format, int version)
{
    // The format comes before the version, so a file of another kind is reported as such and not
    // as one of the wrong version.
    const QString f = text(required(o, u"format"_s, {}), u"format"_s, 40);
    if (f != format)
        fail(u"format"_s, QStringLiteral("must be \"%1\", not %2").arg(format, shownValue(o.value(u"format"_s))));
    const int v = integer(required(o, u"version"_s, {}), u"version"_s, 1, 1000000);
    // Older versions pass: with version 3 given, a file marked 1, 2 or 3 is accepted and 4 is
    // refused.
    if (v > version)
        fail(u"version"_s, QStringLiteral("%1 is newer than this program reads (%2)").arg(v).arg(version));
}

QJsonValue required(const QJsonObject &o, const QString &key, const QString &path)
{
    // Testing for the key separates a missing field from one set to null. A null gets through here
    // and is refused by the typed readers.
    if (!o.contains(key))
        fail(at(path, key), u"missing"_s);
    return o.value(key);
}

void onlyFields(const QJsonObject &o, const QString &path, const QStringList &allowed)
{
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!allowed.contains(it.key()))
            fail(at(path, shownKey(it.key())), u"unknown field"_s);
}

QJsonObject object(const QJsonValue &v, const QString &path)
{
    if (!v.isObject())
        fail(path, QStringLiteral("must be an object, not %1").arg(shownValue(v)));
    return v.toObject();
}

QJsonArray array(const QJsonValue &v, const QString &path, qsizetype maxSize)
{
    if (!v.isArray())
        fail(path, QStringLiteral("must be a list, not %1").arg(shownValue(v)));
    QJsonArray a = v.toArray();
    if (a.size() > maxSize)
        fail(path, QStringLiteral("holds %1 entries; at most %2").arg(a.size()).arg(maxSize));
    return a;
}

QString text(const QJsonValue &v, const QString &path, qsizetype maxLength)
{
    if (!v.isString())
        fail(path, QStringLiteral("must be a text, not %1").arg(shownValue(v)));
    QString s = v.toString();
    // The size counts UTF-16 units, so a character outside the basic plane, such as an emoji,
    // counts as two.
    if (s.size() > maxLength)
        fail(path, QStringLiteral("is %1 characters long; at most %2").arg(s.size()).arg(maxLength));
    return s;
}

int integer(const QJsonValue &v, const QString &path, int low, int high)
{
    const double d = v.toDouble();
    if (!v.isDouble() || d != std::floor(d) || d < low || d > high)
        fail(path, QStringLiteral("must be a whole number from %1 to %2, not %3").arg(low).arg(high).arg(shownValue(v)));
    return static_cast<int>(d);
}

double number(const QJsonValue &v, const QString &path, double low, double high)
{
    const double d = v.toDouble();
    // Written as a negated range test so that a NaN, for which every comparison is false, would be
    // refused as well.
    if (!v.isDouble() || !(d >= low && d <= high))
        fail(path, QStringLiteral("must be a number from %1 to %2, not %3").arg(low).arg(high).arg(shownValue(v)));
    return d;
}

bool boolean(const QJsonValue &v, const QString &path)
{
    if (!v.isBool())
        fail(path, QStringLiteral("must be true or false, not %1").arg(shownValue(v)));
    return v.toBool();
}

std::uint64_t seed(const QJsonValue &v, const QString &path)
{
    // Up to this limit each whole number has a double of its own. From 2^53 on, neighbours merge
    // (2^53 + 1 reads as 2^53), and a seed could silently differ from the one written.
    constexpr double kMax = 9007199254740991.0; // 2^53 - 1
    const double d = v.toDouble();
    if (!v.isDouble() || d != std::floor(d) || d < 0 || d > kMax)
        fail(path, QStringLiteral("must be a whole number from 0 to 9007199254740991, not %1").arg(shownValue(v)));
    return static_cast<std::uint64_t>(d);
}

} // namespace crc8::json
