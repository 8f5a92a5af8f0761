/*
 * Installs a filter in front of the previous Qt message handler. Between installMessageFilter()
 * and startupDone() it queues messages that are not fatal, because only a later fatal one shows
 * whether they matter. The queue and the flags are shared by all threads that log and are guarded
 * by one mutex.
 */
#include "app/Messages.h"

#include <QMutex>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;

bool isHarmlessMessage(QtMsgType type, const QString &message)
{
    // Tested first, so that no wording can cause a critical or fatal message to be dropped.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        return false;
    // A root shell, su or ssh session often lacks a private runtime directory; Qt falls
    // back to one of its own, and this program keeps nothing there.
    if (message.startsWith(u"QStandardPaths: "_s)
        && (message.contains(u"XDG_RUNTIME_DIR"_s) || message.contains(u"runtime directory"_s)))
        return true;
    // Set when the session manager speaks a protocol Qt lacks; the program saves no session.
    return message.startsWith(u"Qt: Session management error"_s);
}

QString noDisplayLine(const QString &display)
{
    const QString where = display.isEmpty() ? u"no display is set (DISPLAY is empty)"_s
                                            : u"the display "_s + display + u" cannot be reached"_s;
    return u"crc8: cannot open a window: "_s + where
        + u"; the simulator needs a graphical desktop (X11 or XWayland)."_s;
}

namespace {
// A QMessageLogContext holds bare pointers, so a message kept for later needs its own copies of
// the strings.
struct Held
{
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString message;
};

QtMessageHandler qtHandler = nullptr;
QMutex mutex;
bool startingUp = false;
bool displayUnreachable = false;
std::vector<Held> held;

void pass(const Held &m)
{
    const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                     m.category.constData());
    qtHandler(m.type, context, m.message);
}

// The caller must hold the mutex. Messages leave in the order they arrived.
void releaseHeld()
{
    for (const Held &m : held)
        pass(m);
    held.clear();
}

void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isHarmlessMessage(type, message))
        return;
    QMutexLocker lock(&mutex);
    if (startingUp) {
        // Qt aborts once the handler returns from a fatal message, so the program has to end
        // inside it. _Exit runs no destructors or exit handlers.
        if (type == QtFatalMsg && displayUnreachable) {
            const QString line = noDisplayLine(qEnvironmentVariable("DISPLAY")) + u'\n';
            std::fputs(line.toLocal8Bit().constData(), stderr);
            std::fflush(stderr);
            std::_Exit(1);
        }
        if (type != QtFatalMsg) {
            // Remembered for the fatal message that follows, which is recognised by this flag and
            // not by its own text.
            if (message.contains(u"could not connect to display"_s))
                displayUnreachable = true;
            held.push_back({type, QByteArray(context.file), QByteArray(context.function),
                            QByteArray(context.category), context.line, message});
            return;
        }
        // Another fatal error: the queued messages go out first, since they may explain it.
        releaseHeld();
    }
    lock.unlock();
    qtHandler(type, context, message);
}
} // namespace

void installMessageFilter()
{
    // Another thread may enter the filter as soon as it is installed; the lock makes it wait until
    // qtHandler is set.
    QMutexLocker lock(&mutex);
    startingUp = true;
    qtHandler = qInstallMessageHandler(filter);
}

void startupDone()
{
    QMutexLocker lock(&mutex);
    startingUp = false;
    releaseHeld();
}
