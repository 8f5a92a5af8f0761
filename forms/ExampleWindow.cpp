/*
 * Sets up the shared look of the example windows and lets one switch from its fixed figure to a
 * division of the frame that source() supplies. Ticking the box reaches apply(), which swaps the
 * two sets of controls, forces a redraw and starts a timer. Each tick calls refresh(), which reads
 * the input, stops if nothing has changed, and otherwise redraws the figure, rewrites the caption
 * and lays the window out again. Unticking stops the timer and restores the size and box position
 * recorded at construction.
 */
#include "forms/ExampleWindow.h"

#include "controls/DivisionFigure.h"
#include "controls/Fonts.h"
#include "controls/Pictures.h"
#include "controls/Placement.h"
#include "core/Hex.h"

#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

void dressExampleWindow(QWidget *window, QSize clientSize)
{
    window->setFixedSize(clientSize);
    window->setFont(layoutFont(QStringLiteral("宋体"), 12));
    QPalette p = window->palette();
    p.setColor(QPalette::Window, Qt::white);
    window->setPalette(p);
    window->setAutoFillBackground(true);
    // Only the main window ends the program; an example left open must not keep it alive.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    // Without this, Qt shows tooltips only while the window is active, and a student may be
    // working in the main window.
    window->setAttribute(Qt::WA_AlwaysShowToolTips);
    centreWhenShown(window);
}

void showPointers(QLabel *downFirst, QLabel *downSecond, QLabel *up, QLabel *left)
{
    downFirst->setPixmap(picture(u":/examples/hand_down.png"_s));
    downSecond->setPixmap(picture(u":/examples/hand_down.png"_s));
    up->setPixmap(picture(u":/examples/hand_up.png"_s));
    left->setPixmap(picture(u":/examples/arrow_left.png"_s));
}

namespace {
constexpr int kMargin = 12;
constexpr int kMinOwnWidth = 460; // the caption in two lines
constexpr int kMaxOwnWidth = 680;
constexpr int kMaxOwnHeight = 600;
constexpr int kFollowMs = 200;
} // namespace

// The window's size and the box's position are recorded here as the state to return to, so both
// must be final before construction.
OwnFrameSwitch::OwnFrameSwitch(QWidget *window, crc8::FrameStep step, QList<QWidget *> fixedExample,
                               OwnFrameControls controls)
    : QObject(window), m_window(window), m_step(step), m_fixed(std::move(fixedExample)), m_c(controls),
      m_fixedSize(window->size()), m_togglePos(controls.toggle->pos()), m_follow(new QTimer(this))
{
    m_c.pane->hide();
    m_c.scroll->setWidget(m_c.figure);
    m_c.scroll->setWidgetResizable(false);
    // setWidget() turns on the figure's background filling, so switching it off has to come
    // afterwards for the white window to show through.
    m_c.scroll->viewport()->setAutoFillBackground(false);
    m_c.figure->setAutoFillBackground(false);
    m_follow->setInterval(kFollowMs);
    // The timer keeps running while the window is hidden but draws nothing; the first tick after
    // it reappears catches up.
    QObject::connect(m_follow, &QTimer::timeout, this, [this] {
        if (m_window->isVisible())
            refresh();
    });
    QObject::connect(m_c.toggle, &QCheckBox::toggled, this, [this](bool on) { apply(on); });
}

void OwnFrameSwitch::apply(bool own)
{
    for (QWidget *w : m_fixed)
        w->setVisible(!own);
    m_c.pane->setVisible(own);
    if (!own) {
        m_follow->stop();
        m_window->setFixedSize(m_fixedSize);
        m_c.toggle->move(m_togglePos);
        return;
    }
    // Unticking shrank the window, so even an unchanged frame must be laid out again; otherwise
    // refresh() would return early.
    m_hasDrawn = false;
    refresh();
    m_follow->start();
}

void OwnFrameSwitch::refresh()
{
    if (!m_c.toggle->isChecked())
        return;
    const OwnFrameInput f = source();
    // m_hasDrawn matters because a default m_drawn equals an empty input, whose sentence would
    // otherwise never appear.
    if (m_hasDrawn && f.generator == m_drawn.generator && f.bytes == m_drawn.bytes)
        return;
    m_drawn = f;
    m_hasDrawn = true;

    const crc8::FrameDivision d = crc8::frameDivision(f.generator, f.bytes, m_step);
    QImage img;
    // In the other states img stays null, which below hides the figure and keeps the fixed
    // example's size.
    if (d.state == crc8::FrameDivision::State::Drawn)
        img = renderDivisionFigure(d.division, FigureGeometry::fitting(d.division), d.appendedDigits);
    m_c.figure->setPixmap(QPixmap::fromImage(img));
    m_c.figure->resize(img.size());
    m_c.figure->setVisible(!img.isNull());
    m_c.caption->setText(captionText(d, f));

    // The window grows to show the figure where it can, within the screen; the rest
    // scrolls. It never shrinks below the fixed example's size.
    const QScreen *screen = m_window->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // A sentence instead of a figure keeps the example's size.
    const int least = img.isNull() ? m_fixedSize.width() : std::max(m_fixedSize.width(), kMinOwnWidth);
    // The outer max keeps clamp's upper bound from falling below its lower one on a small screen.
    // A 500 px figure asks for 500 + 24 + 20 = 544.
    const int width = std::clamp(img.width() + 2 * kMargin + 20, least,
                                 std::max(least, std::min(kMaxOwnWidth, room.width() - 40)));
    // 60 px for the caption above, 32 for the box's strip below and 20 to spare: a 300 px figure
    // asks for 412.
    const int height = img.isNull() ? m_fixedSize.height()
                                    : std::clamp(img.height() + 60 + 32 + 20, m_fixedSize.height(),
                                                 std::max(m_fixedSize.height(), std::min(kMaxOwnHeight, room.height() - 60)));
    m_window->setFixedSize(width, height);
    if (m_window->isVisible()) {
        const QRect frame = m_window->frameGeometry();
        // right() is left + width - 1, hence the + 1. A 700 px frame in a room spanning 0 to 1919
        // may start at 1220 at most; one larger than the room is pinned to its left or top edge.
        const QPoint inside(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())),
                            std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height())));
        if (inside != frame.topLeft())
            m_window->move(m_window->pos() + (inside - frame.topLeft()));
    }
    // The pane ends above the bottom strip, so it never covers the box that switches back.
    m_c.pane->setGeometry(0, 0, width, height - 32);
    m_c.caption->setGeometry(kMargin, 8, width - 2 * kMargin, 48);
    m_c.scroll->setGeometry(kMargin, 60, width - 2 * kMargin, height - 32 - 60);
    m_c.toggle->move(kMargin, height - 26);
}

QString OwnFrameSwitch::captionText(const crc8::FrameDivision &d, const OwnFrameInput &f) const
{
    const bool encoding = m_step == crc8::FrameStep::Encoding;
    const QString word = crc8::generatorText(f.generator);
    switch (d.state) {
    case crc8::FrameDivision::State::NoFrame:
        return encoding ? tr("数据为空：先在主窗口输入数据。")
                        : tr("还没有传送中的帧：先在主窗口按“发送”。");
    case crc8::FrameDivision::State::TooLong:
        return tr("数据有 %1 个字节。超过 %2 个字节的除法太长，用手算跟不下来；"
                           "请在主窗口输入不超过 %2 个字节的数据。")
            .arg(d.dataBytes)
            .arg(crc8::kMaxFollowedDataBytes);
    // Only a drawn division gets past the switch, so the code below can rely on its remainder.
    case crc8::FrameDivision::State::Drawn:
        break;
    }
    // The remainder's binary digits become at least two hex digits: 1011 gives 0BH.
    const QString remainder =
        QString::number(d.division.remainder().digits.toInt(nullptr, 2), 16).toUpper().rightJustified(2, u'0') + u'H';
    const QString hex = QString::fromLatin1(f.bytes.toHex(' ').toUpper());
    if (encoding)
        return tr("生成多项式 %1，数据 %2 后接 8 个 0；余数 %3 就是 CRC 校验码。").arg(word, hex, remainder);
    if (!d.division.remainder().digits.contains(u'1'))
        return tr("传送中的帧 %1 除以生成多项式 %2；余数 %3：没有查出差错。").arg(hex, word, remainder);
    // The receiver's register divides the frame times x^8, so it shows another nonzero value.
    const QString shown = QString::number(d.registerRemainder, 16).toUpper().rightJustified(2, u'0') + u'H';
    return tr("传送中的帧 %1 除以生成多项式 %2；余数 %3 不为 00H：有差错。"
              "（接收端显示的 %4 是帧乘以 x^8 后的余数，它与 %3 同为 0 或同不为 0。）")
        .arg(hex, word, remainder, shown);
}
