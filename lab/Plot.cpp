#include "lab/Plot.h"

#include <QApplication>
#include <QScopeGuard>

#include <cstdio>

namespace crc8::lab {
namespace {

void quietQt(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "crc8-lab: %s\n", text.toUtf8().constData());
}

} // namespace

QString plotPath(const Invocation &in)
{
    const QCommandLineOption &plot = options().plot;
    if (!in.isSet(plot))
        return QString();
    const QString path = in.value(plot);
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)
        && !path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        throw ArgumentError{QStringLiteral("the plot file must end in .png or .svg, not %1").arg(shown(path))};
    // Before the work, which may take minutes, not after it.
    checkWritableTarget(path, QStringLiteral("the plot file"));
    return path;
}

void drawPlot(const Invocation &in, const std::function<bool(QString *error)> &draw)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // a chart in a file needs no display
    // Qt's remarks on the way (no runtime folder, libpng's "Write Error") stay off the
    // terminal: a failure is reported once, in a line of our own.
    const QtMessageHandler previous = qInstallMessageHandler(quietQt);
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    const QApplication app(in.program.argc, in.program.argv);
    QString error;
    if (!draw(&error))
        throw RunError{error};
}

} // namespace crc8::lab
