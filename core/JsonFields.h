#pragma once
// Checked reading of JSON from other machines, for the sheet and the report: each reader
// takes a value and the path that names it ("items[2].data_bytes.max") and returns what
// it holds, or throws a Fault whose text names the path and says what is wrong.
//
//   const int w = crc8::json::integer(o.value(u"weight"_s), u"items[0].weight"_s, 0, 100);
//   // Fault{"items[0].weight: must be a whole number from 0 to 100, not \"3\""}
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace crc8::json {

struct Fault {
    QString text;
};

[[noreturn]] void fail(const QString &path, const QString &what);

// A value or a key as a message quotes it: strings quoted and clipped, others by type.
QString shownValue(const QJsonValue &v);
QString shownKey(const QString &key);

// The object in bytes (at most maxBytes); `what` names the file ("sheet") in the faults.
QJsonObject document(const QByteArray &bytes, qsizetype maxBytes, const QString &what);
// format must be `format`, version a whole number 1..version.
void checkFormat(const QJsonObject &o, const QString &format, int version);

QJsonValue required(const QJsonObject &o, const QString &key, const QString &path);
void onlyFields(const QJsonObject &o, const QString &path, const QStringList &allowed);

QJsonObject object(const QJsonValue &v, const QString &path);
QJsonArray array(const QJsonValue &v, const QString &path, qsizetype maxSize);
QString text(const QJsonValue &v, const QString &path, qsizetype maxLength);
int integer(const QJsonValue &v, const QString &path, int low, int high);
double number(const QJsonValue &v, const QString &path, double low, double high);
bool boolean(const QJsonValue &v, const QString &path);
// A whole number 0..2^53 - 1.
std::uint64_t seed(const QJsonValue &v, const QString &path);

} // namespace crc8::json
