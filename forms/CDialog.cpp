/*
 * Disables the hidden balls too, so routeClick() can run none of their handlers.
 */
#include "forms/CDialog.h"

#include <QLabel>

TCDialogForm *CDialogForm = nullptr;

TCDialogForm::TCDialogForm(QWidget *owner)
    : TCForm(owner)
{
    for (QLabel *b : {Helpimage, TopWin, Sys, MinImage}) {
        b->setVisible(false);
        b->setEnabled(false);
    }
}

TCDialogForm::~TCDialogForm() = default;
