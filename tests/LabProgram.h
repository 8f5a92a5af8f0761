#pragma once
// Runs the built crc8-lab as a user does, for the tests of its subcommands. The test's
// build names the program in CRC8_LAB_PATH.
#include <QProcess>
#include <QString>
#include <QStringList>

struct LabRun {
    int exitCode = -1; // -1: it crashed or did not end in time
    QString out;
    QString err;
};

inline LabRun runLab(const QStringList &args, int timeoutMs = 120000)
{
    QProcess p;
    p.start(QStringLiteral(CRC8_LAB_PATH), args);
    if (!p.waitForFinished(timeoutMs))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// "--generator 107 --data-bytes 3" as its words.
inline QStringList words(const QString &s) { return s.split(QLatin1Char(' '), Qt::SkipEmptyParts); }
