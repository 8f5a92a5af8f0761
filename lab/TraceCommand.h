#pragma once
// `crc8-lab trace`: the CRC routine step by step for one generator word and one byte
// sequence, as text with the long division, or as a table of bit steps (tsv: a header
// line and one row per step, columns byte bit register top feedback next).
//
//   TraceRequest r{0x107, {QStringLiteral("abc")}, {}, QStringLiteral("tsv")};
//   const TraceOutput out = traceOutput(r);   // out.text: the table; last `next` 5F
//
// --data is text turned into bytes with the program's code page, as the main window
// does (the sender's trace, at most 167 bytes); --frame is hex bytes (the receiver's
// trace, at most 168 bytes: data and CRC byte). Input that cannot be traced gives
// `error` (one line, no output) for exit code 2.
#include "lab/Cli.h"

#include <QString>

#include <optional>

struct TraceRequest {
    int generator = 0x107;          // already checked to be 100H..1FFH
    std::optional<QString> data;    // --data TEXT
    std::optional<QString> frame;   // --frame HEX
    QString format = QStringLiteral("text"); // text or tsv, already checked
};

struct TraceOutput {
    QString text;   // what goes to stdout
    QString error;  // non-empty: a bad argument, nothing to print
};

TraceOutput traceOutput(const TraceRequest &request);

namespace crc8::lab {

// The subcommand's own options.
const QCommandLineOption &traceDataOption();
const QCommandLineOption &traceFrameOption();

// The subcommand as main.cpp's table runs it: reads the options, refuses with an
// ArgumentError, prints the output.
int traceCommand(const Invocation &in);

} // namespace crc8::lab

// "61 62 63 5F", "6162635F" or "61,62,63": whitespace, commas and colons between
// bytes, two hex digits a byte. nullopt for anything else, with the reason in *why.
std::optional<QByteArray> parseHexBytes(const QString &text, QString *why);
