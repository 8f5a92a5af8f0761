#pragma once
// Expected against observed: the exact chance that a damaged frame passes for the main
// window's current word, data length and error setting, beside the rate counted over
// the sends made with that setting (each setting counted apart) and its 95 % interval.
// The counts are the LabState's, kept from the program's start.
#include "forms/lab/LabPage.h"

#include "core/MissTally.h"
#include "ui_ExpectedPage.h"

class ExpectedPage : public LabPage, public Ui::ExpectedPage
{
    Q_OBJECT
public:
    explicit ExpectedPage(QWidget *parent = nullptr);

    void refresh(const LabSetting &s) override;

public Q_SLOTS:
    void ButtonResetCountsClick();

private:
    void showSetting(const LabSetting &s);
    void showCounts();

    // What the page shows now, to redraw only what changed.
    int m_generator = -1;
    qsizetype m_bytes = -1;
    crc8::ErrorSetting m_error{-1, crc8::ErrorKind::Random};
    crc8::Expectation m_expectation;
    crc8::MissCount m_shownCount{~0ull, ~0ull};
};
