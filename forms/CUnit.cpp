#include "forms/CUnit.h"

#include <QLabel>
#include <QResizeEvent>

bool TCForm::RolledUp = false;
bool TCForm::StayOnTop = false;

namespace {
QLabel *piece(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}
} // namespace

TCForm::TCForm(QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint)
{
    TopPanel = new QWidget(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    TopCenterImage = piece(TopPanel, "TopCenterImage");
    TopLeftImage = piece(TopPanel, "TopLeftImage");
    TopRightImage = piece(TopPanel, "TopRightImage");
    MinImage = piece(TopPanel, "MinImage");
    CloseImage = piece(TopPanel, "CloseImage");
    TopImage = piece(TopPanel, "TopImage");
    Helpimage = piece(TopPanel, "Helpimage");
    StatusLabel = piece(TopPanel, "StatusLabel");
    Sys = piece(TopPanel, "Sys");
    TopWin = piece(TopPanel, "TopWin");
    CaptionLabel = piece(TopPanel, "CaptionLabel");
    LeftImage = piece(this, "LeftImage");
    RightImage = piece(this, "RightImage");
    BottomPanel = new QWidget(this);
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    BottomCenterImage = piece(BottomPanel, "BottomCenterImage");
    BottomRightImage = piece(BottomPanel, "BottomRightImage");
    BottomLeftImage = piece(BottomPanel, "BottomLeftImage");
    setGeometry(592, 440, 536, 353);
}

TCForm::~TCForm() = default;

void TCForm::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
}

QRect TCForm::frameClientRect() const
{
    return QRect(11, 49, width() - 24, height() - 61);
}

void TCForm::completeFrame()
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(207, 207, 207));
    setPalette(p);
    CaptionLabel->setText(windowTitle());
    layoutFrame();
}

void TCForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutFrame();
}

void TCForm::layoutFrame()
{
    const int W = width(), H = height();
    TopPanel->setGeometry(0, 0, W, 49);
    BottomPanel->setGeometry(0, H - 12, W, 12);
    LeftImage->setGeometry(0, 49, 11, H - 61);
    RightImage->setGeometry(W - 13, 49, 13, H - 61);
    CaptionLabel->setGeometry(85, 8, W - 175, 52);
}
