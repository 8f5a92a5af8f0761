/*
 * Changes the look of group boxes and of flat tool buttons that are down, through one proxy style
 * shared by the widgets that ask for it; other drawing passes on to the base style. For a group
 * box, subControlRect places the frame, caption and contents, and drawComplexControl paints into
 * those same rectangles, so layout and drawing agree. Buttons are handled in drawPrimitive alone.
 */
#include "controls/GroupBoxStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPointer>
#include <QStyleOption>
#include <QToolButton>

namespace {
constexpr int kCaptionLeft = 8;

class ClassicGroupBoxStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex *opt, SubControl sc,
                         const QWidget *widget) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(opt);
        if (cc != CC_GroupBox || !box)
            return QProxyStyle::subControlRect(cc, opt, sc, widget);
        const int line = opt->fontMetrics.height();
        switch (sc) {
        case SC_GroupBoxFrame:
            // Half a line down, so the frame's top edge runs behind the middle of the caption: a
            // font height of 15 moves it 7 pixels.
            return opt->rect.adjusted(0, line / 2, 0, 0);
        case SC_GroupBoxLabel:
            // The null rectangle makes drawComplexControl leave the top edge unbroken.
            if (box->text.isEmpty())
                return {};
            return QRect(opt->rect.x() + kCaptionLeft, opt->rect.y(),
                         opt->fontMetrics.horizontalAdvance(box->text) + 2, line);
        case SC_GroupBoxContents:
            // Starts a full line down, clear of the caption, and leaves out the two pixels of the
            // etched border on the other sides.
            return opt->rect.adjusted(2, line, -2, -2);
        default:
            return QProxyStyle::subControlRect(cc, opt, sc, widget);
        }
    }

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex *opt, QPainter *p,
                            const QWidget *widget) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(opt);
        if (cc != CC_GroupBox || !box) {
            QProxyStyle::drawComplexControl(cc, opt, p, widget);
            return;
        }
        // Etched: a shadow line with a highlight one pixel below and to the right.
        const QRect frame = subControlRect(cc, opt, SC_GroupBoxFrame, widget);
        p->save();
        p->setPen(box->palette.color(QPalette::Dark));
        // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and
        // height, hence the extra pixel taken off: in a box 100 wide the shadow spans columns 0 to
        // 98 and the highlight 1 to 99.
        p->drawRect(frame.adjusted(0, 0, -2, -2));
        p->setPen(box->palette.color(QPalette::Light));
        p->drawRect(frame.adjusted(1, 1, -1, -1));
        const QRect label = subControlRect(cc, opt, SC_GroupBoxLabel, widget);
        if (label.isValid()) {
            // Painted over the finished frame, so the window colour cuts the gap in which the
            // caption stands.
            p->fillRect(label, box->palette.color(QPalette::Window));
            drawItemText(p, label, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                         box->state & State_Enabled, box->text, QPalette::WindowText);
        }
        p->restore();
    }

    // A flat toggle button that is down is drawn sunken, as a flat speed button is: a
    // shadow line along the top and left, a highlight along the bottom and right, and
    // the face dithered with the highlight colour, so the one that is down stands out.
    void drawPrimitive(PrimitiveElement pe, const QStyleOption *opt, QPainter *p,
                       const QWidget *widget) const override
    {
        const bool flatAndDown = pe == PE_PanelButtonTool && (opt->state & State_AutoRaise)
            && (opt->state & (State_On | State_Sunken));
        if (!flatAndDown) {
            QProxyStyle::drawPrimitive(pe, opt, p, widget);
            return;
        }
        const QRect r = opt->rect;
        const QPalette &pal = opt->palette;
        p->save();
        p->fillRect(r, pal.color(QPalette::Button));
        // A button that is merely held down, not switched on, keeps the plain face.
        if (opt->state & State_On)
            p->fillRect(r.adjusted(1, 1, -1, -1), QBrush(pal.color(QPalette::Light), Qt::Dense4Pattern));
        p->setPen(pal.color(QPalette::Dark));
        p->drawLine(r.topLeft(), r.topRight());
        p->drawLine(r.topLeft(), r.bottomLeft());
        p->setPen(pal.color(QPalette::Light));
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->drawLine(r.topRight(), r.bottomRight());
        p->restore();
    }
};

QStyle *classicStyle()
{
    // One proxy over the application's style, alive as long as the application.
    static QPointer<QStyle> style;
    if (!style) {
        // Given a name, the proxy creates a base of its own; given the application's style object,
        // it would take ownership of it.
        style = new ClassicGroupBoxStyle(QApplication::style()->name());
        // QWidget::setStyle takes no ownership, so the application is made the parent; the
        // QPointer turns null when the style is deleted.
        style->setParent(qApp);
    }
    return style;
}
} // namespace

void useClassicGroupBoxLook(QGroupBox *box)
{
    box->setStyle(classicStyle());
}

void useClassicDownLook(QToolButton *button)
{
    button->setStyle(classicStyle());
}
