#pragma once
// What the generator word promises: factors over GF(2), x+1, period, primitive or
// not, check value and catalogue name, and the longest data at which every error of
// fewer than d bits is caught. It follows the generator panel as terms are ticked.
#include "forms/lab/LabPage.h"

#include "ui_ProfilePage.h"

class ProfilePage : public LabPage, public Ui::ProfilePage
{
    Q_OBJECT
public:
    explicit ProfilePage(QWidget *parent = nullptr);

    void refresh(const LabSetting &s) override;

private:
    QString profileHtml(int generator) const;

    int m_generator = -1; // the word shown
};
