#pragma once
// `crc8-lab rank`: all 256 generator words ranked for one data length and one error
// model (or the worst case over a kind), exactly, as text or as a table.
//
//   crc8-lab rank --data-bytes 3 --kind random --errors 4 --top 10 --format tsv
//
// main() parses the command line and hands the parser over; the options below are the
// ones rank takes besides --data-bytes and --format.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

QList<QCommandLineOption> rankOptions();

// Prints the ranking on stdout and returns the exit code; for bad arguments returns
// -1 with one line in *error and prints nothing.
int runRank(const QCommandLineParser &parser, QString *error);
