/*
 * Dresses the controls that setupUi creates with pictures, fonts and two link buttons, whose
 * clicks hand their targets to openExternal. openFor runs the whole life of a box: it constructs
 * one, waits in ShowModal until that returns, then deletes it.
 */
#include "forms/About.h"

#include "controls/Placement.h"
#include "controls/Fonts.h"
#include "controls/Pictures.h"
#include "forms/Links.h"

#include <QIcon>
#include <QImage>
#include <QPointer>

TAboutBox *AboutBox = nullptr;

namespace {
// A link button's glyph: 32 x 16, the normal picture left and the disabled one right;
// the colour of the bottom-left pixel is drawn transparent.
QIcon speedGlyph(const QString &path)
{
    QImage img = picture(path).toImage().convertToFormat(QImage::Format_ARGB32);
    if (img.isNull())
        return {};
    // Copied before the loop, because the loop clears the bottom-left pixel itself while the rest
    // of its row still has to be compared.
    const QRgb key = img.pixel(0, img.height() - 1);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == key)
                img.setPixel(x, y, qRgba(0, 0, 0, 0));
    // For a 32-pixel glyph, half is 16: columns 0 to 15 become the normal icon, 16 to 31 the
    // disabled one.
    const int half = img.width() / 2;
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(img.copy(0, 0, half, img.height())), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(img.copy(half, 0, half, img.height())), QIcon::Disabled);
    return icon;
}

void linkButton(QToolButton *b, const QString &caption, const QString &glyph)
{
    b->setText(caption);
    b->setIcon(speedGlyph(glyph));
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, QColor(0, 0, 255));
    b->setPalette(p);
}
} // namespace

TAboutBox::TAboutBox(QWidget *owner)
    : TCDialogForm(owner)
{
    setupUi(this);
    Image1->setPixmap(picture(QStringLiteral(":/pictures/terminals.png")));
    Image2->setPixmap(picture(QStringLiteral(":/pictures/crc_badge.png")));
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 11));
    Label5->setFont(layoutFont(QStringLiteral("Arial"), 16, true));
    for (QLabel *l : {Label1, Label5, Label6, Label4})
        l->adjustSize();
    linkButton(SBWWW, AuthorPageAddress, QStringLiteral(":/pictures/globe.png"));
    linkButton(SBEmail, MailAddress, QStringLiteral(":/pictures/email.png"));
    connect(SBWWW, &QToolButton::clicked, this, &TAboutBox::www1Click);
    connect(SBEmail, &QToolButton::clicked, this, &TAboutBox::Email1Click);
    // The TCForm constructor ran this before setupUi; the second run takes over the title and size
    // the window has now.
    completeFrame();
    centreWhenShown(this, Centring::EveryShow);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::openFor(TCForm *owner)
{
    // The box can die with its owner during ShowModal; the pointer is then null and the delete
    // does nothing.
    QPointer<TAboutBox> box = new TAboutBox(owner);
    box->ShowModal();
    delete box;
}

void TAboutBox::www1Click() { openExternal(AuthorPageAddress); }

void TAboutBox::Email1Click() { openExternal(QStringLiteral("mailto:") + MailAddress); }
