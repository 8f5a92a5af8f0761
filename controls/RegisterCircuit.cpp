/*
 * Paints a shift register with its feedback wire from the state that setState() stores; no
 * register arithmetic happens here, so the picture shows just what the caller passed in.
 * paintEvent() derives the horizontal positions from the current width, then draws in layers: the
 * wires between cells, the incoming 0, the feedback, the gates, the cells and last the byte row.
 * The arrow helpers take their colour from the painter's pen, so it has to be set before they are
 * called.
 */
#include "controls/RegisterCircuit.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
const QColor kWire(90, 90, 90);
const QColor kHot(220, 30, 30);    // a 1 fed back: the generator goes in
const QColor kCold(170, 170, 170); // a 0 fed back: nothing happens
const QColor kChanged(255, 224, 102);
const QColor kByte(20, 120, 40);

// Must cover the lowest thing paintEvent() draws, the byte row, which ends at 36 + 38 + 6 + 6 + 24
// = 110.
constexpr int kHeight = 112;

void arrowHead(QPainter &p, QPointF tip, QPointF from)
{
    // Runs from the tip back along the shaft; two copies, cut to 7 pixels and turned 25 degrees
    // either way, give the rear corners, so the head fits an arrow of any direction.
    const QLineF back(tip, from);
    QLineF a = back;
    a.setLength(7);
    a.setAngle(back.angle() + 25);
    QLineF b = back;
    b.setLength(7);
    b.setAngle(back.angle() - 25);
    QPainterPath path(tip);
    path.lineTo(a.p2());
    path.lineTo(b.p2());
    path.closeSubpath();
    p.fillPath(path, p.pen().color());
}

void arrow(QPainter &p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    arrowHead(p, to, from);
}

void xorGate(QPainter &p, QPointF c, qreal r, const QColor &colour)
{
    // Saved and restored so that the gate's pen and white brush don't carry over into what the
    // caller draws next.
    p.save();
    p.setPen(QPen(colour, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    p.restore();
}
} // namespace

RegisterCircuit::RegisterCircuit(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RegisterCircuit::setState(const State &state)
{
    if (state == m_state)
        return;
    m_state = state;
    update();
}

QSize RegisterCircuit::sizeHint() const { return {720, kHeight}; }
QSize RegisterCircuit::minimumSizeHint() const { return {480, kHeight}; }

void RegisterCircuit::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().color(QPalette::Base));

    const State &s = m_state;
    const bool shifting = s.phase == Phase::Shift;
    const QColor feedbackColour = !shifting ? kWire : (s.feedback ? kHot : kCold);

    // Left to right: the output, then cell k and the gate slot at its input, k = 7 ... 0,
    // then the 0 that enters.
    const qreal outW = 56, inW = 34;
    // At the hinted width of 720 a unit is (720 - 56 - 34 - 8) / 8 = 77.75 pixels; the floor of 40
    // takes over below a width of 418.
    const qreal unit = std::max<qreal>(40, (width() - outW - inW - 8) / 8.0);
    const qreal cellW = unit * 0.62, slotW = unit - cellW;
    const qreal cellTop = 36, cellH = 38, midY = cellTop + cellH / 2;
    const qreal feedbackY = 10;
    // Leaves at least 3 pixels of wire on either side of the gate: at a width of 480 the slot is
    // about 18 pixels, so the radius drops from 9 to about 6.
    const qreal gateR = std::min<qreal>(9, slotW / 2 - 3);
    // k = 7 lands leftmost, at outW, and k = 0 rightmost; a cell's gate lies to its right because
    // bits enter from that side.
    const auto cellLeft = [&](int k) { return outW + (7 - k) * unit; };
    const auto gateCentre = [&](int k) { return QPointF(cellLeft(k) + cellW + slotW / 2, midY); };

    QFont bitFont = font();
    bitFont.setPixelSize(20);
    bitFont.setBold(true);
    QFont smallFont = font();
    smallFont.setPixelSize(12);

    // Wires between cells, right to left, through a gate where the term is 1.
    for (int k = 0; k < 8; ++k) {
        const qreal from = k == 0 ? width() - inW : cellLeft(k - 1);
        const qreal to = cellLeft(k) + cellW;
        // Bits 0 to 7 alone are tested, so the x^8 term of 0x107 gets no gate, while its low byte
        // 0x07 gives gates at k = 0, 1 and 2.
        const bool tap = (s.generator >> k) & 1;
        p.setPen(QPen(kWire, 2));
        if (tap) {
            const QPointF g = gateCentre(k);
            p.drawLine(QPointF(from, midY), QPointF(g.x() + gateR, midY));
            arrow(p, QPointF(g.x() - gateR, midY), QPointF(to, midY));
        } else {
            arrow(p, QPointF(from, midY), QPointF(to, midY));
        }
    }
    // The 0 that the shift brings in from the right.
    p.setFont(bitFont);
    p.setPen(kWire);
    p.drawText(QRectF(width() - inW, cellTop, inW - 4, cellH), Qt::AlignCenter, QStringLiteral("0"));

    // The feedback: out of x^7 to the left, up, across the top, down into every gate.
    p.setPen(QPen(feedbackColour, shifting && s.feedback ? 3 : 2, shifting && !s.feedback ? Qt::DashLine : Qt::SolidLine));
    const qreal outX = 16;
    p.drawLine(QPointF(cellLeft(7), midY), QPointF(outX, midY));
    p.drawLine(QPointF(outX, midY), QPointF(outX, feedbackY));
    // Becomes the lowest term that is set, whose gate is the rightmost, so the top wire reaches
    // every gate and ends there. The starting 7 is not used for a generator without low terms, as
    // the top wire is then left out.
    int lastTap = 7;
    for (int k = 0; k < 8; ++k)
        if ((s.generator >> k) & 1) {
            lastTap = k;
            break;
        }
    if ((s.generator & 0xFF) != 0) {
        p.drawLine(QPointF(outX, feedbackY), QPointF(gateCentre(lastTap).x(), feedbackY));
        for (int k = 0; k < 8; ++k)
            if ((s.generator >> k) & 1) {
                const QPointF g = gateCentre(k);
                arrow(p, QPointF(g.x(), feedbackY), QPointF(g.x(), g.y() - gateR));
            }
    }
    for (int k = 0; k < 8; ++k)
        if ((s.generator >> k) & 1)
            xorGate(p, gateCentre(k), gateR, shifting && s.feedback ? kHot : kWire);
    // The bit that left, shown where it leaves; x^8 of the word cancels it.
    p.setFont(smallFont);
    p.setPen(feedbackColour);
    // Outside a shift the feedback field has no meaning, so the label is empty.
    p.drawText(QRectF(outX + 2, feedbackY + 4, outW - outX - 4, midY - feedbackY - 6), Qt::AlignLeft | Qt::AlignBottom,
               shifting ? QString::number(s.feedback) : QString());
    p.setPen(kWire);
    p.drawText(QRectF(0, midY + 4, outW, 18), Qt::AlignCenter, QStringLiteral("x^8"));

    // The cells.
    for (int k = 0; k < 8; ++k) {
        const QRectF r(cellLeft(k), cellTop, cellW, cellH);
        // With cells 0x8E and changed 0x1C, cells x^7, x^3, x^2 and x^1 show a 1, and x^4, x^3 and
        // x^2 get the highlight.
        const bool changed = (s.changed >> k) & 1;
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(changed ? kChanged : QColor(Qt::white));
        p.drawRect(r);
        p.setFont(smallFont);
        p.setPen(kWire);
        p.drawText(r.adjusted(3, 1, -2, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("x^%1").arg(k));
        p.setFont(bitFont);
        p.setPen(Qt::black);
        p.drawText(r.adjusted(0, 8, 0, 0), Qt::AlignCenter, QString::number((s.cells >> k) & 1));
    }

    // The byte that `CRC ^= Ch` folds in, bit k under cell x^k.
    const qreal byteY = cellTop + cellH + 6;
    p.setFont(smallFont);
    // The label stays in every phase, greyed when no byte is being folded in; the bits and their
    // arrows appear for XorIn alone.
    p.setPen(s.phase == Phase::XorIn ? kByte : kCold);
    p.drawText(QRectF(0, byteY + 6, outW - 6, 24), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Ch"));
    if (s.phase == Phase::XorIn) {
        p.setPen(QPen(kByte, 2));
        for (int k = 0; k < 8; ++k) {
            const qreal cx = cellLeft(k) + cellW / 2;
            p.setFont(bitFont);
            p.drawText(QRectF(cellLeft(k), byteY + 6, cellW, 24), Qt::AlignCenter, QString::number((s.byte >> k) & 1));
            arrow(p, QPointF(cx, byteY + 8), QPointF(cx, cellTop + cellH + 1));
        }
    }
}
