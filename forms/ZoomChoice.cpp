#include "forms/ZoomChoice.h"

#include "forms/Settings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

ZoomChoice::ZoomChoice(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"ZoomChoice"_s);
    LabelZoom = new QLabel(tr("缩放"), this);
    LabelZoom->setObjectName(u"LabelZoom"_s);
    ComboZoom = new QComboBox(this);
    ComboZoom->setObjectName(u"ComboZoom"_s);
    LabelZoomNote = new QLabel(this);
    LabelZoomNote->setObjectName(u"LabelZoomNote"_s);
    LabelZoom->setBuddy(ComboZoom);

    const int remembered = rememberedZoom();
    for (const int percent : {100, 125, 150, 175, 200, 250, 300}) {
        // A zoom edited into the settings file by hand keeps its place in the list.
        if (remembered > ComboZoom->itemData(ComboZoom->count() - 1).toInt() && remembered < percent)
            ComboZoom->addItem(u"%1 %"_s.arg(remembered), remembered);
        ComboZoom->addItem(u"%1 %"_s.arg(percent), percent);
    }
    ComboZoom->setCurrentIndex(ComboZoom->findData(remembered));
    connect(ComboZoom, &QComboBox::activated, this, [this](int index) {
        rememberZoom(ComboZoom->itemData(index).toInt());
        showNote();
    });
    showNote();

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 4, 0);
    row->addWidget(LabelZoom);
    row->addWidget(ComboZoom);
    row->addWidget(LabelZoomNote);
}

void ZoomChoice::showNote()
{
    // The list holds what the next start uses; the note says what is in effect now when
    // that differs (a --zoom given for this run, or a choice just made).
    const int now = zoomInEffect();
    LabelZoomNote->setText(ComboZoom->currentData().toInt() == now ? tr("（下次启动时生效）")
                                                                   : tr("（现在 %1 %，所选的下次启动时生效）").arg(now));
}
