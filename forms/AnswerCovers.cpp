/*
 * Lays a sibling label over each target control and keeps it in step through an event filter on
 * the control. setTargets() removes the old covers, stores the new list and calls rescan(), which
 * resolves the paths and hands each new cover to follow(). The map from control to cover is the
 * shared state: an entry lives until the targets change or the control is destroyed.
 */
#include "forms/AnswerCovers.h"

#include <QEvent>
#include <QLabel>

AnswerCovers::AnswerCovers(QObject *parent) : QObject(parent) {}

AnswerCovers::~AnswerCovers() { setTargets({}, {}); }

namespace {
// Each name is searched at any depth below the previous match, so a path may skip levels. Once a
// name is missing the result stays null.
QWidget *find(QWidget *root, const QString &path)
{
    QWidget *at = root;
    for (const QString &name : path.split(u'/')) {
        at = at ? at->findChild<QWidget *>(name) : nullptr;
    }
    return at;
}
} // namespace

void AnswerCovers::setTargets(const QList<Target> &targets, const QString &text)
{
    // The cover may already be gone with its parent, which its QPointer shows as null. The
    // connection must go too, or repeated calls would pile up handlers on the same control.
    for (auto &[control, cover] : m_covers) {
        delete cover.data();
        if (control) {
            control->removeEventFilter(this);
            disconnect(control, &QObject::destroyed, this, nullptr);
        }
    }
    m_covers.clear();
    m_targets = targets;
    m_text = text;
    rescan();
}

void AnswerCovers::rescan()
{
    for (const Target &t : m_targets) {
        QWidget *control = t.root ? find(t.root, t.path) : nullptr;
        // A cover is a sibling, so a control without a parent gets none. The count makes repeated
        // scans and duplicate targets harmless.
        if (!control || !control->parentWidget() || m_covers.count(control))
            continue;
        auto *cover = new QLabel(m_text, control->parentWidget());
        cover->setObjectName(control->objectName() + QStringLiteral("Cover"));
        cover->setAlignment(Qt::AlignCenter);
        cover->setWordWrap(true);
        cover->setFrameShape(QFrame::Box);
        cover->setAutoFillBackground(true);
        QPalette p = cover->palette();
        p.setColor(QPalette::Window, QColor(0xE8, 0xE8, 0xE8));
        p.setColor(QPalette::WindowText, QColor(0x55, 0x55, 0x55));
        cover->setPalette(p);
        m_covers[control] = cover;
        control->installEventFilter(this);
        // The key is a raw pointer, so the entry must leave the map before that address can be
        // reused.
        connect(control, &QObject::destroyed, this, [this, control] {
            if (const auto it = m_covers.find(control); it != m_covers.end()) {
                delete it->second.data();
                m_covers.erase(it);
            }
        });
        follow(control);
    }
}

bool AnswerCovers::covers(const QWidget *control) const
{
    const auto it = m_covers.find(const_cast<QWidget *>(control));
    return it != m_covers.end() && it->second && it->second->geometry() == control->geometry()
           && it->second->isVisibleTo(control->parentWidget()) == control->isVisibleTo(control->parentWidget());
}

void AnswerCovers::follow(QWidget *control)
{
    // The index operator would insert an empty entry for an unknown control, so callers make sure
    // that the entry exists first.
    QLabel *cover = m_covers[control];
    if (!cover)
        return;
    cover->setGeometry(control->geometry());
    // A cover too small for the sentence says it in its tip.
    const QRect room = cover->contentsRect().adjusted(2, 0, -2, 0);
    const QRect needed = cover->fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::AlignCenter, m_text);
    const bool fits = needed.height() <= room.height() && needed.width() <= room.width();
    cover->setText(fits ? m_text : QStringLiteral("···"));
    cover->setToolTip(fits ? QString() : m_text);
    // Visibility is taken relative to the parent, so a control on a hidden page still gets a cover
    // that appears with the page.
    cover->setVisible(control->isVisibleTo(control->parentWidget()));
    cover->raise();
}

bool AnswerCovers::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (auto *control = qobject_cast<QWidget *>(watched); control && m_covers.count(control))
            follow(control);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
