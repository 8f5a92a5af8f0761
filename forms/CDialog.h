#pragma once
// The dialog variant of the skinned frame: the close ball is its only title-bar button.
#include "forms/CUnit.h"

class TCDialogForm : public TCForm
{
    Q_OBJECT
public:
    explicit TCDialogForm(QWidget *owner = nullptr);
    ~TCDialogForm() override;
};

extern TCDialogForm *CDialogForm;
